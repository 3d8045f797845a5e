#pragma once
// Small hand-made meadow sets for the tests of the economic module.
#include <cstdint>
#include <vector>

#include "economics/kostendaten.h"
#include "model/deklarationen.h"

namespace talvenir::test {

// Meadows 1..n with the given numbers of cells (area = cells / 25 ha), soil
// index 35 (low yield), 300 m and dry; the base cost table is filled.
inline void wiesenMitZellen(Deklarationen& d, const std::vector<std::int32_t>& zellen) {
  kostenfuellen(d.kostentabelle);
  d.anzahlwiesen = static_cast<std::int32_t>(zellen.size()) + 1;
  d.wiesen.assign(zellen.size() + 1, TWiese{});
  for (std::size_t i = 1; i < d.wiesen.size(); ++i) {
    TWiese& w = d.wiesen[i];
    w.nr = static_cast<std::int32_t>(i);
    w.pixelzahl = zellen[i - 1];
    w.flaeche = w.pixelzahl / 25.0;
    w.hoehe = 300;
    w.feuchte = 1;
    w.bodenzahl = 35;
  }
}

// Meadows 1..n with the given cost per hectare and area in hectares.
struct KostenUndFlaeche {
  double kostenproha;
  double flaeche;
};
inline void wiesenMitKosten(Deklarationen& d, const std::vector<KostenUndFlaeche>& wiesen) {
  d.anzahlwiesen = static_cast<std::int32_t>(wiesen.size()) + 1;
  d.wiesen.assign(wiesen.size() + 1, TWiese{});
  for (std::size_t i = 1; i < d.wiesen.size(); ++i) {
    d.wiesen[i].nr = static_cast<std::int32_t>(i);
    d.wiesen[i].kostenproha = wiesen[i - 1].kostenproha;
    d.wiesen[i].flaeche = wiesen[i - 1].flaeche;
  }
}

// The promoted flags of meadows 1..n.
inline std::vector<int> flaggen(const Deklarationen& d) {
  std::vector<int> f;
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) f.push_back(d.wiesen[static_cast<std::size_t>(i)].regime);
  return f;
}

}  // namespace talvenir::test
