// The maps: region, promoted meadows and incidence, their legends and zoom.
#include "ui/hauptfenster.h"

namespace talvenir {

void TForm1::zeigeregion() {
  // The region map at start-up, meadows white (maps task).
}

void TForm1::btnzeigeFlaechenClick(QObject*) {
  // "4. Show promoted meadows": flags from the payment, map, legends, Meadows shown (maps task).
}

void TForm1::Image4MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // Releasing a mouse button over the map changes nothing (maps task).
}

void inzidenzanzeigen(TForm1&) {
  // The incidence map of the chosen species with its legends (maps task).
}

std::uint8_t artwahl(TForm1&) {
  // The species index from cmbArt (maps task).
  return 0;
}

void TForm1::InzidenzClick(QObject*) {
  // "Show incidence": inzidenzanzeigen (maps task).
}

void TForm1::TrackBar1Change(QObject*) {
  // The zoom factor from the slider, lblZoom, and the incidence map redrawn (maps task).
}

}  // namespace talvenir
