#include <QApplication>

#include "ui/hauptfenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  talvenir::TForm1 fenster;
  fenster.show();
  return app.exec();
}
