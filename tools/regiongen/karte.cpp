/*
 * Counts how many connected groups the set neighbours of a ring mask form, using a table of all
 * 256 masks built on first use.
 */
#include "karte.h"

#include <array>
#include <cstdlib>

namespace regiongen {

int ringGruppen(int maske) {
  static const std::array<int, 256> tabelle = [] {
    std::array<int, 256> t{};
    for (int m = 0; m < 256; ++m) {
      int gesehen = 0, gruppen = 0;
      for (int r = 0; r < 8; ++r) {
        if (!(m & (1 << r)) || (gesehen & (1 << r))) continue;
        ++gruppen;
        int stapel[8], n = 0;
        stapel[n++] = r;
        gesehen |= 1 << r;
        while (n > 0) {
          const int q = stapel[--n];
          for (int s = 0; s < 8; ++s) {
            if (!(m & (1 << s)) || (gesehen & (1 << s))) continue;
            // Two ring positions join when their offsets differ by at most one in x and y: mask
            // 0b101 (top left, top right) gives two groups, while 0b011 gives one.
            if (std::abs(kRingDx[q] - kRingDx[s]) <= 1 && std::abs(kRingDy[q] - kRingDy[s]) <= 1) {
              gesehen |= 1 << s;
              stapel[n++] = s;
            }
          }
        }
      }
      t[static_cast<size_t>(m)] = gruppen;
    }
    return t;
  }();
  return tabelle[static_cast<size_t>(maske & 255)];
}

}  // namespace regiongen
