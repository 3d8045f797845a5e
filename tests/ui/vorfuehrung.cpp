// Drives the program through one session as a user would, in the program's
// own main loop with the compiled-in data: a regime, costs, the payment for a
// budget, the promoted meadows, a simulation, the incidence of one species
// and the zoom through all its factors. The screenshot script and the
// memory check run it.
//
//   vorfuehrung [--laeufe N] [--jahre N] [--art 0|1|2] [--offen]
//
// Messages are printed instead of shown in boxes. Without --offen the session
// then chooses another regime and ends with "Quit". With --offen it prints
// "bereit <window id>" once the incidence map is drawn and keeps the window
// open until a line (or the end) arrives on standard input, then quits.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "abnahme_benutzer.h"
#include "abnahme_fenster.h"
#include "platform/zufall.h"
#include "ui/programm.h"

using namespace talvenir;
using namespace talvenir::test;

namespace {

class Ausgabe : public Meldungen {
 public:
  void nachricht(const std::string& text) override { std::printf("message: %s\n", text.c_str()); }
  void fehler(const std::string& text) override {
    std::printf("error box: %s\n", text.c_str());
    ++fehlerboxen;
  }
  int fehlerboxen = 0;
};

struct Vorgaben {
  QString laeufe = QStringLiteral("10");
  QString jahre = QStringLiteral("20");
  int art = 2;
  bool offen = false;
};

bool vorgabenLesen(int argc, char** argv, Vorgaben& v) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool mitWert = i + 1 < argc;
    if (a == "--offen") {
      v.offen = true;
    } else if (a == "--laeufe" && mitWert) {
      v.laeufe = QString::fromLocal8Bit(argv[++i]);
    } else if (a == "--jahre" && mitWert) {
      v.jahre = QString::fromLocal8Bit(argv[++i]);
    } else if (a == "--art" && mitWert) {
      v.art = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return v.art >= 0 && v.art <= 2;
}

// One step that could not be taken ends the session with a word.
bool schritt(bool gelungen, const char* was) {
  if (!gelungen) std::fprintf(stderr, "session step failed: %s\n", was);
  return gelungen;
}

// "Every third year", "Second cut after 4 weeks", "2nd week of July": a
// regime under which both species spread, with a budget of 100000.
bool sitzung(TForm1& f, const Vorgaben& v) {
  if (!schritt(QTest::qWaitForWindowExposed(&f), "window shown")) return false;
  // Without a window manager (a bare virtual display) the window may never
  // become the active one; every event below goes to its control directly.
  f.activateWindow();
  QApplication::setActiveWindow(&f);
  static_cast<void>(QTest::qWaitForWindowActive(&f, 1000));
  if (!schritt(waehlenMitMaus(f.cmbGefJahre, 2) && waehlenMitMaus(f.cmbGefMonate, 0) &&
                   waehlenMitMaus(f.cmbgefWochen, 7),
               "regime chosen")) {
    return false;
  }
  klicken(f.btnberechnekosten);
  tippen(f.txtBudget, QStringLiteral("100000"));
  klicken(f.btnangebotberechnen);
  klicken(f.btnzeigeFlaechen);
  tippen(f.txtPasses, v.laeufe);
  tippen(f.txtTime, v.jahre);
  klicken(f.btnSimulate);
  if (!schritt(f.Inzidenz->isEnabled(), "simulated")) return false;
  if (!schritt(waehlenMitMaus(f.cmbArt, v.art), "species chosen")) return false;
  klicken(f.Inzidenz);
  // Every factor once: 2, 3, 2, 1, 2/3, 1/2, 1/3, then back to 1.
  for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                              Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
    zoomTaste(f.TrackBar1, taste);
  }
  f.ScrollBox1->setFocus();  // no control shows a focus frame in the picture
  QApplication::processEvents();
  return schritt(f.TrackBar1->value() == 0 && aktiv(f) == muster(Schaltzustand::Simuliert, true), "incidence shown");
}

}  // namespace

int main(int argc, char** argv) {
  Vorgaben v;
  if (!vorgabenLesen(argc, argv, v)) {
    std::fprintf(stderr, "usage: %s [--laeufe N] [--jahre N] [--art 0|1|2] [--offen]\n", argv[0]);
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto zustand = std::make_unique<Programmzustand>();
  zustand->zufall.setzen(PlattformZufall::uhrSaat());
  QApplication anwendung(argc, argv);
  Ausgabe ausgabe;
  bool gelungen = false;
  QSocketNotifier* eingabe = nullptr;

  QTimer::singleShot(0, [&] {
    TForm1* f = hauptfenster();
    if (f == nullptr) {
      QCoreApplication::exit(1);
      return;
    }
    f->meldungenSetzen(&ausgabe);
    if (!sitzung(*f, v)) {
      QCoreApplication::exit(1);
      return;
    }
    gelungen = true;
    if (!v.offen) {
      if (!waehlenMitMaus(f->cmbgefWochen, 2)) gelungen = false;
      klicken(f->Ende);
      return;
    }
    // Whatever the last steps changed is painted before the picture is taken.
    QTest::qWait(500);
    std::printf("bereit %llu\n", static_cast<unsigned long long>(f->winId()));
    eingabe = new QSocketNotifier(0, QSocketNotifier::Read, f);
    QObject::connect(eingabe, &QSocketNotifier::activated, f, [f, eingabe] {
      eingabe->setEnabled(false);
      klicken(f->Ende);
    });
  });

  const int code = programmAusfuehren(*zustand, [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
  });
  if (code != 0) return code;
  return gelungen && ausgabe.fehlerboxen == 0 ? 0 : 1;
}
