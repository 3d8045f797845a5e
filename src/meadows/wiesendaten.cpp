// Unit wiesendaten: the compiled-in records of meadows 1..347.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "meadows/wiesen.h"

namespace talvenir {
namespace {

// Fields follow the included rows, where feuchte comes before bodenzahl, unlike in TWiese.
struct Satz {
  std::int32_t nr, patch, x, y, pixelzahl, hoehe, feuchte, bodenzahl;
};

constexpr Satz kWiesen[] = {
#include "wiesen.inc"
};
static_assert(std::size(kWiesen) == 347, "the region has 347 meadows");

}  // namespace

void wiesenfuellen(TWiesen& wiesen) {
  for (const Satz& s : kWiesen) {
    // Each record goes to the slot equal to its number, so slot 0 stays untouched and row order
    // does not matter.
    TWiese& w = wiesen[static_cast<std::size_t>(s.nr)];
    w.nr = s.nr;
    w.patch = s.patch;
    w.x = s.x;
    w.y = s.y;
    w.pixelzahl = s.pixelzahl;
    w.hoehe = s.hoehe;
    w.bodenzahl = s.bodenzahl;
    // Narrowed to the byte field, where 0 is wet and 1 is dry.
    w.feuchte = static_cast<std::uint8_t>(s.feuchte);
  }
}

}  // namespace talvenir
