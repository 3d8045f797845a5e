#pragma once
// The building blocks of the band transmission, shared by the single-pair
// function and the whole-matrix computation so that both walk the same cells
// and round the same way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "connectivity/landschaft.h"
#include "model/deklarationen.h"
#include "platform/fehler.h"
#include "platform/zahltext.h"

namespace talvenir::band {

// The whole number nearest to zaehler / nenner, an exact half going to the even
// neighbour; nenner > 0. Integer arithmetic keeps the halves exact.
constexpr std::int32_t rundeBruch(std::int32_t zaehler, std::int32_t nenner) {
  std::int32_t ganz = zaehler / nenner;
  std::int32_t rest = zaehler % nenner;
  if (rest < 0) {  // floor, not truncation
    --ganz;
    rest += nenner;
  }
  const std::int32_t doppelt = 2 * rest;
  if (doppelt > nenner || (doppelt == nenner && (ganz & 1) != 0)) ++ganz;
  return ganz;
}

// The squared distance of two centres, exact. Within the map it stays far below
// 2^31; the wider type keeps records beyond the map from overflowing it.
inline std::int64_t quadratsumme(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
  const std::int64_t dx = static_cast<std::int64_t>(xb) - xa;
  const std::int64_t dy = static_cast<std::int64_t>(yb) - ya;
  return dy * dy + dx * dx;
}

// The distance of two centres in cells as a Double: the extended square root of
// the integer sum, rounded once to Double. For a few sums that occur on the map
// this differs from the correctly rounded Double square root.
inline double entfernung(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
  return static_cast<double>(sqrtl(static_cast<long double>(quadratsumme(xa, ya, xb, yb))));
}

// The same distance rounded once to Single, as the destination weights use it.
inline float abstand(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
  return static_cast<float>(sqrtl(static_cast<long double>(quadratsumme(xa, ya, xb, yb))));
}

// Half-width of the band: d / 6 rounded (halves to even), at most 5.
inline std::int32_t halbbreite(double entfernung) {
  const auto w = static_cast<std::int32_t>(runden(static_cast<long double>(entfernung) / 6.0L));
  return std::min(w, 5);
}

inline bool inKarte(std::int32_t x, std::int32_t y) {
  return x >= 0 && x < kKartenBreite && y >= 0 && y < kKartenHoehe;
}

// Calls zelle(x, y) for every cell of the band between the centres (xa, ya)
// and (xb, yb), with half-width w, in walking order. Both centres must lie in
// the map and differ. The walk starts at the centre with the smaller
// coordinate along the walking axis, so both directions of a pair visit the
// same cells. Where the band is wider than the line, its cells are taken along
// the minor axis and those outside the map are left out; where it is one cell
// wide, the start's minor coordinate is added before the rounding, elsewhere
// after it, which gives a different cell at an exact half with an odd start.
template <class Zelle>
void laufen(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb, std::int32_t w, Zelle&& zelle) {
  const bool entlangY = std::abs(yb - ya) > std::abs(xb - xa) || xa == xb;
  std::int32_t ms = entlangY ? ya : xa;
  std::int32_t ns = entlangY ? xa : ya;
  std::int32_t me = entlangY ? yb : xb;
  std::int32_t ne = entlangY ? xb : yb;
  if (me < ms) {
    std::swap(ms, me);
    std::swap(ns, ne);
  }
  const std::int32_t laenge = me - ms;
  // One centre for two meadows: the step along the line is 0 / 0.
  if (laenge == 0) throw GleitkommaFehler(kUngueltigeOperation);
  const std::int32_t delta = ne - ns;
  const std::int32_t nebenMax = (entlangY ? kKartenBreite : kKartenHoehe) - 1;
  for (std::int32_t t = ms; t <= me; ++t) {
    const std::int32_t schritt = t - ms;
    const std::int32_t breite = std::min({w, schritt, me - t});
    const std::int32_t zaehler = delta * schritt;
    if (breite == 0) {
      const std::int32_t c = rundeBruch(zaehler + ns * laenge, laenge);
      if (entlangY) {
        zelle(c, t);
      } else {
        zelle(t, c);
      }
    } else {
      const std::int32_t c = rundeBruch(zaehler, laenge) + ns;
      const std::int32_t von = std::max(c - breite, 0);
      const std::int32_t bis = std::min(c + breite, nebenMax);
      for (std::int32_t m = von; m <= bis; ++m) {
        if (entlangY) {
          zelle(m, t);
        } else {
          zelle(t, m);
        }
      }
    }
  }
}

// The transmission from the class counts of a band and the distance of its
// centres: e raised to -d times the share-weighted resistance, every step in
// extended precision and stored as a Double where the routine stores it.
inline double transmissionAusZaehler(double entfernung, const Tklassenzaehler& zaehler) {
  const std::int32_t gesamt = zaehler[0] + zaehler[1] + zaehler[2] + zaehler[3];
  // No counted cell: every share is 0 / 0.
  if (gesamt == 0) throw GleitkommaFehler(kUngueltigeOperation);
  double summe = 0.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const auto anteil = static_cast<double>(static_cast<long double>(zaehler[k]) / static_cast<long double>(gesamt));
    const auto weglaenge = static_cast<double>(static_cast<long double>(anteil) * static_cast<long double>(entfernung));
    summe = static_cast<double>(static_cast<long double>(summe) -
                                static_cast<long double>(weglaenge) * static_cast<long double>(kWiderstand[k]));
  }
  return static_cast<double>(expl(static_cast<long double>(summe)));
}

}  // namespace talvenir::band
