#include "model/dispersal_procedures.h"

#include "platform/zahltext.h"

namespace talvenir {

namespace {
// Emigration rates of a meadow without flowers (quality below 0.2) and of one
// with flowers.
constexpr double kRateOhneBlueten = 0.9;
constexpr double kRateMitBlueten = 0.1;
constexpr long double kQualitaetsgrenze = 0.2L;

// A binomial draw as the whole number it always is.
std::int32_t ziehen(EcolProcedures& g, double p, std::int32_t n, std::int32_t& saat) {
  return static_cast<std::int32_t>(runden(g.binomial(p, n, saat)));
}
}  // namespace

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer) {
  const std::int32_t letzte = d.anzahlwiesen - 1;
  for (std::int32_t k = 1; k <= letzte; ++k) {
    abwanderer[static_cast<std::size_t>(k)] = 0;
    zuwanderer[static_cast<std::size_t>(k)] = 0;
  }
  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto iu = static_cast<std::size_t>(i);
    const double rate = (m.qualitaet[iu] < kQualitaetsgrenze) ? kRateOhneBlueten : kRateMitBlueten;
    const std::int32_t falter = m.falter[iu];
    if (falter <= 0) continue;
    const std::vector<float>& ziele = d.zielanteil[iu];
    const std::vector<float>& ueberleben = d.transmission[iu];
    std::int32_t gesendet = 0;
    for (std::int32_t j = 1; j <= letzte; ++j) {
      if (j == i) continue;
      const auto ju = static_cast<std::size_t>(j);
      // Each destination is drawn on the source's full number of adults, so
      // the draws may add up to more than it has; the cap below then leaves
      // the later destinations with the rest.
      const double p = static_cast<double>(static_cast<long double>(rate) * static_cast<long double>(ziele[ju]));
      std::int32_t weg = ziehen(g, p, falter, m.saat);
      gesendet += weg;
      if (gesendet > falter) {
        weg = falter - (gesendet - weg);
        gesendet = falter;
      }
      zuwanderer[ju] += ziehen(g, static_cast<double>(ueberleben[ju]), weg, m.saat);
      if (gesendet == falter) break;
    }
    abwanderer[iu] = gesendet;
  }
}

}  // namespace talvenir
