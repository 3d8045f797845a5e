// Unit pixel: the patch number of every cell of the raster map.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "landuse/landuse.h"

namespace talvenir {
namespace {

// Runs of (patch number, length) in storage order: x outer, y inner.
constexpr std::int32_t kLaeufe[] = {
#include "pixelkarte.inc"
};
static_assert(std::size(kLaeufe) % 2 == 0, "the raster is held as pairs");

constexpr std::int64_t zellenSumme() {
  std::int64_t summe = 0;
  for (std::size_t i = 1; i < std::size(kLaeufe); i += 2) summe += kLaeufe[i];
  return summe;
}
static_assert(zellenSumme() == kZellen, "the runs cover every cell exactly once");

}  // namespace

void pixelfuellen(Pixelkarte& karte) {
  std::size_t zelle = 0;
  for (std::size_t i = 0; i < std::size(kLaeufe); i += 2)
    for (std::int32_t k = 0; k < kLaeufe[i + 1]; ++k) karte.zellen[zelle++] = kLaeufe[i];
}

}  // namespace talvenir
