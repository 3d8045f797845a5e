#include "model/dispersal_procedures.h"

#include <stdexcept>
#include <unordered_map>

namespace talvenir {

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// The emigration probability of a rate and a matrix entry, as a Double.
double auswanderungsanteil(double rate, float ziel) {
  return static_cast<double>(static_cast<long double>(rate) * static_cast<long double>(ziel));
}

}  // namespace

void ausbreitungVorbereiten(const Deklarationen& d, Ausbreitungstafeln& t) {
  const auto n = ix(d.anzahlwiesen);
  t.anzahlwiesen = d.anzahlwiesen;
  t.auswanderung[0].assign(n * n, 0);
  t.auswanderung[1].assign(n * n, 0);
  t.ueberleben.assign(n * n, 0);
  // The matrices hold values of four decimals, so few distinct ones.
  std::unordered_map<float, std::array<std::int32_t, 2>> ziele;
  std::unordered_map<float, std::int32_t> ueberleben;
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = 1; j < n; ++j) {
      if (i == j) continue;
      const float z = d.zielanteil[i][j];
      auto gefunden = ziele.find(z);
      if (gefunden == ziele.end()) {
        gefunden = ziele
                       .emplace(z, std::array<std::int32_t, 2>{
                                       EcolProcedures::schwellencode(auswanderungsanteil(kRateOhneBlueten, z)),
                                       EcolProcedures::schwellencode(auswanderungsanteil(kRateMitBlueten, z))})
                       .first;
      }
      t.auswanderung[0][i * n + j] = gefunden->second[0];
      t.auswanderung[1][i * n + j] = gefunden->second[1];
      const float s = d.transmission[i][j];
      auto code = ueberleben.find(s);
      if (code == ueberleben.end()) {
        code = ueberleben.emplace(s, EcolProcedures::schwellencode(static_cast<double>(s))).first;
      }
      t.ueberleben[i * n + j] = code->second;
    }
  }
}

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer, const Ausbreitungstafeln& t) {
  if (t.anzahlwiesen != d.anzahlwiesen) throw std::logic_error("ausbreitung: tables of another landscape");
  const std::int32_t letzte = d.anzahlwiesen - 1;
  const auto breite = ix(d.anzahlwiesen);
  for (std::int32_t k = 1; k <= letzte; ++k) {
    abwanderer[ix(k)] = 0;
    zuwanderer[ix(k)] = 0;
  }
  std::int32_t& saat = m.saat;
  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto iu = ix(i);
    const std::int32_t falter = m.falter[iu];
    if (falter <= 0) continue;
    const bool ohneBlueten = m.qualitaet[iu] < kQualitaetsgrenze;
    const double rate = ohneBlueten ? kRateOhneBlueten : kRateMitBlueten;
    const std::int32_t* wegCodes = t.auswanderung[ohneBlueten ? 0 : 1].data() + iu * breite;
    const std::int32_t* ankunftCodes = t.ueberleben.data() + iu * breite;
    const float* ziele = d.zielanteil[iu].data();
    const float* ueberleben = d.transmission[iu].data();
    // Each destination is drawn on the source's full number of adults, so
    // the draws may add up to more than it has; the cap then leaves the later
    // destinations with the rest. A destination drawn no emigrant costs no
    // survival draw.
    std::int32_t gesendet = 0;
    for (std::int32_t j = 1; j <= letzte; ++j) {
      if (j == i) continue;
      const auto ju = ix(j);
      std::int32_t weg;
      if (falter < 25) {
        weg = g.direkteVersuche(wegCodes[ju], falter, saat);
      } else {
        const float ziel = ziele[ju];
        // Most destinations of a large source get no emigrant from one
        // draw of the small-mean branch: p' and am' below are within 1e-15
        // of themselves of the exact p and am = falter p, so p' < 0.45
        // keeps p unmirrored and am' < 0.99 keeps am below 1; then
        // g = exp(-am) >= (1 - am)(1 - 2^-52) > 1 - am' - 1e-15, and a
        // uniform v * 2.5e-7 (within 4e-16 of the exact one) below
        // 1 - am' - 1e-12 lies below g.
        const double pNaeherung = rate * static_cast<double>(ziel);
        const double amNaeherung = falter * pNaeherung;
        if (pNaeherung < 0.45 && amNaeherung < 0.99 &&
            static_cast<double>(g.naechsterWert(saat)) * 2.5e-7 < 1.0 - amNaeherung - 1e-12) {
          g.weiter();
          continue;
        }
        weg = g.binomialGanz(auswanderungsanteil(rate, ziel), falter, saat);
      }
      if (weg == 0) continue;
      gesendet += weg;
      if (gesendet > falter) {
        weg = falter - (gesendet - weg);
        gesendet = falter;
      }
      zuwanderer[ju] += weg < 25 ? g.direkteVersuche(ankunftCodes[ju], weg, saat)
                                 : g.binomialGanz(static_cast<double>(ueberleben[ju]), weg, saat);
      if (gesendet == falter) break;
    }
    abwanderer[iu] = gesendet;
  }
}

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer) {
  Ausbreitungstafeln t;
  ausbreitungVorbereiten(d, t);
  ausbreitung(d, m, g, abwanderer, zuwanderer, t);
}

}  // namespace talvenir
