// "Simulate" through the window: the checks of runs and years with their
// corrections, messages and focus; text that is no number; the occupancy
// chart and its arithmetic; the survival messages and the gating after them;
// the progress bar while the simulation holds the window; a state the model
// refuses; and the hidden quasi-extinction chart.
#include <QLocale>
#include <QRegion>
#include <QSet>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "fensterhilfen.h"
#include "model/ecolmodel.h"

using namespace talvenir;
using talvenir::test::aktiv;
using talvenir::test::Testfenster;
using talvenir::test::wiesenSetzen;

namespace {

constexpr std::uint32_t kSaat = 13579;  // the platform generator as a cost calculation leaves it

const std::string kNausithousWeg = "M. nausithous does not survive";
const std::string kTeleiusWeg = "M. teleius does not survive";
const std::string kBeideWeg = "Butterflies do not survive";
const std::string kRat =
    "Increase budget and/or try a butterfly-friendly mowing regime (see Model - Ecological module - Results)";
const std::string kLaeufeMeldung = "Number must be between 2 and 100";
const std::string kJahreMeldung = "Number must be between 10 and 100";

// Small landscapes whose outcome is known for the seed above. Every meadow is
// promoted; emigrants spread evenly over the other meadows and survive a
// transfer with 0.5.
struct Region {
  std::vector<int> zellen;
  TMahdregime regime;
};
// The two cuts leave the flowers of weeks 1..8 to no egg: every run dies out
// in year 2, whatever the draws.
const Region kAussterben = {{40, 25, 4}, {1, 1, 5}};
// Every third year, no second cut, first cut in the 1st week of August: both
// species hold all 74.12 ha in year 10 of every run.
const Region kUeberleben = {{753, 600, 500}, {3, 0, 10}};
// Every third year, cut after 4 weeks, 2nd week of July: with 3 runs of 10
// years M. nausithous holds 48 ha and M. teleius 8 ha in year 10.
const Region kTeleiusStirbt = {{600, 600}, {3, 1, 6}};

void regionSetzen(Deklarationen& d, const Region& r) {
  std::vector<TWiese> wiesen(r.zellen.size());
  for (std::size_t k = 0; k < wiesen.size(); ++k) {
    wiesen[k].nr = static_cast<std::int32_t>(k + 1);
    wiesen[k].pixelzahl = r.zellen[k];
    wiesen[k].flaeche = static_cast<double>(static_cast<long double>(r.zellen[k]) / 25.0L);
    wiesen[k].regime = 1;
  }
  wiesenSetzen(d, wiesen);
  const int n = d.anzahlwiesen;
  groesseSetzen(d.zielanteil, n, n);
  groesseSetzen(d.transmission, n, n);
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j < n; ++j) {
      if (i == j) continue;
      d.zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1.0f / static_cast<float>(n - 2);
      d.transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0.5f;
    }
  }
  d.mahdregime = r.regime;
}

// A window over a small landscape in the state where "Simulate" first opens:
// Meadows shown, no simulation yet.
struct Simulationsfenster : Testfenster {
  explicit Simulationsfenster(const Region& r) : Testfenster(false) {
    regionSetzen(d(), r);
    zustand->zufall.setzen(kSaat);
    fenster->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    fenster->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
  }

  // The user types both numbers and clicks "Simulate".
  void simulieren(const QString& laeufe, const QString& jahre) {
    fenster->txtPasses->setText(laeufe);
    fenster->txtTime->setText(jahre);
    QTest::mouseClick(fenster->btnSimulate, Qt::LeftButton);
  }
};

const QList<bool> kWiesenGezeigt = {true, true, true, true, true, true, false, false};
const QList<bool> kSimuliert(8, true);

// Per cent of 794 ha, formed as the chart must form it.
double prozent(double flaeche) { return static_cast<double>(static_cast<long double>(flaeche) / 794.0L * 100.0L); }

