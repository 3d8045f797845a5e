#include "meadows/wiesen.h"

namespace talvenir {

void wiesenladen(Deklarationen& d) {
  d.anzahlwiesen = 348;
  d.wiesen.resize(static_cast<std::size_t>(d.anzahlwiesen));
  wiesenfuellen(d.wiesen);
  for (int i = 1; i < d.anzahlwiesen; ++i) {
    TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    // pixelzahl / (5.0 * 5.0): 25 cells of 20 m make one hectare; a single
    // division in double gives the double nearest pixelzahl / 25.
    w.flaeche = w.pixelzahl / (5.0 * 5.0);
    w.ertrag = 0;
    w.regime = 0;
    w.kostengesamt = 0.0;
  }
}

}  // namespace talvenir
