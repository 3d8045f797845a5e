#pragma once
// The compiled-in region loaded once per test program, and the patch
// structure of a raster map computed independently of the generator.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "model/deklarationen.h"

namespace talvenir::test {

// The state after the start-up loaders of the map and the meadows.
inline const Deklarationen& region() {
  static const std::unique_ptr<Deklarationen> d = [] {
    auto neu = std::make_unique<Deklarationen>();
    patchesladen(*neu);
    PixelLaden(*neu);
    wiesenladen(*neu);
    return neu;
  }();
  return *d;
}

// Pieces of one patch number: cells linked through edges or corners.
struct Stueck {
  std::int32_t patch = 0;
  int zellen = 0;
  int x0 = 500, x1 = 0, y0 = 300, y1 = 0;
};

inline constexpr int kDx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
inline constexpr int kDy[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

inline std::vector<Stueck> stueckeVon(const Pixelkarte& k) {
  std::vector<std::uint8_t> gesehen(kZellen, 0);
  std::vector<Stueck> stuecke;
  std::vector<std::pair<int, int>> stapel;
  for (int x = 0; x < kKartenBreite; ++x)
    for (int y = 0; y < kKartenHoehe; ++y) {
      if (gesehen[static_cast<std::size_t>(Pixelkarte::index(x, y))]) continue;
      Stueck s;
      s.patch = k(x, y);
      gesehen[static_cast<std::size_t>(Pixelkarte::index(x, y))] = 1;
      stapel.push_back({x, y});
      while (!stapel.empty()) {
        const auto [cx, cy] = stapel.back();
        stapel.pop_back();
        ++s.zellen;
        s.x0 = std::min(s.x0, cx);
        s.x1 = std::max(s.x1, cx);
        s.y0 = std::min(s.y0, cy);
        s.y1 = std::max(s.y1, cy);
        for (int r = 0; r < 8; ++r) {
          const int nx = cx + kDx[r], ny = cy + kDy[r];
          if (nx < 0 || nx >= kKartenBreite || ny < 0 || ny >= kKartenHoehe) continue;
          auto& g = gesehen[static_cast<std::size_t>(Pixelkarte::index(nx, ny))];
          if (!g && k(nx, ny) == s.patch) {
            g = 1;
            stapel.push_back({nx, ny});
          }
        }
      }
      stuecke.push_back(s);
    }
  return stuecke;
}

// Cells per patch number.
inline std::map<std::int32_t, int> zellenJePatch(const Pixelkarte& k) {
  std::map<std::int32_t, int> z;
  for (std::int32_t p : k.zellen) ++z[p];
  return z;
}

// First cell of every patch number in the scan by rows (y outer, x inner), as y * 501 + x.
inline std::map<std::int32_t, int> ersteZellen(const Pixelkarte& k) {
  std::map<std::int32_t, int> erste;
  for (int y = 0; y < kKartenHoehe; ++y)
    for (int x = 0; x < kKartenBreite; ++x) erste.emplace(k(x, y), y * kKartenBreite + x);
  return erste;
}

}  // namespace talvenir::test
