// The connectivity computation behind the hidden button "2. Konnektivität berechnen".
#include "ui/hauptfenster.h"

namespace talvenir {

void TForm1::Button2Click(QObject*) { konnektivitaetberechnen(); }

void TForm1::konnektivitaetberechnen() {
  // Calls the core's konnektivitaetberechnen(Deklarationen&, "konnekt.txt") once it exists (connectivity task).
}

}  // namespace talvenir
