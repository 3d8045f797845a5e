// The handlers of steps 2 and 3: costs and the compensation payment.
#include "economics/kostendaten.h"
#include "ui/hauptfenster.h"

namespace talvenir {

void TForm1::kostenladen() { kostenfuellen(zustand_.deklarationen.kostentabelle); }

void TForm1::kostenberechnen(std::int32_t) {
  // The cost of the chosen regime on every meadow (costs and payment task).
}

void TForm1::btnberechnekostenClick(QObject*) {
  // "2. Calculate costs": kostenberechnen(50) (costs and payment task).
}

void TForm1::btnangebotberechnenClick(QObject*) {
  // "3b. Calculate compensation payment": budget, payment search, captions, Payment ready (costs and payment task).
}

void TForm1::txtAngebotChange(QObject*) {
  // The payment edit changed: total payment and promoted flags (costs and payment task).
}

void TForm1::writekonfigClick(QObject*) {
  // The budget sweep appended to "konfigs.txt" (costs and payment task).
}

}  // namespace talvenir
