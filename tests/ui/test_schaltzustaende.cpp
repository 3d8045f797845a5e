// The workflow gating and the regime lists: the five states, their order of
// switching, every list change sending the workflow back to Regime open, and
// reading the regime with its missing-choice messages and focus.
#include <QAbstractItemView>
#include <QtTest>

#include "fensterhilfen.h"

using namespace talvenir;
using talvenir::test::aktiv;
using talvenir::test::gesperrte;
using talvenir::test::Testfenster;
using talvenir::test::zustandsname;

namespace {

constexpr Schaltzustand kAlle[] = {Schaltzustand::RegimeOffen, Schaltzustand::KostenBereit,
                                   Schaltzustand::ZahlungBereit, Schaltzustand::WiesenGezeigt,
                                   Schaltzustand::Simuliert};

// Puts the window into a state the way the later steps will: their work,
// then the gating.
void herstellen(Testfenster& f, Schaltzustand z) {
  if (z == Schaltzustand::WiesenGezeigt || z == Schaltzustand::Simuliert) {
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
  }
  f->schaltzustandAnwenden(z);
}

// Picks an item of a list with the keyboard, as a user does.
void waehlen(Auswahlliste* liste, int index) {
  while (liste->itemIndex() < index) QTest::keyClick(liste, Qt::Key_Down);
  while (liste->itemIndex() > index) QTest::keyClick(liste, Qt::Key_Up);
}

// Records the order in which controls become enabled or disabled.
class Schaltprotokoll : public QObject {
 public:
  QStringList folge;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::EnabledChange) folge << ziel->objectName();
    return false;
  }
};

void hiddenUndGesperrtFuerImmer(TForm1& f) {
  for (QWidget* w : std::initializer_list<QWidget*>{f.Button2, f.btnOccupancy, f.btnExtinction, f.txtAngebot,
                                                    f.lblGesamtkosten, f.Chart2}) {
    QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{f.Button2, f.btnOccupancy, f.btnExtinction, f.txtAngebot,
                                                    f.lblGesamtkosten, f.btnDateienLaden, f.btnKostenladen,
                                                    f.btnkonnektladen}) {
    QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{f.cmbGefJahre, f.cmbGefMonate, f.cmbgefWochen,
                                                    f.btnberechnekosten, f.Ende, f.StringGrid1}) {
    QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
  }
}

}  // namespace

class TestSchaltzustaende : public QObject {
  Q_OBJECT

 private slots:
  void zustaendeSchalten_data() {
    QTest::addColumn<Schaltzustand>("zustand");
    QTest::addColumn<bool>("simuliertVorher");
    QTest::addColumn<QList<bool>>("erwartet");
    QTest::addColumn<bool>("simuliertNachher");
    const QList<bool> alleAus(8, false), alleAn(8, true);
    for (const bool vorher : {false, true}) {
      const QByteArray v = vorher ? " after a simulation" : "";
      QTest::newRow("Regime open" + v) << Schaltzustand::RegimeOffen << vorher << alleAus << false;
      QTest::newRow("Costs ready" + v) << Schaltzustand::KostenBereit << vorher
                                       << QList<bool>{true, true, false, false, false, false, false, false} << false;
      QTest::newRow("Payment ready" + v) << Schaltzustand::ZahlungBereit << vorher
                                         << QList<bool>{true, true, true, false, false, false, false, false} << false;
      QTest::newRow("Meadows shown" + v) << Schaltzustand::WiesenGezeigt << vorher
                                         << QList<bool>{true, true, true, true, true, true, vorher, vorher} << vorher;
      QTest::newRow("Simulated" + v) << Schaltzustand::Simuliert << vorher << alleAn << true;
    }
  }

  void zustaendeSchalten() {
    QFETCH(Schaltzustand, zustand);
    QFETCH(bool, simuliertVorher);
    QFETCH(QList<bool>, erwartet);
    QFETCH(bool, simuliertNachher);
    // From every state before, the result is the same.
    for (const Schaltzustand vorher : kAlle) {
      Testfenster f;
      herstellen(f, vorher);
      f.d().simuliert = simuliertVorher;
      f->schaltzustandAnwenden(zustand);
      QVERIFY2(aktiv(*f) == erwartet, zustandsname(vorher));
      QCOMPARE(f.d().simuliert, simuliertNachher);
      hiddenUndGesperrtFuerImmer(*f);
    }
  }

