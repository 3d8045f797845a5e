#include "ui/hauptfenster.h"

namespace talvenir {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral(
      "Talvenir - Compensation payments for the protection of Maculinea butterflies Version 01/06"));
  resize(1012, 754);
}

}  // namespace talvenir
