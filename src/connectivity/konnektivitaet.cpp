#include "connectivity/konnektivitaet.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "connectivity/band.h"
#include "connectivity/bereichsfehler.h"
#include "connectivity/konnektdatei.h"
#include "connectivity/landschaft.h"
#include "platform/fehler.h"

namespace talvenir {

namespace {

// a / b in extended precision, with the runtime's faults for b = 0.
long double teilen(long double a, long double b) {
  if (b == 0.0L) throw GleitkommaFehler(a == 0.0L || std::isnan(a) ? kUngueltigeOperation : kDivisionDurchNull);
  return a / b;
}

// The resistance class of every map cell, so that a band walk reads one byte
// per cell. A patch number outside the table is marked and rejected when a
// band reaches it, as reading it cell by cell would.
constexpr std::uint8_t kAusserhalb = 5;

std::vector<std::uint8_t> klassenkarte(const Deklarationen& d) {
  std::vector<std::uint8_t> klassen(kZellen);
  for (std::size_t z = 0; z < klassen.size(); ++z) {
    const std::int32_t patch = d.pixelkarte.zellen[z];
    if (patch < 0 || static_cast<std::size_t>(patch) >= d.patches.size()) {
      klassen[z] = kAusserhalb;
    } else {
      klassen[z] = static_cast<std::uint8_t>(widerstandsklasse(d.patches[static_cast<std::size_t>(patch)].typ));
    }
  }
  return klassen;
}

// transmissionberechnen for two validated meadows, counting over the class map.
double transmission(const std::vector<std::uint8_t>& klassen, const TWiese& a, const TWiese& b) {
  const double entfernung = band::entfernung(a.x, a.y, b.x, b.y);
  std::array<std::int32_t, 6> anzahl{};
  band::laufen(a.x, a.y, b.x, b.y, band::halbbreite(entfernung), [&](std::int32_t x, std::int32_t y) {
    ++anzahl[klassen[static_cast<std::size_t>(Pixelkarte::index(x, y))]];
  });
  if (anzahl[kAusserhalb] != 0) throw BereichsFehler();
  return band::transmissionAusZaehler(entfernung, Tklassenzaehler{anzahl[1], anzahl[2], anzahl[3], anzahl[4]});
}

}  // namespace

float kerngewicht(double entfernung, double t) {
  // ln t: no logarithm of a negative number, and a pole at 0.
  if (std::isnan(t) || t < 0.0) throw GleitkommaFehler(kUngueltigeOperation);
  if (t == 0.0) throw GleitkommaFehler(kDivisionDurchNull);
  const long double d = entfernung;
  const auto q = static_cast<double>(teilen(-logl(static_cast<long double>(t)), d));
  const long double gewicht = teilen(teilen(1.0L, d * d), q);
  const auto k = static_cast<float>(gewicht);
  if (std::isinf(k)) throw GleitkommaFehler(kUeberlauf);
  return k;
}

KonnektMatrizen konnektmatrizenberechnen(const Deklarationen& d) {
  const std::int32_t n = d.anzahlwiesen;
  if (n > 1 && static_cast<std::size_t>(n) > d.wiesen.size()) throw BereichsFehler();
  for (std::int32_t i = 1; i < n; ++i) mittelpunktPruefen(d, i);

  KonnektMatrizen m{d.konnektivitaet, d.zielanteil, d.transmission};
  groesseSetzen(m.konnektivitaet, n, n);
  groesseSetzen(m.zielanteil, n, n);
  groesseSetzen(m.transmission, n, n);
  if (n <= 1) return m;

  const std::vector<std::uint8_t> klassen = klassenkarte(d);
  // T depends on the unordered pair alone: row i walks the bands to j > i and
  // finds those to j < i from row j, which reached them first.
  const auto un = static_cast<std::size_t>(n);
  std::vector<double> tpaar(un * un, 0.0);

  for (std::size_t i = 1; i < un; ++i) {
    const TWiese& a = d.wiesen[i];
    std::vector<float>& gewichte = m.konnektivitaet[i];
    // Kernel pass.
    for (std::size_t j = 1; j < un; ++j) {
      if (j == i) {
        gewichte[i] = 0.0f;
        continue;
      }
      const TWiese& b = d.wiesen[j];
      const double entfernung = band::abstand(a.x, a.y, b.x, b.y);
      double& t = j > i ? tpaar[i * un + j] : tpaar[j * un + i];
      if (j > i) t = transmission(klassen, a, b);
      gewichte[j] = kerngewicht(entfernung, t);
    }
    // Row sum in single precision, in ascending order; the diagonal adds its 0.
    float summe = 0.0f;
    for (std::size_t j = 1; j < un; ++j) {
      summe = static_cast<float>(static_cast<long double>(summe) + static_cast<long double>(gewichte[j]));
    }
    // Normalisation pass.
    for (std::size_t j = 1; j < un; ++j) {
      if (j == i) {
        gewichte[i] = 1.0f;
        continue;
      }
      const auto anteil = static_cast<float>(teilen(gewichte[j], summe));
      const auto t = static_cast<float>(j > i ? tpaar[i * un + j] : tpaar[j * un + i]);
      gewichte[j] = static_cast<float>(static_cast<long double>(anteil) * static_cast<long double>(t));
      m.zielanteil[i][j] = anteil;
      m.transmission[i][j] = t;
    }
  }
  return m;
}

void konnektivitaetberechnen(Deklarationen& d, const std::string& pfad) {
  KonnektMatrizen m = konnektmatrizenberechnen(d);
  d.konnektivitaet.swap(m.konnektivitaet);
  d.zielanteil.swap(m.zielanteil);
  d.transmission.swap(m.transmission);
  konnektdateischreiben(d, pfad);
}

}  // namespace talvenir