QList<QPointF> erwartetePunkte(const std::array<double, kMaxJahre + 1>& flaeche, int jahre) {
  QList<QPointF> p;
  for (int y = 5; y <= jahre; ++y) p << QPointF(y, prozent(flaeche[static_cast<std::size_t>(y)]));
  return p;
}

QList<QList<QPointF>> diagramm1(TForm1& f) { return {f.Series1->points(), f.Series2->points(), f.Series3->points()}; }

std::vector<std::string> mit(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Remembers the values the progress bar shows each time it is painted, and
// runs `beimMalen` after each paint.
class Malprotokoll : public QObject {
 public:
  explicit Malprotokoll(QProgressBar* balken) : balken_(balken) { balken->installEventFilter(this); }
  QList<int> werte;
  std::function<void()> beimMalen;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ziel == balken_ && ereignis->type() == QEvent::Paint) {
      werte << balken_->value();
      if (beimMalen) beimMalen();
    }
    return false;
  }

 private:
  QProgressBar* balken_;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<talvenir::test::Meldungsrekorder::Eintrag>)

class TestSimulation : public QObject {
  Q_OBJECT

 private slots:
  // The charts are built in the locale of the moment; their numbers in other
  // locales are the controls' tests' subject.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // Runs and years out of range are corrected after their message and the
  // simulation goes on with the corrected value; the edit shows the typed
  // text while its message is open.
  void laeufeUndJahre_data() {
    QTest::addColumn<QString>("laeufe");
    QTest::addColumn<QString>("jahre");
    QTest::addColumn<std::vector<std::string>>("meldungen");
    QTest::addColumn<QStringList>("waehrendDerMeldung");  // "runs|years" as the edits show them
    QTest::addColumn<QString>("laeufeDanach");
    QTest::addColumn<QString>("jahreDanach");
    QTest::addColumn<int>("durchlaeufe");
    QTest::addColumn<int>("simjahre");
    QTest::addColumn<QString>("fokus");
    using V = std::vector<std::string>;
    for (const char* t : {"1", "0", "-3"}) {
      QTest::newRow((QByteArray("runs ") + t).constData())
          << t << "10" << V{kLaeufeMeldung} << QStringList{QString(t) + "|10"} << "2" << "10" << 2 << 10
          << "txtPasses";
    }
    QTest::newRow("runs 101") << "101" << "10" << V{kLaeufeMeldung} << QStringList{"101|10"} << "100" << "10" << 100
                              << 10 << "txtPasses";
    QTest::newRow("runs 2") << "2" << "10" << V{} << QStringList{} << "2" << "10" << 2 << 10 << "btnSimulate";
    QTest::newRow("runs 100") << "100" << "10" << V{} << QStringList{} << "100" << "10" << 100 << 10
                              << "btnSimulate";
    QTest::newRow("runs with blanks and sign") << " +3" << "10" << V{} << QStringList{} << " +3" << "10" << 3 << 10
                                               << "btnSimulate";
    QTest::newRow("years 9") << "2" << "9" << V{kJahreMeldung} << QStringList{"2|9"} << "2" << "10" << 2 << 10
                             << "txtTime";
    for (const char* t : {"10", "11", "12"}) {
      QTest::newRow((QByteArray("years ") + t).constData())
          << "2" << t << V{} << QStringList{} << "2" << t << 2 << QByteArray(t).toInt() << "btnSimulate";
    }
    QTest::newRow("years 250") << "2" << "250" << V{kJahreMeldung} << QStringList{"2|250"} << "2" << "100" << 2
                               << 100 << "txtTime";
    QTest::newRow("both out of range") << "0" << "250" << V{kLaeufeMeldung, kJahreMeldung}
                                       << QStringList{"0|250", "2|250"} << "2" << "100" << 2 << 100 << "txtTime";
  }

