#include "economics/angebot.h"

#include <limits>

#include "platform/zahltext.h"

namespace talvenir {

namespace {

constexpr const char* kEuro = "\xE2\x82\xAC";

// The total payment for `zahlung`, term by term in meadow order; each term is
// added in extended precision and the sum rounded to double as it is stored,
// which decides, to the last bit, whether a total exceeds the budget.
double summe(Deklarationen& d, std::int32_t zahlung, bool foerdern) {
  double gesamt = 0.0;
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) {
    TWiese& wiese = d.wiesen[static_cast<std::size_t>(i)];
    if (zahlung > wiese.kostenproha) {
      gesamt = static_cast<double>(static_cast<long double>(gesamt) +
                                   static_cast<long double>(zahlung) * static_cast<long double>(wiese.flaeche));
      if (foerdern) wiese.regime = 1;
    }
  }
  return gesamt;
}

}  // namespace

void angebotberechnen(Deklarationen& d, std::int32_t& angebot, double& gesamtkosten, double budget) {
  // The cap: the highest cost rounded up. Taking 0.000001 more than a half
  // before rounding keeps a cost of k, or less than 0.000001 above k, at k.
  // The constant is extended, like every other term here.
  std::int32_t obergrenze = 0;
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) {
    TWiese& wiese = d.wiesen[static_cast<std::size_t>(i)];
    if (obergrenze < wiese.kostenproha) {
      obergrenze = static_cast<std::int32_t>(runden(static_cast<long double>(wiese.kostenproha) - 0.500001L) + 1);
    }
    wiese.regime = 0;
  }

  // With no cost above 0 only the budget ends the search; should the meadows'
  // area be 0 even that never comes, so the payment also stops where its type ends.
  std::int32_t zahlung = 0;
  double gesamt = 0.0;
  do {
    ++zahlung;
    gesamt = summe(d, zahlung, false);
  } while (!(gesamt > budget || zahlung == obergrenze || zahlung == std::numeric_limits<std::int32_t>::max()));
  --zahlung;

  angebot = zahlung;
  gesamtkosten = summe(d, zahlung, true);
}

void angebotanwenden(Deklarationen& d, std::int32_t angebot) { d.gesamtkosten = summe(d, angebot, true); }

std::string angebotBeschriftung(std::int32_t angebot) {
  return std::string("=> Payment per hectare = ") + kEuro + std::to_string(angebot);
}

std::string gesamtkostenBeschriftung(double gesamtkosten, const std::string& trennzeichen) {
  return "Gesamtkosten sind: " + fensterZahl(gesamtkosten, 2, trennzeichen) + " " + kEuro;
}

}  // namespace talvenir
