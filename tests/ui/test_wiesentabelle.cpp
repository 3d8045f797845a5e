// The meadow table: its shape and headings, the number texts with the
// locale's separator, the coded columns, and that every refill rewrites what
// the user typed or moved.
#include <QHeaderView>
#include <QLocale>
#include <QtTest>

#include "fensterhilfen.h"

using namespace talvenir;
using talvenir::test::Testfenster;
using talvenir::test::wiesenSetzen;

namespace {

// 347 meadows whose fields tell their slot apart.
std::vector<TWiese> wiesen347() {
  std::vector<TWiese> w(347);
  for (int i = 1; i <= 347; ++i) {
    TWiese& m = w[static_cast<std::size_t>(i - 1)];
    m.nr = i;
    m.x = i + 100;
    m.y = 300 - i / 2;
    m.pixelzahl = i;
    m.flaeche = i / 25.0;
    m.hoehe = 100;
    m.feuchte = 0;
    m.bodenzahl = 35;
    m.kostenproha = 100.0 + i;
    m.kostengesamt = (100.0 + i) * (i / 25.0);
  }
  return w;
}

QStringList zeile(Zellentabelle* t, int r) {
  QStringList z;
  for (int c = 0; c < t->colCount(); ++c) z << t->cell(c, r);
  return z;
}

QList<QStringList> alles(Zellentabelle* t) {
  QList<QStringList> a;
  for (int r = 0; r < t->rowCount(); ++r) a << zeile(t, r);
  return a;
}

// Restores the default locale when a test ends.
struct Gebietsschema {
  QLocale vorher = QLocale();
  explicit Gebietsschema(const QLocale& neu) { QLocale::setDefault(neu); }
  ~Gebietsschema() { QLocale::setDefault(vorher); }
};

}  // namespace