  void laeufeUndJahre() {
    QFETCH(QString, laeufe);
    QFETCH(QString, jahre);
    QFETCH(std::vector<std::string>, meldungen);
    QFETCH(QStringList, waehrendDerMeldung);
    QFETCH(QString, laeufeDanach);
    QFETCH(QString, jahreDanach);
    QFETCH(int, durchlaeufe);
    QFETCH(int, simjahre);
    QFETCH(QString, fokus);

    Simulationsfenster f(kAussterben);
    QVERIFY(f.zeigen());
    QStringList gesehen;
    f.meldungen.beimZeigen = [&](const auto&) { gesehen << f->txtPasses->text() + "|" + f->txtTime->text(); };
    f.simulieren(laeufe, jahre);

    // Every run dies out, so the survival messages follow the range messages.
    QCOMPARE(f.meldungen.texte(), mit(meldungen, {kBeideWeg, kRat}));
    QCOMPARE(gesehen.mid(0, waehrendDerMeldung.size()), waehrendDerMeldung);
    QCOMPARE(f->txtPasses->text(), laeufeDanach);
    QCOMPARE(f->txtTime->text(), jahreDanach);
    QCOMPARE(f.d().durchlaeufe, durchlaeufe);
    QCOMPARE(f.d().simjahre, simjahre);
    // The simulation ran with the corrected numbers: one step per run of
    // either species, and a point per year from year 5.
    QCOMPARE(f->ProgressBar1->maximum(), 2 * durchlaeufe + 1);
    QCOMPARE(f->ProgressBar1->value(), 2 * durchlaeufe + 1);
    QCOMPARE(f->Series1->count(), simjahre - 4);
    QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    QCOMPARE(aktiv(*f), kSimuliert);
    QVERIFY(f.d().simuliert);
  }

  // Text that is no whole number ends the click in the error box: no
  // simulation, and the results, the chart, the bar, the gating and
  // `simuliert` stay as they were. A failing years edit comes after the runs
  // have taken (and corrected) their value.
  void keineGanzzahl_data() {
    QTest::addColumn<QString>("laeufe");
    QTest::addColumn<QString>("jahre");
    QTest::addColumn<std::vector<test::Meldungsrekorder::Eintrag>>("meldungen");
    QTest::addColumn<QString>("laeufeDanach");
    QTest::addColumn<int>("durchlaeufe");
    using E = std::vector<test::Meldungsrekorder::Eintrag>;
    QTest::newRow("runs abc") << "abc" << "20" << E{{true, "'abc' is not a valid integer value."}} << "abc" << 3;
    QTest::newRow("runs empty") << "" << "20" << E{{true, "'' is not a valid integer value."}} << "" << 3;
    QTest::newRow("runs 2.5") << "2.5" << "20" << E{{true, "'2.5' is not a valid integer value."}} << "2.5" << 3;
    QTest::newRow("years abc") << "5" << "abc" << E{{true, "'abc' is not a valid integer value."}} << "5" << 5;
    QTest::newRow("runs 101, years empty")
        << "101" << "" << E{{false, kLaeufeMeldung}, {true, "'' is not a valid integer value."}} << "100" << 100;
  }

  void keineGanzzahl() {
    QFETCH(QString, laeufe);
    QFETCH(QString, jahre);
    QFETCH(std::vector<test::Meldungsrekorder::Eintrag>, meldungen);
    QFETCH(QString, laeufeDanach);
    QFETCH(int, durchlaeufe);

    // An earlier simulation, then a new payment and its map: the chart keeps
    // the old points, step 6 is closed.
    Simulationsfenster f(kUeberleben);
    f.simulieren("3", "10");
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    f.meldungen.eintraege.clear();
    const auto punkte = diagramm1(*f);
    const auto flaechen = f.d().flaechebesetztnaus;
    const std::uint64_t ziehungen = f.zustand->zufall.ziehungen;

    f.simulieren(laeufe, jahre);

    QCOMPARE(f.meldungen.eintraege, meldungen);
    QCOMPARE(f->txtPasses->text(), laeufeDanach);
    QCOMPARE(f->txtTime->text(), jahre);
    QCOMPARE(f.d().durchlaeufe, durchlaeufe);
    QCOMPARE(f.d().simjahre, 10);
    QCOMPARE(f.zustand->zufall.ziehungen, ziehungen);
    QVERIFY(f.d().flaechebesetztnaus == flaechen);
    QCOMPARE(diagramm1(*f), punkte);
    QCOMPARE(f->ProgressBar1->maximum(), 7);
    QCOMPARE(f->ProgressBar1->value(), 7);
    QCOMPARE(aktiv(*f), kWiesenGezeigt);
    QVERIFY(!f.d().simuliert);
  }

