#pragma once
// The budget sweep: the payment search for the chosen regime over 20 yearly
// budgets, one line per run appended to a text file.
#include <cstdint>
#include <functional>
#include <string>

#include "model/deklarationen.h"

namespace talvenir {

// The sweep's file, in the current folder. It is appended to, never created.
inline constexpr const char* kKonfigsDatei = "konfigs.txt";

// One line without its line end: `jahre`, the weeks from the first to the
// second cut (0, 4, 6 or 8), `woche`, the budget, the total payment (rounded,
// halves away from zero) and `angebot`, right-aligned in 2, 2, 3, 8, 8 and 5
// characters (wider numbers are written whole), four blanks, then " 1" for
// every promoted meadow and " 0" for every other, meadow 1 first.
std::string konfigzeile(const Deklarationen& d, std::int32_t angebot);

// For the budgets k * k * 1000, k = 1 .. 20, runs ten times: the cost
// calculation `kostenberechnen` (the window's, which reads the regime lists
// and shows their messages), the payment search for `budget`, and one line.
// Leaves `budget` at 400,000 and the meadows, `mahdregime` and `gesamtkosten`
// as the last run left them; `angebot` is not touched.
// A file that is missing or may not be written raises EinAusgabeFehler before
// anything is computed; a failed write raises it and ends the sweep, the lines
// before it staying in the file. The file is closed on every path.
void writekonfig(Deklarationen& d, const std::function<void()>& kostenberechnen,
                 const std::string& pfad = kKonfigsDatei);

}  // namespace talvenir