class TestWiesentabelle : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void formUndKoepfe() {
    Testfenster f(false);
    wiesenSetzen(f.d(), wiesen347());
    f->wiesenanzeigen();
    Zellentabelle* t = f->StringGrid1;
    QCOMPARE(t->rowCount(), 348);
    QCOMPARE(t->colCount(), 11);
    QCOMPARE(zeile(t, 0), (QStringList{"Meadow no.", "x-coordinate", "y-coordinate", "Area (ha)", "Altitude (msl)",
                                       "Humidity", "Soil index", "Return", "Mowing regime", "Cost/hectare",
                                       QString::fromUtf8("Cost (\xE2\x82\xAC)")}));
    // Rows in slot order, one meadow each.
    QCOMPARE(zeile(t, 1), (QStringList{"1", "101", "300", "0.040", "100", "wet", "35", "low", "conventional",
                                       "101.00", "4.04"}));
    QCOMPARE(zeile(t, 25), (QStringList{"25", "125", "288", "1.000", "100", "wet", "35", "low", "conventional",
                                        "125.00", "125.00"}));
    QCOMPARE(zeile(t, 347), (QStringList{"347", "447", "127", "13.880", "100", "wet", "35", "low", "conventional",
                                         "447.00", "6204.36"}));
  }

  void zahlentexte_data() {
    QTest::addColumn<int>("spalte");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("komma");
    // Fixed point with 3 or 2 decimals, at most six significant digits, halves away from zero.
    QTest::newRow("area 1.16") << 3 << 1.16 << "1.160" << "1,160";
    QTest::newRow("area of one cell") << 3 << 0.04 << "0.040" << "0,040";
    QTest::newRow("largest area") << 3 << 30.12 << "30.120" << "30,120";
    QTest::newRow("cost per ha") << 9 << 170.162 << "170.16" << "170,16";
    QTest::newRow("cost per ha clamped at 0") << 9 << 0.0 << "0.00" << "0,00";
    QTest::newRow("meadow cost") << 10 << 197.38792 << "197.39" << "197,39";
    QTest::newRow("exact half goes up") << 10 << 0.125 << "0.13" << "0,13";
    QTest::newRow("just below a half goes down") << 10 << 2.675 << "2.67" << "2,67";
    QTest::newRow("five digits keep one decimal") << 10 << 12345.678 << "12345.70" << "12345,70";
    QTest::newRow("five digits, half") << 10 << 10000.25 << "10000.30" << "10000,30";
    QTest::newRow("six digits keep none") << 10 << 123456.789 << "123457.00" << "123457,00";
    QTest::newRow("meadow cost 0") << 10 << 0.0 << "0.00" << "0,00";
  }

  void zahlentexte() {
    QFETCH(int, spalte);
    QFETCH(double, wert);
    QFETCH(QString, punkt);
    QFETCH(QString, komma);
    for (const auto& [gebiet, erwartet] : {std::pair{QLocale::c(), punkt},
                                           std::pair{QLocale(QLocale::German, QLocale::Germany), komma}}) {
      Gebietsschema schema(gebiet);
      Testfenster f(false);
      TWiese w;
      w.nr = 1;
      (spalte == 3 ? w.flaeche : spalte == 9 ? w.kostenproha : w.kostengesamt) = wert;
      wiesenSetzen(f.d(), {w});
      f->wiesenanzeigen();
      QCOMPARE(f->StringGrid1->cell(spalte, 1), erwartet);
    }
  }

  // The same number texts for every caption of the window.
  void fensterTexte() {
    QCOMPARE(fensterText(1.0L / 3, 2), QStringLiteral("0.33"));
    QCOMPARE(fensterText(203.36L, 2), QStringLiteral("203.36"));
    Gebietsschema schema(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(fensterText(2.0L / 3, 2), QStringLiteral("0,67"));
    QCOMPARE(fensterText(123456.789L, 2), QStringLiteral("123457,00"));
  }

  // Whole numbers: digits, a leading "-", no separators, in every locale.
  void ganzeZahlen() {
    Gebietsschema schema(QLocale(QLocale::German, QLocale::Germany));
    Testfenster f(false);
    TWiese w;
    w.nr = 7;
    w.x = 0;
    w.y = 300;
    w.hoehe = -5;
    w.bodenzahl = 1234567;
    wiesenSetzen(f.d(), {w});
    f->wiesenanzeigen();
    Zellentabelle* t = f->StringGrid1;
    QCOMPARE(t->cell(0, 1), QStringLiteral("7"));
    QCOMPARE(t->cell(1, 1), QStringLiteral("0"));
    QCOMPARE(t->cell(2, 1), QStringLiteral("300"));
    QCOMPARE(t->cell(4, 1), QStringLiteral("-5"));
    QCOMPARE(t->cell(6, 1), QStringLiteral("1234567"));
  }

  // A coded column writes only for 0 and 1; any other code leaves the cell
  // as it was, whatever it held.
  void kodierteSpalten_data() {
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("bei0");
    QTest::addColumn<QString>("bei1");
    QTest::newRow("humidity") << 5 << "wet" << "dry";
    QTest::newRow("return") << 7 << "low" << "high";
    QTest::newRow("mowing regime") << 8 << "conventional" << "promoted";
  }

  void kodierteSpalten() {
    QFETCH(int, spalte);
    QFETCH(QString, bei0);
    QFETCH(QString, bei1);
    Testfenster f(false);
    wiesenSetzen(f.d(), {TWiese{}, TWiese{}});
    const auto setzen = [&](std::uint8_t code) {
      for (TWiese* w : {&f.d().wiesen[1], &f.d().wiesen[2]}) {
        (spalte == 5 ? w->feuchte : spalte == 7 ? w->ertrag : w->regime) = code;
      }
      f->wiesenanzeigen();
    };
    Zellentabelle* t = f->StringGrid1;
    setzen(0);
    QCOMPARE(t->cell(spalte, 1), bei0);
    setzen(1);
    QCOMPARE(t->cell(spalte, 1), bei1);
    t->setCell(spalte, 2, QStringLiteral("typed"));
    for (const std::uint8_t anderer : {std::uint8_t{2}, std::uint8_t{255}}) {
      setzen(anderer);
      QCOMPARE(t->cell(spalte, 1), bei1);
      QCOMPARE(t->cell(spalte, 2), QStringLiteral("typed"));
    }
    setzen(0);
    QCOMPARE(t->cell(spalte, 2), bei0);
  }

  // What the user types or moves is never read and lasts only until the
  // next refill, which writes every cell by its position.
  void nachfuellenUeberschreibt() {
    Testfenster f(false);
    wiesenSetzen(f.d(), wiesen347());
    f->wiesenanzeigen();
    Zellentabelle* t = f->StringGrid1;
    const QList<QStringList> vorher = alles(t);
    t->setCell(9, 5, QStringLiteral("999"));
    t->setCell(0, 0, QStringLiteral("no."));
    t->verticalHeader()->moveSection(0, 9);  // the user drags row 1 down
    QCOMPARE(t->cell(0, 10), QStringLiteral("1"));
    QCOMPARE(f.d().wiesen[5].kostenproha, 105.0);
    f->wiesenanzeigen();
    QCOMPARE(alles(t), vorher);

    // A second call leaves the same table.
    f->wiesenanzeigen();
    QCOMPARE(alles(t), vorher);
  }

  // Right after start-up, before any cost calculation: every meadow low,
  // conventional, both costs 0.00, slot 0 not shown.
  void nachDemStart() {
    Testfenster f;
    Zellentabelle* t = f->StringGrid1;
    QCOMPARE(t->rowCount(), 348);
    QCOMPARE(t->colCount(), 11);
    for (int r = 1; r < 348; ++r) {
      QCOMPARE(t->cell(7, r), QStringLiteral("low"));
      QCOMPARE(t->cell(8, r), QStringLiteral("conventional"));
      QCOMPARE(t->cell(9, r), QStringLiteral("0.00"));
      QCOMPARE(t->cell(10, r), QStringLiteral("0.00"));
    }
  }
};

QTEST_MAIN(TestWiesentabelle)
#include "test_wiesentabelle.moc"