  // The chart's numbers: per cent of 794 ha, divided first and then
  // multiplied in extended precision (0.2 ha and 10 ha come out one unit in
  // the last place above and below what double arithmetic gives). Years 1..4
  // and years after `simjahre` are not plotted.
  void belegungsdiagramm() {
    Testfenster f(false);
    Deklarationen& d = f.d();
    d.flaechebesetztnaus.fill(700.0);
    d.flaechebesetzttel.fill(700.0);
    d.flaechebesetztbeide.fill(700.0);
    const std::array<std::array<double, 3>, 6> jahr5bis10 = {{
        {397.0, 0.2, 10.0},
        {794.44, 397.0, 0.0},
        {0.2, 10.0, 794.0},
        {0.0, 794.44, 397.0},
        {10.0, 0.0, 0.2},
        {794.0, 700.0, 794.44},
    }};
    for (std::size_t k = 0; k < jahr5bis10.size(); ++k) {
      d.flaechebesetztnaus[5 + k] = jahr5bis10[k][0];
      d.flaechebesetzttel[5 + k] = jahr5bis10[k][1];
      d.flaechebesetztbeide[5 + k] = jahr5bis10[k][2];
    }
    d.simjahre = 10;
    f->Chart1->BottomAxis()->setRange(5, 60);  // as a longer simulation left it
    f->Series2->append(30, 40);

    f->showoccupancy();

    const double p397 = 50.0, p79444 = 0x1.9038bedf1d049p+6, p02 = 0x1.9cb1f98d3819dp-6,
                 p10 = 0x1.426b0af653d42p+0, p794 = 100.0, p700 = 0x1.60a513fd6bb01p+6;
    QCOMPARE(p79444, 100.05541561712847);  // above the axis' 100
    const QList<QPointF> naus = {{5, p397}, {6, p79444}, {7, p02}, {8, 0}, {9, p10}, {10, p794}};
    const QList<QPointF> tel = {{5, p02}, {6, p397}, {7, p10}, {8, p79444}, {9, 0}, {10, p700}};
    const QList<QPointF> beide = {{5, p10}, {6, 0}, {7, p794}, {8, p397}, {9, p02}, {10, p79444}};
    // Exact comparison: QCOMPARE on points would allow a relative error.
    const auto gleich = [](const QList<QPointF>& a, const QList<QPointF>& b) {
      if (a.size() != b.size()) return false;
      for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].x() != b[i].x() || a[i].y() != b[i].y()) return false;
      }
      return true;
    };
    QVERIFY(gleich(f->Series1->points(), naus));
    QVERIFY(gleich(f->Series2->points(), tel));
    QVERIFY(gleich(f->Series3->points(), beide));
    QCOMPARE(f->Chart1->BottomAxis()->min(), 5.0);
    QCOMPARE(f->Chart1->BottomAxis()->max(), 10.0);
    QCOMPARE(f->Chart1->LeftAxis()->min(), 0.0);
    QCOMPARE(f->Chart1->LeftAxis()->max(), 100.0);
    QVERIFY(f->Series1->color() == QColor(255, 0, 0) && f->Series2->color() == QColor(0, 128, 0) &&
            f->Series3->color() == QColor(255, 255, 0));
  }

  // Each simulation replaces every point: 10 years after 50 leave the points
  // of years 5..10 only, although the results of years 11..50 remain.
  void kuerzereNachLaengererSimulation() {
    Simulationsfenster f(kUeberleben);
    f.simulieren("2", "50");
    QCOMPARE(f->Series1->count(), 46);
    QCOMPARE(f->Chart1->BottomAxis()->max(), 50.0);
    f.simulieren("2", "10");
    QCOMPARE(f->Series1->points(), erwartetePunkte(f.d().flaechebesetztnaus, 10));
    QCOMPARE(f->Series2->points(), erwartetePunkte(f.d().flaechebesetzttel, 10));
    QCOMPARE(f->Series3->points(), erwartetePunkte(f.d().flaechebesetztbeide, 10));
    QCOMPARE(f->Series1->at(0).x(), 5.0);
    QCOMPARE(f->Chart1->BottomAxis()->min(), 5.0);
    QCOMPARE(f->Chart1->BottomAxis()->max(), 10.0);
    QVERIFY(f.d().flaechebesetztnaus[50] > 0.0);  // left from the longer simulation, not plotted
  }

  // The window runs the model on its own state: the runs and years it read,
  // the platform generator where the last cost calculation or simulation left
  // it. Two clicks give what two calls of the model give on a twin landscape.
  void gleichWieDasModell() {
    Simulationsfenster f({{753, 600, 500}, {3, 1, 6}});
    auto zwilling = std::make_unique<Programmzustand>();
    regionSetzen(zwilling->deklarationen, {{753, 600, 500}, {3, 1, 6}});
    zwilling->zufall.setzen(kSaat);
    StillerFortschritt balken;
    for (const int jahre : {20, 10}) {
      f.simulieren("3", QString::number(jahre));
      Deklarationen& z = zwilling->deklarationen;
      z.durchlaeufe = 3;
      z.simjahre = jahre;
      talvenir::simulieren(z, zwilling->modell, zwilling->ecol, zwilling->zufall, balken);
      const Deklarationen& d = f.d();
      QVERIFY(d.flaechebesetztnaus == z.flaechebesetztnaus);
      QVERIFY(d.flaechebesetzttel == z.flaechebesetzttel);
      QVERIFY(d.flaechebesetztbeide == z.flaechebesetztbeide);
      QVERIFY(d.extinktionflaechenaus == z.extinktionflaechenaus);
      QVERIFY(d.extinktionflaechetel == z.extinktionflaechetel);
      QVERIFY(d.extinktionflaechebeide == z.extinktionflaechebeide);
      for (std::size_t i = 1; i < d.wiesen.size(); ++i) {
        QCOMPARE(d.wiesen[i].inzidenznausithous, z.wiesen[i].inzidenznausithous);
        QCOMPARE(d.wiesen[i].inzidenzteleius, z.wiesen[i].inzidenzteleius);
        QCOMPARE(d.wiesen[i].inzidenzbeide, z.wiesen[i].inzidenzbeide);
      }
      QCOMPARE(f.zustand->zufall.ziehungen, zwilling->zufall.ziehungen);
    }
  }

  // The messages from the two areas of the last year, against 10 ha with
  // "below" strictly less.
  void ueberlebensmeldungen_data() {
    QTest::addColumn<double>("nausithous");
    QTest::addColumn<double>("teleius");
    QTest::addColumn<std::vector<std::string>>("meldungen");
    using V = std::vector<std::string>;
    const double knappDrunter = std::nextafter(10.0, 0.0);
    QTest::newRow("9.99 and 10.0") << 9.99 << 10.0 << V{kNausithousWeg};
    QTest::newRow("both 10.0") << 10.0 << 10.0 << V{};
    QTest::newRow("10.0 and 9.99") << 10.0 << 9.99 << V{kTeleiusWeg};
    QTest::newRow("both 9.99") << 9.99 << 9.99 << V{kBeideWeg, kRat};
    QTest::newRow("just below 10 and far above") << knappDrunter << 794.44 << V{kNausithousWeg};
    QTest::newRow("far above and just below 10") << 794.44 << knappDrunter << V{kTeleiusWeg};
    QTest::newRow("both none") << 0.0 << 0.0 << V{kBeideWeg, kRat};
    QTest::newRow("both far above") << 74.12 << 74.12 << V{};
  }

  void ueberlebensmeldungen() {
    QFETCH(double, nausithous);
    QFETCH(double, teleius);
    QFETCH(std::vector<std::string>, meldungen);
    test::Meldungsrekorder rekorder;
    talvenir::ueberlebensmeldungen(rekorder, nausithous, teleius);
    QCOMPARE(rekorder.texte(), meldungen);
    for (const auto& e : rekorder.eintraege) QVERIFY(!e.fehler);
  }

  // Through the click: the messages come from year `simjahre` (results of
  // an earlier, longer simulation after it say the opposite), after the
  // chart is drawn and `simuliert` set, and the gating opens step 6 only
  // once the last message is closed.
  void meldungenNachDerSimulation_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("spaeter");  // results of years 11..100 before the click
    QTest::addColumn<std::vector<std::string>>("meldungen");
    using V = std::vector<std::string>;
    QTest::newRow("both die out") << 0 << 500.0 << V{kBeideWeg, kRat};
    QTest::newRow("M. teleius dies out") << 1 << 500.0 << V{kTeleiusWeg};
    QTest::newRow("both survive") << 2 << 0.0 << V{};
  }

  void meldungenNachDerSimulation() {
    QFETCH(int, region);
    QFETCH(double, spaeter);
    QFETCH(std::vector<std::string>, meldungen);
    const Region* regionen[] = {&kAussterben, &kTeleiusStirbt, &kUeberleben};
    Simulationsfenster f(*regionen[region]);
    for (std::size_t y = 11; y <= kMaxJahre; ++y) {
      f.d().flaechebesetztnaus[y] = spaeter;
      f.d().flaechebesetzttel[y] = spaeter;
    }
    struct Moment {
      QList<bool> gesperrte;
      bool simuliert;
      int punkte;
    };
    std::vector<Moment> momente;
    f.meldungen.beimZeigen = [&](const auto&) {
      momente.push_back({aktiv(*f), f.d().simuliert, static_cast<int>(f->Series1->count())});
    };
    f.simulieren("3", "10");
    QCOMPARE(f.meldungen.texte(), meldungen);
    for (const Moment& m : momente) {
      QCOMPARE(m.gesperrte, kWiesenGezeigt);
      QVERIFY(m.simuliert);
      QCOMPARE(m.punkte, 6);
    }
    QCOMPARE(aktiv(*f), kSimuliert);
    QVERIFY(f.d().simuliert);
    // The simulation leaves the later years alone.
    QCOMPARE(f.d().flaechebesetztnaus[11], spaeter);
  }

  // While the simulation holds the window, the bar is painted at every step,
  // 1 to 2 x runs + 1, and nothing else the user does is handled: a key
  // typed meanwhile waits until the click has ended.
  void fortschrittWaehrendDerSimulation() {
    Simulationsfenster f(kUeberleben);
    QVERIFY(f.zeigen());
    f->txtPasses->setText(QStringLiteral("3"));
    f->txtTime->setText(QStringLiteral("10"));
    QCoreApplication::processEvents();  // nothing left to paint from before

    Malprotokoll protokoll(f->ProgressBar1);
    bool getippt = false;
    protokoll.beimMalen = [&] {
      if (getippt || f->ProgressBar1->value() != 3) return;
      getippt = true;
      QCoreApplication::postEvent(f->txtTime, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
      QCoreApplication::postEvent(f->txtTime, new QKeyEvent(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, "5"));
    };
    QTest::mouseClick(f->btnSimulate, Qt::LeftButton);
    const QList<int> waehrendDesKlicks = protokoll.werte;
    protokoll.beimMalen = nullptr;

    QVERIFY(getippt);
    QList<int> folge;
    for (const int w : waehrendDesKlicks) {
      if (w >= 1 && (folge.isEmpty() || folge.back() != w)) folge << w;
    }
    QCOMPARE(folge, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(f->txtTime->text(), QStringLiteral("10"));
    QCOMPARE(f.d().simjahre, 10);
    QCOMPARE(f->Series1->count(), 6);

    QCoreApplication::processEvents();
    QCOMPARE(f->txtTime->text(), QStringLiteral("105"));  // handled only now
  }

  // The window shows its true state while the simulation holds it: what a
  // closed message box covered (a box stands centred over the window) is
  // painted again after the last range message and before the first step of
  // the bar. The window cannot know on its own that a box lay there.
  void fensterVorDerSimulationGemalt() {
    Simulationsfenster f(kAussterben);
    QVERIFY(f.zeigen());
    QCoreApplication::processEvents();  // nothing left to paint from before
    QRect box(0, 0, 300, 120);
    box.moveCenter(f->rect().center());
    // Every control or view inside one that shows some of itself where the
    // box stood, not covered by its own children.
    QList<QWidget*> bedeckt;
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) continue;
      QRegion frei = w->visibleRegion();
      for (QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (k->isVisible() && !k->isWindow()) frei -= k->geometry();
      }
      frei.translate(w->mapTo(f.fenster.get(), QPoint(0, 0)));
      if (frei.intersects(box)) bedeckt << w;
    }
    QVERIFY(bedeckt.contains(f->StringGrid1->viewport()) && bedeckt.contains(f->Chart1->viewport()));

    struct Malzeuge : QObject {
      QSet<QObject*> gemalt;
      bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) gemalt.insert(ziel);
        return false;
      }
    } zeuge;
    for (QWidget* w : bedeckt) w->installEventFilter(&zeuge);
    // The box is open while a message is shown; what is painted later comes after it closed.
    f.meldungen.beimZeigen = [&](const auto&) { zeuge.gemalt.clear(); };
    bool gestartet = false;
    QSet<QObject*> vorDemErstenSchritt;
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, &zeuge, [&](int wert) {
      if (gestartet || wert < 1) return;
      gestartet = true;
      vorDemErstenSchritt = zeuge.gemalt;
    });

    f.simulieren("0", "5");
    QCOMPARE(f.meldungen.texte(), (std::vector<std::string>{kLaeufeMeldung, kJahreMeldung, kBeideWeg, kRat}));
    QVERIFY(gestartet);
    for (QWidget* w : bedeckt) {
      QVERIFY2(vorDemErstenSchritt.contains(w),
               qPrintable(w->objectName() + " in " + w->parentWidget()->objectName()));
    }
  }

  // The year axis labels whole years only, from 10 to 100 years, with room
  // for every label, while its range stays 5..`simjahre`.
  void jahresachseInGanzenJahren() {
    Testfenster f(false);
    QVERIFY(f.zeigen());
    for (int jahre = 10; jahre <= 100; ++jahre) {
      const QString wo = QStringLiteral("%1 years").arg(jahre);
      f.d().simjahre = jahre;
      f->showoccupancy();
      QCOMPARE(f->Chart1->BottomAxis()->min(), 5.0);
      QCOMPARE(f->Chart1->BottomAxis()->max(), static_cast<double>(jahre));
      const std::vector<test::Achsenzahl> zahlen = test::achsenzahlen(f->Chart1, Qt::AlignBottom);
      QVERIFY2(zahlen.size() >= 4, qPrintable(wo + ": " + test::texte(zahlen).join(' ')));
      int vorher = 4;
      for (std::size_t i = 0; i < zahlen.size(); ++i) {
        bool ganz = false;
        const int jahr = zahlen[i].text.toInt(&ganz);
        QVERIFY2(ganz && jahr > vorher && jahr <= jahre, qPrintable(wo + ": " + zahlen[i].text));
        vorher = jahr;
        if (i > 0) QVERIFY2(zahlen[i - 1].platz.right() < zahlen[i].platz.left(), qPrintable(wo + ": overlap"));
      }
    }
  }

  // A state outside the model's fixed bounds (promoted meadows without a
  // chosen regime, which the gating never lets through) ends the click in
  // the error box, before the model has touched anything; the window goes on.
  void zustandAusserhalbDesModells() {
    Simulationsfenster f(kUeberleben);
    f.simulieren("3", "10");
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    f.meldungen.eintraege.clear();
    const auto punkte = diagramm1(*f);
    const auto flaechen = f.d().flaechebesetzttel;
    f.d().mahdregime = {};

    f.simulieren("2", "12");
    QCOMPARE(f.meldungen.eintraege.size(), std::size_t{1});
    QVERIFY(f.meldungen.eintraege[0].fehler);
    QVERIFY(!f.meldungen.eintraege[0].text.empty());
    QVERIFY(f.d().flaechebesetzttel == flaechen);
    QCOMPARE(diagramm1(*f), punkte);
    QCOMPARE(f->ProgressBar1->maximum(), 7);
    QCOMPARE(aktiv(*f), kWiesenGezeigt);
    QVERIFY(!f.d().simuliert);

    f.d().mahdregime = kUeberleben.regime;
    f.meldungen.eintraege.clear();
    f.simulieren("2", "12");
    QVERIFY(f.meldungen.eintraege.empty());
    QCOMPARE(f->Series1->count(), 8);
    QCOMPARE(aktiv(*f), kSimuliert);
  }

  // The hidden chart, filled when its handler is called: 800 points per
  // series at x = 1..800 with the shares unscaled, every earlier point gone;
  // it stays hidden with its fixed left axis, and the gating and
  // `simuliert` stay. "Simulate" never fills it.
  void quasiextinktion() {
    Simulationsfenster f(kUeberleben);
    f.simulieren("2", "10");
    QCOMPARE(f->Series4->count() + f->Series5->count() + f->Series6->count(), 0);

    f.d().simuliert = false;
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    Deklarationen& d = f.d();
    for (std::size_t a = 1; a <= kMaxFlaeche; ++a) {
      d.extinktionflaechenaus[a] = static_cast<double>(a) / 1000.0;
      d.extinktionflaechetel[a] = 1.0 - static_cast<double>(a) / 800.0;
      d.extinktionflaechebeide[a] = static_cast<double>(a % 3) / 2.0;
    }
    f->Series5->append(900, 0.7);
    f->btnExtinctionClick(f->btnExtinction);
    f->btnExtinctionClick(f->btnExtinction);

    const std::pair<QLineSeries*, const std::array<double, kMaxFlaeche + 1>*> reihen[] = {
        {f->Series4, &d.extinktionflaechenaus},
        {f->Series5, &d.extinktionflaechetel},
        {f->Series6, &d.extinktionflaechebeide}};
    for (const auto& [reihe, werte] : reihen) {
      QCOMPARE(reihe->count(), 800);
      for (int a = 1; a <= 800; ++a) {
        const QPointF p = reihe->at(a - 1);
        QVERIFY2(p.x() == a && p.y() == (*werte)[static_cast<std::size_t>(a)],
                 qPrintable(reihe->name() + " " + QString::number(a)));
      }
    }
    QVERIFY(f->Chart2->isHidden());
    QCOMPARE(f->Chart2->LeftAxis()->min(), 0.0);
    QCOMPARE(f->Chart2->LeftAxis()->max(), 1.0);
    QCOMPARE(f->Chart2->BottomAxis()->min(), 1.0);
    QCOMPARE(f->Chart2->BottomAxis()->max(), 800.0);
    QCOMPARE(aktiv(*f), kWiesenGezeigt);
    QVERIFY(!f.d().simuliert);
    QVERIFY(f.meldungen.eintraege.empty());

    // Its button stays hidden and disabled: a click reaches nothing.
    QVERIFY(f->btnExtinction->isHidden() && !f->btnExtinction->isEnabled());
  }
};

QTEST_MAIN(TestSimulation)
#include "test_simulation.moc"
