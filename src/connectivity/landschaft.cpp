/*
 * Measures the land between two meadows. transmissionberechnen checks both numbers and centres,
 * then walks the band between the centres with band::laufen. Each cell goes through pixelzaehlen,
 * which maps its patch type through widerstandsklasse into a class count.
 * band::transmissionAusZaehler turns that count into survival.
 */
#include "connectivity/landschaft.h"

#include <cmath>

#include "connectivity/band.h"
#include "connectivity/bereichsfehler.h"

namespace talvenir {

int widerstandsklasse(std::int32_t typ) {
  // Indexed by land-use type; an entry of 0 means the cell counts toward no class. For example,
  // type 9 is class 4.
  static constexpr std::array<int, 14> kKlasse{0, 3, 1, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 2};
  if (typ < 0 || typ > 13) return 0;
  return kKlasse[static_cast<std::size_t>(typ)];
}

void wiesennummerPruefen(const Deklarationen& d, std::int32_t i) {
  if (i < 1 || i >= d.anzahlwiesen || static_cast<std::size_t>(i) >= d.wiesen.size()) throw BereichsFehler();
}

void mittelpunktPruefen(const Deklarationen& d, std::int32_t i) {
  // Reads the record without checking i; transmissionberechnen and konnektmatrizenberechnen check
  // i before calling.
  const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
  if (!band::inKarte(w.x, w.y)) throw BereichsFehler();
}

float wiesenabstand(const Deklarationen& d, std::int32_t i, std::int32_t j) {
  wiesennummerPruefen(d, i);
  wiesennummerPruefen(d, j);
  const TWiese& a = d.wiesen[static_cast<std::size_t>(i)];
  const TWiese& b = d.wiesen[static_cast<std::size_t>(j)];
  return band::abstand(a.x, a.y, b.x, b.y);
}

Tklassenzaehler pixelzaehlen(const Deklarationen& d, std::int32_t x, std::int32_t y, Tklassenzaehler zaehler) {
  if (!band::inKarte(x, y)) throw BereichsFehler();
  const std::int32_t patch = d.pixelkarte(x, y);
  if (patch < 0 || static_cast<std::size_t>(patch) >= d.patches.size()) throw BereichsFehler();
  const int klasse = widerstandsklasse(d.patches[static_cast<std::size_t>(patch)].typ);
  // Class k is counted at element k - 1, so class 3 raises zaehler[2].
  if (klasse != 0) ++zaehler[static_cast<std::size_t>(klasse - 1)];
  return zaehler;
}

double transmissionberechnen(const Deklarationen& d, std::int32_t i, std::int32_t j) {
  wiesennummerPruefen(d, i);
  wiesennummerPruefen(d, j);
  // Equal numbers return before the centres are checked, so i = j gives 0.0 even for a centre
  // outside the map.
  if (i == j) return 0.0;
  mittelpunktPruefen(d, i);
  mittelpunktPruefen(d, j);
  const TWiese& a = d.wiesen[static_cast<std::size_t>(i)];
  const TWiese& b = d.wiesen[static_cast<std::size_t>(j)];
  const double entfernung = band::entfernung(a.x, a.y, b.x, b.y);
  Tklassenzaehler zaehler{};
  band::laufen(a.x, a.y, b.x, b.y, band::halbbreite(entfernung),
               [&](std::int32_t x, std::int32_t y) { zaehler = pixelzaehlen(d, x, y, zaehler); });
  return band::transmissionAusZaehler(entfernung, zaehler);
}

}  // namespace talvenir
