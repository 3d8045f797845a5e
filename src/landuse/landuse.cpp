#include "landuse/landuse.h"

namespace talvenir {

void patchesfuellen(Tpatches&) {
  // The region's data set is not compiled in yet.
}

void pixelfuellen(Pixelkarte&) {
  // The region's data set is not compiled in yet.
}

void patchesladen(Deklarationen& d) {
  d.patches.resize(kPatchnummern);
  patchesfuellen(d.patches);
}

void PixelLaden(Deklarationen& d) { pixelfuellen(d.pixelkarte); }

}  // namespace talvenir
