#pragma once
// A landscape of 347 meadows for tests and benchmarks of the population model,
// made by a fixed generator until the region's own data are compiled in.
//
// Areas: 1..753 cells (0.04..30.12 ha), 19,861 cells (794.44 ha) in all:
// 169 meadows of 1..18 cells (58 of them single cells) with 877 cells, 48 of
// 19..37 cells with 1,346 cells and 130 of 38 cells or more with 17,638 cells,
// the meadow sizes shuffled over the meadow numbers.
// Centres: distinct cells of the 501 x 301 map. Matrices, from the squared
// distance d2 of two centres: `zielanteil`[i][j] proportional to 1 / d2 and
// normalised over row i; `transmission`[i][j] = (1 - d2 / 450^2)^2 within 450
// cells and 0 beyond, symmetric. Both are rounded to four decimals like the
// region's data and held as the nearest single; diagonal, row 0 and column 0
// are 0. Only IEEE basic operations are used, so every build gets the same
// values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "model/deklarationen.h"

namespace talvenir::test {

inline constexpr int kFixtureWiesen = 347;

namespace fixture_intern {

// splitmix64: a small generator whose stream is the same everywhere.
class Generator {
 public:
  explicit Generator(std::uint64_t saat) : zustand_(saat) {}
  std::uint64_t naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Whole number in lo..hi.
  int zwischen(int lo, int hi) {
    return lo + static_cast<int>(naechste() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::uint64_t zustand_;
};

// `anzahl` sizes in lo..hi that sum to `summe`: drawn with the weight of the
// small sizes raised by `schiefe` (the smaller of that many draws), then moved
// one cell at a time towards the sum.
inline std::vector<int> groessen(Generator& z, int anzahl, int lo, int hi, int summe, int schiefe) {
  std::vector<int> g(static_cast<std::size_t>(anzahl));
  for (int& c : g) {
    c = hi;
    for (int k = 0; k < schiefe; ++k) c = std::min(c, z.zwischen(lo, hi));
  }
  int ist = 0;
  for (int c : g) ist += c;
  while (ist != summe) {
    int& c = g[static_cast<std::size_t>(z.zwischen(0, anzahl - 1))];
    if (ist < summe && c < hi) {
      ++c;
      ++ist;
    } else if (ist > summe && c > lo) {
      --c;
      --ist;
    }
  }
  return g;
}

inline float vierStellen(double wert) {
  const auto k = static_cast<long long>(wert * 10000.0 + 0.5);
  return static_cast<float>(static_cast<double>(k) / 10000.0);
}

}  // namespace fixture_intern

// Meadows 1..347 with their cell counts, areas and centres, and both matrices;
// every meadow conventional, every other field 0.
inline void modellLandschaft(Deklarationen& d) {
  using namespace fixture_intern;
  Generator z(20240611u);

  // 58 single cells and 111 of 2..18 cells make the 877 small cells.
  std::vector<int> zellen(58, 1);
  for (int c : groessen(z, 111, 2, 18, 877 - 58, 2)) zellen.push_back(c);
  for (int c : groessen(z, 48, 19, 37, 1346, 1)) zellen.push_back(c);
  std::vector<int> gross = groessen(z, 129, 38, 700, 17638 - 753, 4);
  gross.push_back(753);
  zellen.insert(zellen.end(), gross.begin(), gross.end());
  for (std::size_t k = zellen.size() - 1; k > 0; --k) {
    std::swap(zellen[k], zellen[static_cast<std::size_t>(z.zwischen(0, static_cast<int>(k)))]);
  }

  const int n = kFixtureWiesen + 1;
  d.anzahlwiesen = n;
  d.wiesen.assign(static_cast<std::size_t>(n), TWiese{});
  std::set<std::pair<int, int>> belegt;
  for (int i = 1; i < n; ++i) {
    TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    w.nr = i;
    w.pixelzahl = zellen[static_cast<std::size_t>(i - 1)];
    w.flaeche = static_cast<double>(static_cast<long double>(w.pixelzahl) / 25.0L);
    do {
      w.x = z.zwischen(0, kKartenBreite - 1);
      w.y = z.zwischen(0, kKartenHoehe - 1);
    } while (!belegt.insert({w.x, w.y}).second);
  }

  groesseSetzen(d.zielanteil, n, n);
  groesseSetzen(d.transmission, n, n);
  const double reichweite2 = 450.0 * 450.0;
  std::vector<double> gewicht(static_cast<std::size_t>(n));
  for (int i = 1; i < n; ++i) {
    const TWiese& a = d.wiesen[static_cast<std::size_t>(i)];
    double summe = 0.0;
    for (int j = 1; j < n; ++j) {
      const TWiese& b = d.wiesen[static_cast<std::size_t>(j)];
      const double d2 = static_cast<double>((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
      gewicht[static_cast<std::size_t>(j)] = (j == i) ? 0.0 : 1.0 / d2;
      summe += gewicht[static_cast<std::size_t>(j)];
      if (j != i && j > i) {
        const double rest = d2 < reichweite2 ? 1.0 - d2 / reichweite2 : 0.0;
        const float t = vierStellen(rest * rest);
        d.transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = t;
        d.transmission[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = t;
      }
    }
    for (int j = 1; j < n; ++j) {
      if (j == i) continue;
      d.zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          vierStellen(gewicht[static_cast<std::size_t>(j)] / summe);
    }
  }
}

}  // namespace talvenir::test
