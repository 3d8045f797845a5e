/*
 * Runs the program from start to end: hauptprogramm seeds the shared state's random source,
 * creates the application and calls programmAusfuehren. programmAusfuehren builds the window
 * through fensterAufbauen (loaders first, then Regime open), shows it and runs the message loop. A
 * start-up error becomes a text through startfehlerText, is printed to stderr and shown in a box,
 * and the exit code is 1.
 */
#include "ui/programm.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <new>

namespace talvenir {

void datenLaden(TForm1& fenster) {
  fenster.patchesladen();
  fenster.PixelLaden();
  fenster.wiesenladen();
  fenster.kostenladen();
  fenster.konnektladen();
  fenster.zeigeregion();
}

std::unique_ptr<TForm1> fensterAufbauen(Programmzustand& zustand, const std::function<void(TForm1&)>& laden) {
  auto fenster = std::make_unique<TForm1>(zustand);
  laden(*fenster);
  fenster->schaltzustandAnwenden(Schaltzustand::RegimeOffen);
  return fenster;
}

std::string startfehlerText(const std::exception& fehler) {
  // A bad_alloc is reported as "Out of memory", any other error by its what() text.
  const std::string meldung = dynamic_cast<const std::bad_alloc*>(&fehler) != nullptr ? "Out of memory" : fehler.what();
  return "Talvenir could not start.\n" + fehlerBoxText(meldung);
}

int programmAusfuehren(Programmzustand& zustand, const std::function<void(const std::string&)>& startfehler,
                       const std::function<void(TForm1&)>& laden) {
  std::unique_ptr<TForm1> fenster;
  try {
    fenster = fensterAufbauen(zustand, laden);
  } catch (const std::exception& fehler) {
    startfehler(startfehlerText(fehler));
    return 1;
  }
  fenster->show();
  const int code = QApplication::exec();
  // The window is destroyed while the QApplication of hauptprogramm still exists.
  fenster.reset();
  return code;
}

int hauptprogramm(int argc, char** argv) {
  // The shared state exists with its start values before anything else runs.
  auto zustand = std::make_unique<Programmzustand>();
  zustand->zufall.setzen(PlattformZufall::uhrSaat());
  QApplication anwendung(argc, argv);
  return programmAusfuehren(*zustand, [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  });
}

}  // namespace talvenir
