#pragma once
// The compensation payment: the search for the whole-euro payment per hectare
// that a yearly budget affords, the promoted flags and total payment of a given
// payment, and the texts the payment steps show.
#include <cstdint>
#include <string>

#include "model/deklarationen.h"

namespace talvenir {

// Shown for a budget of 1 or less and for a payment that cannot be used.
inline constexpr const char* kZahlZuKlein = "Number must be > 1";

// What the budget edit is reset to, and the budget then used.
inline constexpr const char* kStandardbudgetText = "1000";
inline constexpr std::int32_t kStandardbudget = 1000;

// What the payment edit is reset to when no payment was affordable, and the
// payment then used.
inline constexpr const char* kErsatzangebotText = "60";
inline constexpr std::int32_t kErsatzangebot = 60;

// The search. Every meadow whose cost per hectare lies strictly below the
// payment is promoted and receives the payment for each of its hectares. The
// payment is the largest whole number whose total stays within `budget`, found
// by raising it one euro at a time; it stays below the highest cost per hectare
// rounded up (a cost less than 0.000001 above a whole number counts as that
// number), so the dearest meadows never join. 0 when a payment of 1 already
// exceeds the budget. Sets every meadow's `regime` (1 promoted, 0 conventional)
// and writes the payment and its total, summed in meadow order.
void angebotberechnen(Deklarationen& d, std::int32_t& angebot, double& gesamtkosten, double budget);

// A budget the payment search refuses: it shows kZahlZuKlein and uses kStandardbudget.
inline bool budgetZuKlein(std::int32_t budget) { return budget <= 1; }

// A payment the payment edit refuses: it shows kZahlZuKlein and uses
// kErsatzangebot. Only a search that found no affordable payment yields one.
// A payment of 1 is a search result within the budget and is used as it is.
inline bool angebotZuKlein(std::int32_t angebot) { return angebot <= 0; }

// Takes a payment from the payment edit: sets `gesamtkosten` to the total
// payment for `angebot` and promotes every meadow cheaper than it. Demotes no
// meadow; the search before it has done that.
void angebotanwenden(Deklarationen& d, std::int32_t angebot);

// "=> Payment per hectare = €<payment>".
std::string angebotBeschriftung(std::int32_t angebot);

// "Gesamtkosten sind: <total> €", the total with two decimals at six
// significant digits and the locale's decimal separator.
std::string gesamtkostenBeschriftung(double gesamtkosten, const std::string& trennzeichen);

}  // namespace talvenir