  // The eight controls switch one after another in the gating order.
  void schaltreihenfolge() {
    Testfenster f;
    Schaltprotokoll protokoll;
    for (QWidget* w : gesperrte(*f)) w->installEventFilter(&protokoll);
    const QStringList ordnung = {"btnangebotberechnen", "txtBudget", "btnzeigeFlaechen", "txtPasses",
                                 "txtTime",             "btnSimulate", "cmbArt",         "Inzidenz"};
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    QCOMPARE(protokoll.folge, ordnung);
    protokoll.folge.clear();
    f->schaltzustandAnwenden(Schaltzustand::RegimeOffen);
    QCOMPARE(protokoll.folge, ordnung);
  }

  // Step 4 after a simulation keeps step 6 open; a new payment in between
  // closes it.
  void wiesenGezeigtFolgtSimuliert() {
    Testfenster f;
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    QVERIFY(f->cmbArt->isEnabled() && f->Inzidenz->isEnabled());
    QVERIFY(f.d().simuliert);
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    QVERIFY(!f->cmbArt->isEnabled() && !f->Inzidenz->isEnabled());
    QVERIFY(!f.d().simuliert);
  }

  // Every change of a regime list, by picking an item or by typing, switches
  // all eight gated controls off and clears simuliert, from every state; it
  // reads and changes nothing else.
  void listenwechselOeffnetDasRegime_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("tippen");
    for (const char* l : {"cmbGefJahre", "cmbGefMonate", "cmbgefWochen"}) {
      QTest::newRow(QByteArray(l) + " picked") << QString::fromLatin1(l) << false;
      QTest::newRow(QByteArray(l) + " typed") << QString::fromLatin1(l) << true;
    }
  }

  void listenwechselOeffnetDasRegime() {
    QFETCH(QString, liste);
    QFETCH(bool, tippen);
    for (const Schaltzustand vorher : kAlle) {
      Testfenster f;
      QVERIFY(f.zeigen());
      herstellen(f, vorher);
      f->Label1->setText(QStringLiteral("=> Payment per hectare = \u20AC166"));
      f->txtAngebot->setText(QStringLiteral("166"));
      auto* l = f->findChild<Auswahlliste*>(liste);
      l->setFocus();
      if (tippen) {
        QTest::keyClicks(l, QStringLiteral("x"));
      } else {
        QTest::keyClick(l, Qt::Key_Down);
      }
      QVERIFY2(aktiv(*f) == QList<bool>(8, false), zustandsname(vorher));
      QVERIFY(!f.d().simuliert);
      QCOMPARE(f->Label1->text(), QStringLiteral("=> Payment per hectare = \u20AC166"));
      QCOMPARE(f->txtAngebot->text(), QStringLiteral("166"));
      QVERIFY(f.meldungen.eintraege.empty());
    }
  }

  // Picking an item from the opened list with the mouse is a change too.
  void auswahlMitDerMaus() {
    Testfenster f;
    QVERIFY(f.zeigen());
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    Auswahlliste* l = f->cmbgefWochen;
    l->showPopup();
    QAbstractItemView* ansicht = l->view();
    QVERIFY(QTest::qWaitForWindowExposed(ansicht->window()));
    const QRect feld = ansicht->visualRect(l->model()->index(3, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, feld.center());
    QTRY_VERIFY(!ansicht->isVisible());
    QCOMPARE(l->itemIndex(), 3);
    QCOMPARE(l->currentText(), QStringLiteral("2nd week of June"));
    QCOMPARE(aktiv(*f), QList<bool>(8, false));
    QVERIFY(!f.d().simuliert);
  }

  // Changes the program makes to a list are no user changes: no handler runs.
  void programmAenderungenSindKeinWechsel() {
    Testfenster f;
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->cmbGefJahre->setCurrentIndex(2);
    f->cmbGefMonate->setEditText(QStringLiteral("anything"));
    QCOMPARE(aktiv(*f), QList<bool>(8, true));
    QVERIFY(f.d().simuliert);
  }

  // Typed text never becomes an item, even when confirmed with Return, and
  // the earlier pick no longer counts while the field shows something else.
  void getippterTextWirdKeinEintrag() {
    Testfenster f;
    QVERIFY(f.zeigen());
    Auswahlliste* l = f->cmbGefJahre;
    waehlen(l, 1);
    l->lineEdit()->selectAll();
    QTest::keyClicks(l, QStringLiteral("Every fourth year"));
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(l->count(), 3);
    QCOMPARE(l->currentText(), QStringLiteral("Every fourth year"));
    QCOMPARE(l->itemIndex(), -1);
  }

  void regimeLesen_data() {
    QTest::addColumn<int>("jahre");
    QTest::addColumn<int>("monate");
    QTest::addColumn<int>("wochen");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("erwJahre");
    QTest::addColumn<int>("erwZweitschnitt");
    QTest::addColumn<int>("erwWoche");
    // Missing choices: only the first list without one, in the order
    // frequency, second cut, first cut, is reported.
    QTest::newRow("nothing chosen") << -1 << -1 << -1 << "Please select year"
                                    << "cmbGefJahre" << 0 << 0 << 0;
    QTest::newRow("no frequency") << -1 << 2 << 5 << "Please select year"
                                  << "cmbGefJahre" << 0 << 0 << 0;
    QTest::newRow("frequency and first cut") << 0 << -1 << 4 << "Please select month"
                                             << "cmbGefMonate" << 0 << 0 << 0;
    QTest::newRow("frequency only") << 1 << -1 << -1 << "Please select month"
                                    << "cmbGefMonate" << 0 << 0 << 0;
    QTest::newRow("no first cut") << 2 << 3 << -1 << "Please select week"
                                  << "cmbgefWochen" << 0 << 0 << 0;
    // Complete choices, built by the three item tables.
    QTest::newRow("every year, no second cut, second last week of May")
        << 0 << 0 << 0 << "" << "" << 1 << 0 << -1;
    QTest::newRow("every second year, after 6 weeks, last week of May")
        << 1 << 2 << 1 << "" << "" << 2 << 2 << 0;
    QTest::newRow("every third year, after 8 weeks, 3rd week of August")
        << 2 << 3 << 13 << "" << "" << 3 << 3 << 12;
    QTest::newRow("every year, after 4 weeks, 1st week of July") << 0 << 1 << 6 << "" << "" << 1 << 1 << 5;
  }

  void regimeLesen() {
    QFETCH(int, jahre);
    QFETCH(int, monate);
    QFETCH(int, wochen);
    QFETCH(QString, meldung);
    QFETCH(QString, fokus);
    QFETCH(int, erwJahre);
    QFETCH(int, erwZweitschnitt);
    QFETCH(int, erwWoche);

    Testfenster f;
    QVERIFY(f.zeigen());
    waehlen(f->cmbGefJahre, jahre);
    waehlen(f->cmbGefMonate, monate);
    waehlen(f->cmbgefWochen, wochen);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->Ende->setFocus();

    const TMahdregime regime = mahdregimelesen(*f);
    QCOMPARE(regime.jahre, erwJahre);
    QCOMPARE(static_cast<int>(regime.zweitschnitt), erwZweitschnitt);
    QCOMPARE(regime.woche, erwWoche);
    if (meldung.isEmpty()) {
      // A complete choice leaves Regime open behind.
      QVERIFY(f.meldungen.eintraege.empty());
      QCOMPARE(aktiv(*f), QList<bool>(8, false));
      QVERIFY(!f.d().simuliert);
      QVERIFY(f->Ende->hasFocus());
    } else {
      // One message, the focus on its list, and the gating as it was.
      QCOMPARE(f.meldungen.texte(), std::vector<std::string>{meldung.toStdString()});
      QVERIFY(!f.meldungen.eintraege.front().fehler);
      QVERIFY(f->findChild<QWidget*>(fokus)->hasFocus());
      QCOMPARE(aktiv(*f), QList<bool>(8, true));
      QVERIFY(f.d().simuliert);
    }
  }

  // The focus moves after the message is closed, not before.
  void fokusNachDerMeldung() {
    Testfenster f;
    QVERIFY(f.zeigen());
    waehlen(f->cmbGefJahre, 0);
    f->Ende->setFocus();
    bool fokusBeimZeigen = true;
    f.meldungen.beimZeigen = [&](const auto&) { fokusBeimZeigen = f->cmbGefMonate->hasFocus(); };
    mahdregimelesen(*f);
    QVERIFY(!fokusBeimZeigen);
    QVERIFY(f->cmbGefMonate->hasFocus());
  }
};

QTEST_MAIN(TestSchaltzustaende)
#include "test_schaltzustaende.moc"
