// One whole session as a user has it, through the program's own main loop and
// the compiled-in region: the window as first shown, a regime, costs, the
// payment for a budget of 1000, the promoted meadows, a simulation of 2 runs
// and 10 years, the incidence of one species at every zoom factor, another
// regime, and "Quit". After every step the gating, `simuliert`, the captions,
// the meadow table, the map and every message shown are checked.
#include <QLocale>
#include <QScrollArea>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "abnahme_benutzer.h"
#include "abnahme_fenster.h"
#include "fensterhilfen.h"
#include "ui/karten.h"

using namespace talvenir;
using namespace talvenir::test;

namespace {

using Texte = std::vector<std::string>;

const Texte kKeine;
const QString kEuro = QStringLiteral("\u20AC");

// Survival messages as the user must see them, from the mean occupied areas of
// the last simulated year.
Texte erwarteteUeberlebensmeldungen(double nausithous, double teleius) {
  const bool nausWeg = nausithous < 10.0, telWeg = teleius < 10.0;
  if (nausWeg && telWeg) {
    return {"Butterflies do not survive",
            "Increase budget and/or try a butterfly-friendly mowing regime (see Model - Ecological module - Results)"};
  }
  if (nausWeg) return {"M. nausithous does not survive"};
  if (telWeg) return {"M. teleius does not survive"};
  return {};
}

class Sitzung {
 public:
  Sitzung(TForm1& f, Deklarationen& d, Meldungsrekorder& m) : f_(f), d_(d), m_(m) {}

  // Every step, each checked before the next runs; stops at the first failure.
  bool ablaufen() {
    const std::vector<std::pair<const char*, void (Sitzung::*)()>> schritte = {
        {"window as first shown", &Sitzung::erstesBild},
        {"regime", &Sitzung::regimeWaehlen},
        {"costs", &Sitzung::kostenBerechnen},
        {"payment", &Sitzung::zahlungBerechnen},
        {"promoted meadows", &Sitzung::wiesenZeigen},
        {"simulation", &Sitzung::simulieren},
        {"species", &Sitzung::artWaehlen},
        {"incidence", &Sitzung::inzidenzZeigen},
        {"zoom", &Sitzung::zoomen},
        {"another regime", &Sitzung::anderesRegime},
    };
    for (const auto& [name, schritt] : schritte) {
      (this->*schritt)();
      if (QTest::currentTestFailed()) {
        qWarning("session failed in step: %s", name);
        return false;
      }
    }
    return true;
  }

  // "Quit" asks the main loop to end; the caller sees its exit code.
  void beenden() {
    klicken(f_.Ende);
    keineMeldung();
  }

 private:
  // Messages shown since the last look; an error box's text is marked.
  QStringList neueMeldungen() {
    QStringList neu;
    for (std::size_t i = gesehen_; i < m_.eintraege.size(); ++i) {
      const auto& e = m_.eintraege[i];
      neu << (e.fehler ? QStringLiteral("error box: ") : QString()) + QString::fromStdString(e.text);
    }
    gesehen_ = m_.eintraege.size();
    return neu;
  }

  void keineMeldung() { QCOMPARE(neueMeldungen(), QStringList{}); }

