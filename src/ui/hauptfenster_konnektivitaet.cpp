// The connectivity computation behind the hidden button "2. Konnektivität berechnen".
#include "connectivity/konnektivitaet.h"
#include "ui/hauptfenster.h"

namespace talvenir {

void TForm1::Button2Click(QObject*) { konnektivitaetberechnen(); }

// Its errors (a floating-point fault, a file error) end it at the handler's
// edge and reach the error box; the matrices then stay as they were.
void TForm1::konnektivitaetberechnen() { talvenir::konnektivitaetberechnen(zustand_.deklarationen, "konnekt.txt"); }

}  // namespace talvenir
