/*
 * Writes the region map as a binary PPM picture. Each cell's land-use type picks an RGB colour
 * from a fixed table, and each cell becomes a faktor by faktor block of pixels. One row buffer is
 * filled per map row and then written faktor times.
 */
#include "bild.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace regiongen {

void bildSchreiben(const Karte& k, const std::string& pfad, int faktor, bool wiesenGruen) {
  // The map colours of the land-use types as RGB.
  static const std::array<std::array<unsigned char, 3>, kTypen> kFarben{{
      {255, 0, 255},    // 0: unassigned, shows up
      {128, 128, 128},  // 1
      {255, 255, 255},  // 2: meadows white in the region map
      {160, 160, 160},  // 3
      {160, 160, 160},  // 4
      {128, 128, 128},  // 5
      {0, 0, 255},      // 6
      {0, 0, 255},      // 7
      {160, 160, 160},  // 8
      {0, 0, 0},        // 9
      {255, 255, 255},  // 10
      {255, 255, 255},  // 11
      {255, 255, 255},  // 12
      {160, 160, 160},  // 13
  }};
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + pfad);
  std::fprintf(f, "P6\n%d %d\n255\n", W * faktor, H * faktor);
  std::vector<unsigned char> zeile(static_cast<size_t>(W * faktor * 3));
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const int t = k.t(x, y);
      // Types outside 0 to kTypen-1 take entry 0's magenta, so stray values stand out.
      std::array<unsigned char, 3> rgb = kFarben[static_cast<size_t>(t >= 0 && t < kTypen ? t : 0)];
      if (t == kWiese && wiesenGruen) rgb = {90, 200, 90};
      // With wiesenGruen, only the road cells carrying patch number kPatchStrassen turn tan. Other
      // kWeg cells keep their table colour.
      if (wiesenGruen && t == kWeg && k.nummer[zelle(x, y)] == kPatchStrassen) rgb = {230, 200, 120};
      for (int i = 0; i < faktor; ++i)
        for (int j = 0; j < 3; ++j) zeile[static_cast<size_t>((x * faktor + i) * 3 + j)] = rgb[static_cast<size_t>(j)];
    }
    // Repeating the row gives the vertical scaling. With faktor 2, each cell is a 2x2 pixel block.
    for (int i = 0; i < faktor; ++i) std::fwrite(zeile.data(), 1, zeile.size(), f);
  }
  std::fclose(f);
}

}  // namespace regiongen
