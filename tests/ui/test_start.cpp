// Start-up and quit: the data loaded in order before the window shows, the
// gated controls closed, a failure ending the program before the window
// appears, and "Quit" and the close box ending the message loop alike.
#include <QtTest>

#include "fensterhilfen.h"

using namespace talvenir;

namespace {

bool fensterSichtbar() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<TForm1*>(w) != nullptr && w->isVisible()) return true;
  }
  return false;
}

TForm1* hauptfenster() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<TForm1*>(w)) return f;
  }
  return nullptr;
}

// Runs the program's message loop, doing `waehrenddessen` once the window
// is up; a loop that does not end within 10 s ends with code 99.
int laufen(Programmzustand& zustand, const std::function<void(TForm1&)>& waehrenddessen) {
  QTimer::singleShot(0, [&] {
    TForm1* f = hauptfenster();
    QVERIFY(f != nullptr && f->isVisible());
    waehrenddessen(*f);
  });
  QTimer waechter;
  waechter.setSingleShot(true);
  QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  waechter.start(10000);
  return programmAusfuehren(zustand, [](const std::string& text) { QFAIL(text.c_str()); });
}

}  // namespace

class TestStart : public QObject {
  Q_OBJECT

 private slots:
  // Everything is loaded and the controls of steps 3 to 6 are closed before
  // the window is first shown, although the form leaves them open.
  void datenGeladenVorDemZeigen() {
    Programmzustand zustand;
    zustand.deklarationen.simuliert = true;
    auto f = fensterAufbauen(zustand);
    const Deklarationen& d = zustand.deklarationen;
    QVERIFY(!f->isVisible());
    QCOMPARE(d.patches.size(), std::size_t{100001});
    QCOMPARE(d.anzahlwiesen, 348);
    QCOMPARE(d.wiesen.size(), std::size_t{348});
    // The matrices are sized from the meadow count, so the meadows came first.
    QCOMPARE(d.zielanteil.size(), std::size_t{348});
    QCOMPARE(d.transmission.size(), std::size_t{348});
    QCOMPARE(d.transmission[347].size(), std::size_t{348});
    QVERIFY(d.konnektivitaet.empty());
    // The meadow loader filled the table of the window that existed by then.
    QCOMPARE(f->StringGrid1->rowCount(), 348);
    QCOMPARE(f->StringGrid1->colCount(), 11);
    QCOMPARE(d.farben[1], TColor{0x808080});
    for (QWidget* w : {static_cast<QWidget*>(f->btnangebotberechnen), static_cast<QWidget*>(f->txtBudget),
                       static_cast<QWidget*>(f->btnzeigeFlaechen), static_cast<QWidget*>(f->txtPasses),
                       static_cast<QWidget*>(f->txtTime), static_cast<QWidget*>(f->btnSimulate),
                       static_cast<QWidget*>(f->cmbArt), static_cast<QWidget*>(f->Inzidenz)}) {
      QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }
    QVERIFY(!d.simuliert);
    QCOMPARE(d.simjahre, 20);
    QCOMPARE(d.durchlaeufe, 10);
    QCOMPARE(d.zoom, 1.0);
  }

  // An error in a start-up step ends the program with exit code 1 and a
  // clear report; the later steps do not run and the window never shows.
  void startfehler_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("bericht");
    QTest::newRow("out of memory") << 0 << "Talvenir could not start.\nOut of memory.";
    QTest::newRow("runtime error") << 1 << "Talvenir could not start.\nFile not found.";
  }

  void startfehler() {
    QFETCH(int, art);
    QFETCH(QString, bericht);
    Programmzustand zustand;
    QStringList schritte;
    std::vector<std::string> berichte;
    bool sichtbarBeimBericht = true;
    const int code = programmAusfuehren(
        zustand,
        [&](const std::string& text) {
          berichte.push_back(text);
          sichtbarBeimBericht = fensterSichtbar();
        },
        [&](TForm1& f) {
          f.patchesladen();
          schritte << "patches";
          if (art == 0) throw std::bad_alloc();
          throw EinAusgabeFehler(kDateiNichtGefunden, "File not found");
        });
    QCOMPARE(code, 1);
    QCOMPARE(schritte, QStringList{"patches"});
    QCOMPARE(berichte, std::vector<std::string>{bericht.toStdString()});
    QVERIFY(!sichtbarBeimBericht);
    QVERIFY(hauptfenster() == nullptr);
    QVERIFY(zustand.deklarationen.wiesen.empty());
  }

  // "Quit" ends the message loop in every state of the workflow, asking
  // nothing; closing the window does the same.
  void beenden_data() {
    QTest::addColumn<int>("zustand");
    QTest::addColumn<bool>("schliessen");
    QTest::newRow("Quit, Regime open") << int(Schaltzustand::RegimeOffen) << false;
    QTest::newRow("Quit, Simulated") << int(Schaltzustand::Simuliert) << false;
    QTest::newRow("close box, Regime open") << int(Schaltzustand::RegimeOffen) << true;
    QTest::newRow("close box, Meadows shown") << int(Schaltzustand::WiesenGezeigt) << true;
  }

  void beenden() {
    QFETCH(int, zustand);
    QFETCH(bool, schliessen);
    Programmzustand programm;
    test::Meldungsrekorder meldungen;
    const int code = laufen(programm, [&](TForm1& f) {
      f.meldungenSetzen(&meldungen);
      f.schaltzustandAnwenden(static_cast<Schaltzustand>(zustand));
      if (schliessen) {
        f.close();
      } else {
        QTest::mouseClick(f.Ende, Qt::LeftButton);
      }
    });
    QCOMPARE(code, 0);
    QVERIFY(meldungen.eintraege.empty());
    QVERIFY(hauptfenster() == nullptr);  // destroyed once the loop has ended
  }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
