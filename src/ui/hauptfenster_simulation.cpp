// Step 5: the simulation driver and its charts.
#include "ui/hauptfenster.h"

namespace talvenir {

void TForm1::btnSimulateClick(QObject*) {
  // "Simulate": runs and years checked, simulation, chart, survival messages, Simulated (simulation task).
}

void TForm1::showoccupancy() {
  // The mean occupied area per year into Chart1 (simulation task).
}

void TForm1::btnOccupancyClick(QObject*) {
  // Does nothing: its button stays hidden and disabled (simulation task).
}

void TForm1::btnExtinctionClick(QObject*) {
  // The quasi-extinction curves into the hidden Chart2 (simulation task).
}

}  // namespace talvenir
