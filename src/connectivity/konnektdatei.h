#pragma once
// The text file of a connectivity computation: the meadow slot count, the
// meadow areas and the matrices zielanteil and transmission as fixed-width
// decimal text, lines ended by CR LF.
#include <cstdint>
#include <string>

#include "model/deklarationen.h"

namespace talvenir {

// Writes the file: anzahlwiesen on line 1, the areas of meadows
// 1..anzahlwiesen - 1 in fields of 8 with 3 decimals on line 3, then one line
// per row of zielanteil and, after an empty line, of transmission, columns
// 1..anzahlwiesen - 1 in fields of 7 with 4 decimals. The new content replaces
// the file only when it is complete (TextDatei::ersetzen); a failed open or
// write raises EinAusgabeFehler. Raises BereichsFehler, before anything is
// opened, when the meadow records or the matrices are smaller than
// anzahlwiesen.
void konnektdateischreiben(const Deklarationen& d, const std::string& pfad);

// The whole number k of ten-thousandths that a matrix field of the file shows
// for `wert`: the exact Single rounded to four decimals, an exact half away
// from zero (0.03125 gives 313). Integer arithmetic throughout. Raises
// BereichsFehler for a value that is not finite or above 200,000 in size.
std::int32_t zehntausendstel(float wert);

}  // namespace talvenir
