/*
 * Loads the compiled-in data; the patch table is sized before it is filled.
 */
#include "landuse/landuse.h"

namespace talvenir {

void patchesladen(Deklarationen& d) {
  d.patches.resize(kPatchnummern);
  patchesfuellen(d.patches);
}

void PixelLaden(Deklarationen& d) { pixelfuellen(d.pixelkarte); }

}  // namespace talvenir
