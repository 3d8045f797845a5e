#include "connectivity/konnektdaten.h"

namespace talvenir {

void konnektfuellen(TKonnektivitaet&, TKonnektivitaet&) {
  // The region's data set is not compiled in yet.
}

void konnektladen(Deklarationen& d) {
  groesseSetzen(d.zielanteil, d.anzahlwiesen, d.anzahlwiesen);
  groesseSetzen(d.transmission, d.anzahlwiesen, d.anzahlwiesen);
  konnektfuellen(d.zielanteil, d.transmission);
}

}  // namespace talvenir
