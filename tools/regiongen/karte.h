#pragma once
// The region under construction: a raster of land-use types with the patch
// structure the generator fixes on the way (meadows, roads, protected areas).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace regiongen {

inline constexpr int W = 501;  // x 0..500
inline constexpr int H = 301;  // y 0..300
inline constexpr int N = W * H;

// Cells are held row by row (y outer), the order of the patch-number scan.
inline constexpr int zelle(int x, int y) { return y * W + x; }
inline constexpr int xVon(int c) { return c % W; }
inline constexpr int yVon(int c) { return c / W; }
inline constexpr bool drin(int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; }

// The eight neighbours in ring order, starting top left, clockwise.
inline constexpr std::array<int, 8> kRingDx{-1, 0, 1, 1, 1, 0, -1, -1};
inline constexpr std::array<int, 8> kRingDy{-1, -1, -1, 0, 1, 1, 1, 0};

// Land-use types.
enum Typ : std::int8_t {
  kFrei = 0,
  kSiedlung = 1,   // grey: villages and farmsteads
  kWiese = 2,      // meadow
  kAcker = 3,      // light grey: arable fields
  kFeld = 4,       // light grey: other fields
  kHof = 5,        // grey: farm buildings
  kTeich = 6,      // blue: ponds
  kGraben = 7,     // blue: brooks and ditches
  kWald = 9,       // black: woods and hedgerows
  kWeg = 10,       // white: the road network (patch 4) and small yards
  kGruen = 11,     // white: grassland and commons
  kGarten = 12,    // white: gardens
  kSonder = 13,    // light grey: pits (patch 0) and the works (patch 100000)
};

inline constexpr int kTypen = 14;

// The row in which no patch starts.
inline constexpr int kZeileOhneStart = 253;

// Patch numbers fixed by the region outside the scan numbering.
inline constexpr int kPatchNull = 0;
inline constexpr int kPatchStrassen = 4;
inline constexpr int kPatchWerk = 100000;

struct Karte {
  std::vector<std::int8_t> typ = std::vector<std::int8_t>(N, kFrei);
  // Cells no later stage may change.
  std::vector<std::uint8_t> fest = std::vector<std::uint8_t>(N, 0);
  // Meadow number 1..347 of a meadow cell, else 0.
  std::vector<std::int16_t> wiese = std::vector<std::int16_t>(N, 0);
  // A fixed patch number for cells of patches numbered by hand (0, 4,
  // 100000, the patches pinned by the region's telling cells and the patches
  // of several pieces); -1 for cells numbered by the scan.
  std::vector<std::int32_t> nummer = std::vector<std::int32_t>(N, -1);

  std::int8_t& t(int x, int y) { return typ[zelle(x, y)]; }
  std::int8_t t(int x, int y) const { return typ[zelle(x, y)]; }
};

}  // namespace regiongen

namespace regiongen {

// Number of 8-connected groups among the ring neighbours set in `maske`
// (bit r for ring position r). A cell whose same-type neighbours form one
// group can change type without splitting its patch.
int ringGruppen(int maske);

// The ring mask of the neighbours of c for which `pred(n)` holds.
template <class P>
int ringMaske(int c, P pred) {
  int m = 0;
  const int x = xVon(c), y = yVon(c);
  for (int r = 0; r < 8; ++r) {
    const int nx = x + kRingDx[r], ny = y + kRingDy[r];
    if (drin(nx, ny) && pred(zelle(nx, ny))) m |= 1 << r;
  }
  return m;
}

}  // namespace regiongen

namespace regiongen {

// A line of up to n cells from `start` along cells that `entlang(c)` marks
// (for instance cells beside a road), over cells `darf(c)` allows; it keeps
// its direction where it can. Returns the cells, start first.
template <class D, class E>
std::vector<int> linieZiehen(int start, int n, D darf, E entlang) {
  std::vector<int> linie{start};
  int dx = 0, dy = 0;
  auto enthalten = [&](int c) {
    for (int l : linie)
      if (l == c) return true;
    return false;
  };
  while (static_cast<int>(linie.size()) < n) {
    const int c = linie.back();
    int beste = -1, bestWert = -100;
    for (int r = 0; r < 8; ++r) {
      // Only edge neighbours: a line of cells joined through corners would
      // let the land on both sides touch.
      if (kRingDx[r] != 0 && kRingDy[r] != 0) continue;
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int nb = zelle(nx, ny);
      if (enthalten(nb) || !darf(nb) || !entlang(nb)) continue;
      // No cell of the line but its last may touch the new cell.
      bool beruehrt = false;
      for (size_t i = 0; i + 2 < linie.size() && !beruehrt; ++i)
        beruehrt = std::abs(xVon(linie[i]) - nx) <= 1 && std::abs(yVon(linie[i]) - ny) <= 1;
      if (beruehrt) continue;
      const int wert = kRingDx[r] * dx + kRingDy[r] * dy;
      if (wert > bestWert) {
        bestWert = wert;
        beste = nb;
      }
    }
    if (beste < 0) break;
    dx = xVon(beste) - xVon(c);
    dy = yVon(beste) - yVon(c);
    linie.push_back(beste);
  }
  return linie;
}

}  // namespace regiongen
