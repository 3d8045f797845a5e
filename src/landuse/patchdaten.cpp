// Unit patchdaten: the land-use type of every patch number.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "landuse/landuse.h"

namespace talvenir {
namespace {

// Pairs of patch number and type, ascending; every other number has type 0.
constexpr std::int32_t kPatchTypen[] = {
#include "patchtypen.inc"
};
static_assert(std::size(kPatchTypen) % 2 == 0, "the type table holds pairs");

}  // namespace

void patchesfuellen(Tpatches& patches) {
  std::size_t paar = 0;
  for (std::int32_t nummer = 0; nummer < kPatchnummern; ++nummer) {
    std::int32_t typ = 0;
    if (paar < std::size(kPatchTypen) && kPatchTypen[paar] == nummer) {
      typ = kPatchTypen[paar + 1];
      paar += 2;
    }
    patches[static_cast<std::size_t>(nummer)].typ = typ;
  }
}

}  // namespace talvenir