  void zustandIst(Schaltzustand z, bool simuliert) {
    QCOMPARE(d_.simuliert, simuliert);
    QVERIFY2(aktiv(f_) == muster(z, simuliert), zustandsname(z));
    const QStringList falsch = dauerzustandVerletzt(f_);
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(", ")));
  }

  QString zahl(const char* text) const { return QString::fromLatin1(text).replace('.', QLocale().decimalPoint()); }

  void erstesBild() {
    QVERIFY(QTest::qWaitForWindowExposed(&f_));
    QApplication::setActiveWindow(&f_);
    QVERIFY(QTest::qWaitForWindowActive(&f_));
    QCOMPARE(f_.windowTitle(),
             QStringLiteral("Talvenir - Compensation payments for the protection of Maculinea butterflies Version 01/06"));
    zustandIst(Schaltzustand::RegimeOffen, false);
    QCOMPARE(f_.txtBudget->text(), QStringLiteral("1000"));
    QCOMPARE(f_.txtPasses->text(), QStringLiteral("10"));
    QCOMPARE(f_.txtTime->text(), QStringLiteral("20"));
    const std::pair<Auswahlliste*, const char*> listen[] = {{f_.cmbGefJahre, "Mowing frequency"},
                                                            {f_.cmbgefWochen, "First cut"},
                                                            {f_.cmbGefMonate, "Second cut"},
                                                            {f_.cmbArt, "Which species?"}};
    for (const auto& [liste, prompt] : listen) {
      QCOMPARE(liste->itemIndex(), -1);
      QCOMPARE(liste->currentText(), QString::fromLatin1(prompt));
    }
    for (const QWidget* w : {static_cast<QWidget*>(f_.Label6), static_cast<QWidget*>(f_.Label10),
                             static_cast<QWidget*>(f_.Label11), static_cast<QWidget*>(f_.TrackBar1)}) {
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }
    QCOMPARE(f_.lblZoom->text(), QString());
    QCOMPARE(f_.Label1->text(), QStringLiteral("=> Payment per hectare"));
    QCOMPARE(f_.Image4->picture().size(), QSize(501, 301));
    QVERIFY(f_.Image2->picture().isNull() && f_.Image3->picture().isNull());
    // The region map: every meadow white.
    zellen_ = wiesenzellen(d_);
    QCOMPARE(kartenfarbenWeichenAb(f_.Image4->picture(), zellen_, 1, [](std::int32_t) { return kWeiss; }),
             QList<int>{});
    // The table: all 347 meadows, no costs yet, nothing promoted.
    QCOMPARE(f_.StringGrid1->rowCount(), 348);
    QCOMPARE(f_.StringGrid1->colCount(), 11);
    QCOMPARE(f_.StringGrid1->cell(10, 0), QStringLiteral("Cost (") + kEuro + ")");
    for (int r = 1; r <= 347; ++r) {
      QCOMPARE(f_.StringGrid1->cell(0, r), QString::number(r));
      QCOMPARE(f_.StringGrid1->cell(7, r), QStringLiteral("low"));
      QCOMPARE(f_.StringGrid1->cell(8, r), QStringLiteral("conventional"));
      QCOMPARE(f_.StringGrid1->cell(9, r), zahl("0.00"));
      QCOMPARE(f_.StringGrid1->cell(10, r), zahl("0.00"));
    }
    QCOMPARE(f_.Series1->count() + f_.Series2->count() + f_.Series3->count(), 0);
    keineMeldung();
  }

  // "Every year" and "Last week of May" with the mouse, "No second cut" with
  // the keyboard: each pick opens the regime again.
  void regimeWaehlen() {
    QVERIFY(waehlenMitMaus(f_.cmbGefJahre, 0));
    zustandIst(Schaltzustand::RegimeOffen, false);
    waehlenMitTasten(f_.cmbGefMonate, 0);
    zustandIst(Schaltzustand::RegimeOffen, false);
    QVERIFY(waehlenMitMaus(f_.cmbgefWochen, 1));
    zustandIst(Schaltzustand::RegimeOffen, false);
    QCOMPARE(f_.cmbGefJahre->currentText(), QStringLiteral("Every year"));
    QCOMPARE(f_.cmbGefMonate->currentText(), QStringLiteral("No second cut"));
    QCOMPARE(f_.cmbgefWochen->currentText(), QStringLiteral("Last week of May"));
    keineMeldung();
  }

  void kostenBerechnen() {
    klicken(f_.btnberechnekosten);
    zustandIst(Schaltzustand::KostenBereit, false);
    QCOMPARE(d_.mahdregime.jahre, 1);
    QCOMPARE(int(d_.mahdregime.zweitschnitt), 0);
    QCOMPARE(d_.mahdregime.woche, 0);
    // Meadow 1: 110.162 + 100 + 10 - 50 per ha on 1.16 ha.
    QCOMPARE(f_.StringGrid1->cell(3, 1), zahl("1.160"));
    QCOMPARE(f_.StringGrid1->cell(9, 1), zahl("170.16"));
    QCOMPARE(f_.StringGrid1->cell(10, 1), zahl("197.39"));
    // Every meadow has low yield; its cost lies between the cheapest size
    // class's entry and the dearest one's, each plus 100 and -50..+50.
    for (int r = 1; r <= 347; ++r) {
      const double c = d_.wiesen[static_cast<std::size_t>(r)].kostenproha;
      QVERIFY2(c >= 160.162 - 1e-9 && c <= 317.836 + 1e-9, qPrintable(QString::number(r)));
      QCOMPARE(f_.StringGrid1->cell(8, r), QStringLiteral("conventional"));  // flags wait for the payment
    }
    QCOMPARE(f_.Label1->text(), QStringLiteral("=> Payment per hectare"));
    keineMeldung();
  }

  void zahlungBerechnen() {
    tippen(f_.txtBudget, QStringLiteral("1000"));
    klicken(f_.btnangebotberechnen);
    zustandIst(Schaltzustand::ZahlungBereit, false);
    QCOMPARE(d_.budget, 1000);
    QCOMPARE(f_.Label1->text(), QStringLiteral("=> Payment per hectare = ") + kEuro + "164");
    QCOMPARE(f_.txtAngebot->text(), QStringLiteral("164"));
    QCOMPARE(d_.angebot, 164);
    QCOMPARE(f_.lblGesamtkosten->text(), QStringLiteral("Gesamtkosten sind: ") + zahl("203.36") + " " + kEuro);
    // Exactly one meadow costs less than 164 per ha: 1.24 ha of it are paid.
    int gefoerdert = 0;
    for (int r = 1; r <= 347; ++r) {
      const TWiese& w = d_.wiesen[static_cast<std::size_t>(r)];
      QCOMPARE(int(w.regime), w.kostenproha < 164.0 ? 1 : 0);
      if (w.regime == 1) {
        ++gefoerdert;
        QCOMPARE(f_.StringGrid1->cell(3, r), zahl("1.240"));
      }
    }
    QCOMPARE(gefoerdert, 1);
    QCOMPARE(tabelleWeichtAb(f_, d_), QList<int>{});
    keineMeldung();
  }

  TColor foerderfarbe(std::int32_t k) const {
    return d_.wiesen[static_cast<std::size_t>(k)].kostenproha < 164.0 ? kGefoerdert : kKonventionell;
  }

  void wiesenZeigen() {
    klicken(f_.btnzeigeFlaechen);
    zustandIst(Schaltzustand::WiesenGezeigt, false);
    QVERIFY(f_.Label10->isVisible() && f_.Label6->isVisible() && f_.TrackBar1->isVisible());
    QVERIFY(f_.Label11->isHidden());
    QCOMPARE(f_.lblZoom->text(), QString());
    QCOMPARE(f_.Image4->picture().size(), QSize(501, 301));
    QCOMPARE(kartenfarbenWeichenAb(f_.Image4->picture(), zellen_, 1, [this](std::int32_t k) { return foerderfarbe(k); }),
             QList<int>{});
    for (Bildfeld* legende : {f_.Image2, f_.Image3}) QCOMPARE(legende->picture().size(), QSize(80, 20));
    QCOMPARE(f_.Image2->picture().pixel(70, 10), qtFarbe(kKonventionell));
    QCOMPARE(f_.Image3->picture().pixel(10, 10), qtFarbe(kGefoerdert));
    QCOMPARE(f_.lblGesamtkosten->text(), QStringLiteral("Gesamtkosten sind: ") + zahl("203.36") + " " + kEuro);
    QCOMPARE(tabelleWeichtAb(f_, d_), QList<int>{});
    keineMeldung();
  }

  void simulieren() {
    tippen(f_.txtPasses, QStringLiteral("2"));
    tippen(f_.txtTime, QStringLiteral("10"));
    QElapsedTimer uhr;
    uhr.start();
    klicken(f_.btnSimulate);
    qInfo("simulation of 2 runs and 10 years: %lld ms", static_cast<long long>(uhr.elapsed()));
    zustandIst(Schaltzustand::Simuliert, true);
    QCOMPARE(d_.durchlaeufe, 2);
    QCOMPARE(d_.simjahre, 10);
    QCOMPARE(f_.ProgressBar1->value(), f_.ProgressBar1->maximum());
    // The chart: years 5..10 of every series, per cent of 794 ha.
    const std::pair<QLineSeries*, const std::array<double, kMaxJahre + 1>*> reihen[] = {
        {f_.Series1, &d_.flaechebesetztnaus}, {f_.Series2, &d_.flaechebesetzttel}, {f_.Series3, &d_.flaechebesetztbeide}};
    for (const auto& [reihe, flaeche] : reihen) {
      QCOMPARE(reihe->count(), 6);
      for (int y = 5; y <= 10; ++y) {
        const QPointF p = reihe->at(y - 5);
        const auto erwartet = static_cast<double>(static_cast<long double>((*flaeche)[static_cast<std::size_t>(y)]) /
                                                  794.0L * 100.0L);
        QVERIFY2(p.x() == y && p.y() == erwartet, qPrintable(reihe->name() + QString::number(y)));
      }
    }
    QCOMPARE(f_.Chart1->BottomAxis()->min(), 5.0);
    QCOMPARE(f_.Chart1->BottomAxis()->max(), 10.0);
    for (int k = 1; k <= 347; ++k) {
      const TWiese& w = d_.wiesen[static_cast<std::size_t>(k)];
      for (const double inzidenz : {w.inzidenznausithous, w.inzidenzteleius, w.inzidenzbeide}) {
        QVERIFY(inzidenz >= 0.0 && inzidenz <= 1.0);
      }
    }
    QStringList erwartet;
    for (const std::string& t : erwarteteUeberlebensmeldungen(d_.flaechebesetztnaus[10], d_.flaechebesetzttel[10])) {
      erwartet << QString::fromStdString(t);
    }
    qInfo("last year: M. nausithous %.4f ha, M. teleius %.4f ha", d_.flaechebesetztnaus[10], d_.flaechebesetzttel[10]);
    QCOMPARE(neueMeldungen(), erwartet);
    ergebnisse_ = {f_.Series1->points(), f_.Series2->points(), f_.Series3->points()};
  }

  // Choosing a species shows nothing by itself.
  void artWaehlen() {
    const QImage vorher = f_.Image4->picture();
    QVERIFY(waehlenMitMaus(f_.cmbArt, 1));
    QCOMPARE(f_.cmbArt->currentText(), QStringLiteral("M. teleius"));
    zustandIst(Schaltzustand::Simuliert, true);
    QVERIFY(f_.Image4->picture() == vorher);
    keineMeldung();
  }

  TColor inzidenzfarbeVon(std::int32_t k) const {
    const TWiese& w = d_.wiesen[static_cast<std::size_t>(k)];
    return inzidenzfarbe(w.inzidenzteleius, 164 > w.kostenproha);
  }

  void inzidenzZeigen() {
    klicken(f_.Inzidenz);
    zustandIst(Schaltzustand::Simuliert, true);
    for (const QWidget* w : {static_cast<QWidget*>(f_.Label10), static_cast<QWidget*>(f_.Label11),
                             static_cast<QWidget*>(f_.Label6), static_cast<QWidget*>(f_.TrackBar1)}) {
      QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
    QCOMPARE(f_.Image4->picture().size(), QSize(501, 301));
    QCOMPARE(kartenfarbenWeichenAb(f_.Image4->picture(), zellen_, 1,
                                   [this](std::int32_t k) { return inzidenzfarbeVon(k); }),
             QList<int>{});
    // Darkest first: conventional below the left caption, promoted below the right.
    for (int s = 0; s < 4; ++s) {
      QCOMPARE(f_.Image2->picture().pixel(10 + 20 * s, 10), qtFarbe(kInzidenzKonventionell[static_cast<std::size_t>(s)]));
      QCOMPARE(f_.Image3->picture().pixel(10 + 20 * s, 10), qtFarbe(kInzidenzGefoerdert[static_cast<std::size_t>(s)]));
    }
    QCOMPARE(tabelleWeichtAb(f_, d_), QList<int>{});
    keineMeldung();
  }

  // Right twice (2, 3), then left five times (2, 1, 2/3, 1/2, 1/3): every
  // factor is drawn, each key once as it moves and once as it is released.
  void zoomen() {
    struct Halt {
      Qt::Key taste;
      double zoom;
      const char* text;
      QSize groesse;
    };
    const Halt halte[] = {
        {Qt::Key_Right, 2.0, "Zoom = 2.00", {1001, 601}}, {Qt::Key_Right, 3.0, "Zoom = 3.00", {1501, 901}},
        {Qt::Key_Left, 2.0, "Zoom = 2.00", {1001, 601}},  {Qt::Key_Left, 1.0, "Zoom = 1.00", {501, 301}},
        {Qt::Key_Left, 2.0 / 3.0, "Zoom = 0.67", {334, 200}}, {Qt::Key_Left, 0.5, "Zoom = 0.50", {251, 151}},
        {Qt::Key_Left, 1.0 / 3.0, "Zoom = 0.33", {167, 100}},
    };
    for (const Halt& h : halte) {
      zoomTaste(f_.TrackBar1, h.taste);
      QCOMPARE(d_.zoom, h.zoom);
      QCOMPARE(f_.lblZoom->text(), zahl(h.text));
      QCOMPARE(f_.Image4->picture().size(), h.groesse);
      QCOMPARE(f_.Image4->size(), h.groesse);
      // The scroll box reaches the map's last pixel; its first 8 lie before the origin.
      QCOMPARE(f_.ScrollBox1->widget()->size(), h.groesse - QSize(8, 8));
      if (h.zoom >= 1.0) {
        QCOMPARE(kartenfarbenWeichenAb(f_.Image4->picture(), zellen_, static_cast<int>(h.zoom),
                                       [this](std::int32_t k) { return inzidenzfarbeVon(k); }),
                 QList<int>{});
      }
      zustandIst(Schaltzustand::Simuliert, true);
    }
    QCOMPARE(f_.TrackBar1->value(), -3);
    keineMeldung();
  }

  // A new first-cut week closes everything after step 2 at once; what the
  // earlier steps show stays on screen until they are run again.
  void anderesRegime() {
    const QImage karte = f_.Image4->picture();
    const QString zahlung = f_.Label1->text();
    QVERIFY(waehlenMitMaus(f_.cmbgefWochen, 2));
    QCOMPARE(f_.cmbgefWochen->currentText(), QStringLiteral("1st week of June"));
    zustandIst(Schaltzustand::RegimeOffen, false);
    QVERIFY(f_.TrackBar1->isVisible() && f_.TrackBar1->isEnabled());
    QVERIFY(f_.Image4->picture() == karte);
    QCOMPARE(f_.Label1->text(), zahlung);
    QCOMPARE((QList<QList<QPointF>>{f_.Series1->points(), f_.Series2->points(), f_.Series3->points()}), ergebnisse_);
    QCOMPARE(tabelleWeichtAb(f_, d_), QList<int>{});
    QCOMPARE(f_.StringGrid1->cell(9, 1), zahl("170.16"));
    keineMeldung();
  }

  TForm1& f_;
  Deklarationen& d_;
  Meldungsrekorder& m_;
  std::size_t gesehen_ = 0;
  std::vector<QPoint> zellen_;
  QList<QList<QPointF>> ergebnisse_;
};

}  // namespace

class TestAbnahmeSitzung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void ganzeSitzung() {
    Programmzustand programm;
    Meldungsrekorder meldungen;
    bool durchgelaufen = false;
    QTimer::singleShot(0, [&] {
      TForm1* f = hauptfenster();
      QVERIFY(f != nullptr && f->isVisible());
      f->meldungenSetzen(&meldungen);
      Sitzung sitzung(*f, programm.deklarationen, meldungen);
      if (!sitzung.ablaufen()) {
        QCoreApplication::exit(98);
        return;
      }
      durchgelaufen = true;
      sitzung.beenden();
    });
    // A session that hangs ends the loop instead of the whole test run.
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    waechter.start(15 * 60 * 1000);
    const int code = programmAusfuehren(programm, [](const std::string& text) { QFAIL(text.c_str()); });
    QVERIFY(durchgelaufen);
    QCOMPARE(code, 0);
    QVERIFY(hauptfenster() == nullptr);
  }
};

QTEST_MAIN(TestAbnahmeSitzung)
#include "test_abnahme_sitzung.moc"
