// The shared map drawing: sizes and pixel layouts per zoom, colours of land
// use and meadows, the message for a type outside 0..13, legend strips and the
// incidence classes.
#include <QtTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/fehler.h"
#include "ui/karten.h"

namespace {

using namespace talvenir;

// Collects every message and error text in the order it arrives, so tests can compare the exact
// sequence that karteZeichnen reports.
class Aufzeichnung : public Meldungen {
 public:
  void nachricht(const std::string& text) override { nachrichten.push_back(text); }
  void fehler(const std::string& text) override { fehlertexte.push_back(text); }
  std::vector<std::string> nachrichten;
  std::vector<std::string> fehlertexte;
};

// Declarations with a full patch table in which patch t (1..13) has type t,
// every cell on patch 1, and 13 distinct land-use colours.
std::unique_ptr<Deklarationen> leereRegion() {
  auto d = std::make_unique<Deklarationen>();
  // Every patch slot up to kPatchnummern starts as a default Tpatch, so the tests below can give
  // high patch numbers such as 500, 9000 or 9999 a type without growing the table.
  d->patches.assign(kPatchnummern, Tpatch{});
  for (int t = 1; t <= 13; ++t) {
    d->patches[static_cast<std::size_t>(t)].typ = t;
    // Each byte of 0x0A0B0C times at most 13 stays below 0x100 (13 × 0x0C = 0x9C), so no byte
    // carries into the next and the 13 colours differ, e.g. type 7 gives 0x464D54.
    d->farben[static_cast<std::size_t>(t)] = static_cast<TColor>(t) * 0x0A0B0Cu;
  }
  // With every cell on patch 1 (type 1), any pixel that differs from farben[1] shows either a bug
  // or a cell a test set on purpose.
  d->pixelkarte.zellen.fill(1);
  d->anzahlwiesen = 1;
  d->wiesen.assign(1, TWiese{});
  return d;
}

// Land use only (no type 2), so that every cell's colour tells its position:
// stepping one cell in x moves one place in the cycle of 12 types, one cell in
// y five places; a pixel showing a neighbouring cell shows another colour.
constexpr std::array<std::int32_t, 12> kZyklus{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Example: cell (1, 0) gives index 1 and type 3, while cell (0, 1) gives index 5 and type 7. The
// steps of 1, 5, 6 and 4 between a cell and its neighbours are never a multiple of 12, so no two
// neighbouring cells share a type.
std::int32_t mustertyp(int x, int y) { return kZyklus[static_cast<std::size_t>((x + 5 * y) % 12)]; }

std::unique_ptr<Deklarationen> musterRegion() {
  auto d = leereRegion();
  for (int x = 0; x < kKartenBreite; ++x)
    for (int y = 0; y < kKartenHoehe; ++y) d->pixelkarte(x, y) = mustertyp(x, y);
  return d;
}

// The colour a correct drawing must show for cell (x, y) of the pattern, run through the same
// TColor-to-Qt conversion the drawing uses.
QRgb farbeVon(const Deklarationen& d, int x, int y) {
  return qtFarbe(d.farben[static_cast<std::size_t>(mustertyp(x, y))]);
}

// How a pixel row or column is covered, as the layouts are stated: the cell
// that paints a pixel last.
enum class Lage { Drittel, Halb, Eins, Block2, Block3 };

// Examples: Drittel pixel 0 gives cell 3 and pixel 166 gives min(501, 500) = 500. Block2 pixels 1
// and 2 give cell 1, and Block3 pixels 1..3 give cell 1. `letzte` caps the final row or column at
// the fractional zooms.
int letzteZelle(Lage lage, int pixel, int letzte) {
  switch (lage) {
    case Lage::Drittel: return std::min(3 * pixel + 3, letzte);  // column 0: cells 0..3; p: 3p+1..3p+3
    case Lage::Halb: return std::min(2 * pixel + 1, letzte);     // p: 2p and 2p+1
    case Lage::Eins: return pixel;
    case Lage::Block2: return (pixel + 1) / 2;  // cell x: 2x-1..2x
    case Lage::Block3: return (pixel + 2) / 3;  // cell x: 3x-2..3x
  }
  // Reached only for a value outside the five enumerators, which the tests never pass.
  return -1;
}

// Masks off the alpha byte so that failure messages and comparisons show only RGB.
QString hex(QRgb farbe) { return QString::number(farbe & 0xFFFFFFu, 16); }

}  // namespace

// Registers Lage with the meta-type system so it can serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Lage)

class TestKarten : public QObject {
  Q_OBJECT

 private slots:
  // TColor keeps red in the low byte and blue in the high byte, so qtFarbe swaps them: 0x6CAFFF
  // becomes R 0xFF, G 0xAF, B 0x6C.
  void farbumrechnung_data() {
    QTest::addColumn<quint32>("tcolor");
    QTest::addColumn<QRgb>("qt");
    QTest::newRow("red in the low byte") << quint32{0x0000FF} << qRgb(0xFF, 0, 0);
    QTest::newRow("blue in the high byte") << quint32{0xFF0000} << qRgb(0, 0, 0xFF);
    QTest::newRow("orange") << quint32{0x6CAFFF} << qRgb(0xFF, 0xAF, 0x6C);
    QTest::newRow("light red") << quint32{0xD5D5FF} << qRgb(0xFF, 0xD5, 0xD5);
  }
  void farbumrechnung() {
    QFETCH(quint32, tcolor);
    QFETCH(QRgb, qt);
    QCOMPARE(qtFarbe(tcolor), qt);
  }

  // Every size in the rows is the last cell index times the zoom, cut to an integer, plus one. 500
  // × 2/3 = 333.3 gives 334, and 300 × 0.5 = 150 gives 151. The comma is the separator passed in
  // below.
  void zoomstufen_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QString>("beschriftung");
    QTest::newRow("-3: 1/3") << -3 << 167 << 100 << "Zoom = 0,33";
    QTest::newRow("-2: 0.5") << -2 << 251 << 151 << "Zoom = 0,50";
    QTest::newRow("-1: 2/3") << -1 << 334 << 200 << "Zoom = 0,67";
    QTest::newRow("0: 1") << 0 << 501 << 301 << "Zoom = 1,00";
    QTest::newRow("1: 2") << 1 << 1001 << 601 << "Zoom = 2,00";
    QTest::newRow("2: 3") << 2 << 1501 << 901 << "Zoom = 3,00";
  }
  void zoomstufen() {
    QFETCH(int, position);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(QString, beschriftung);
    const double zoom = zoomFaktor(position);
    QCOMPARE(kartengroesse(zoom).breite, breite);
    QCOMPARE(kartengroesse(zoom).hoehe, hoehe);
    QCOMPARE(QString::fromStdString(zoomBeschriftung(zoom, ",")), beschriftung);

    // leereRegion puts type 1 on every cell, so a complete drawing is one colour from edge to
    // edge.
    auto d = leereRegion();
    d->zoom = zoom;
    Aufzeichnung meldungen;
    const QImage bild = karteZeichnen(*d, regionRegel(), meldungen);
    QCOMPARE(bild.size(), QSize(breite, hoehe));
    // Land use covers the whole map: no pixel may stay white.
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != qtFarbe(d->farben[1])) {
          // Stops at the first wrong pixel and names it, rather than logging a failure for each
          // pixel.
          QFAIL(qPrintable(QString("pixel %1,%2 unpainted").arg(x).arg(y)));
        }
  }

  void drittelUndZweiDrittelSindDieNaechstenDoubles() {
    // 1.0 / 3.0 as a double lies just below one third. 300 times it is therefore under 100 even in
    // long double, which is why height 100 and not 101 appears at position -3.
    QCOMPARE(zoomFaktor(-3), 1.0 / 3.0);
    QCOMPARE(zoomFaktor(-1), 2.0 / 3.0);
    QVERIFY(300.0L * zoomFaktor(-3) < 100.0L);
    QVERIFY(300.0L * zoomFaktor(-1) < 200.0L);
    QCOMPARE(QString::fromStdString(zoomBeschriftung(zoomFaktor(-3), ".")), QString("Zoom = 0.33"));
  }

  void zoompositionAusserhalbDesReglers() {
    // The slider positions run from -3 to 2. One step past either end must throw rather than
    // extrapolate.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, zoomFaktor(-4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, zoomFaktor(3));
  }

  // Every pixel shows the cell that, by the stated layout, paints it last.
  void pixellage_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Lage>("lage");
    QTest::newRow("1/3") << 1.0 / 3.0 << Lage::Drittel;
    QTest::newRow("0.5") << 0.5 << Lage::Halb;
    QTest::newRow("1") << 1.0 << Lage::Eins;
    QTest::newRow("2") << 2.0 << Lage::Block2;
    QTest::newRow("3") << 3.0 << Lage::Block3;
  }
  void pixellage() {
    QFETCH(double, zoom);
    QFETCH(Lage, lage);
    // Neighbouring cells have different colours, so a pixel taken from the wrong cell fails the
    // comparison below.
    auto d = musterRegion();
    d->zoom = zoom;
    Aufzeichnung meldungen;
    const QImage bild = karteZeichnen(*d, regionRegel(), meldungen);
    QCOMPARE(bild.size(), QSize(kartengroesse(zoom).breite, kartengroesse(zoom).hoehe));
    for (int py = 0; py < bild.height(); ++py) {
      const int zy = letzteZelle(lage, py, kKartenHoehe - 1);
      for (int px = 0; px < bild.width(); ++px) {
        const int zx = letzteZelle(lage, px, kKartenBreite - 1);
        if (bild.pixel(px, py) != farbeVon(*d, zx, zy)) {
          QFAIL(qPrintable(QString("pixel %1,%2 shows %3, cell %4,%5 is %6")
                               .arg(px)
                               .arg(py)
                               .arg(hex(bild.pixel(px, py)))
                               .arg(zx)
                               .arg(zy)
                               .arg(hex(farbeVon(*d, zx, zy)))));
        }
      }
    }
    // All pattern types lie in 1..13, so the drawing must report nothing.
    QVERIFY(meldungen.nachrichten.empty());
  }

  // The corners at zoom 2 and 3, on a map where only one cell is a meadow.
  void einzelneZelleAlsBlock_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRect>("pixel");
    // At zoom 2, cell 0 covers pixel 0 only and cell x covers 2x-1..2x. Cell 500 ends at pixel
    // 1000, the last column of the 1001-wide image.
    QTest::newRow("2: cell 0,0") << 2.0 << 0 << 0 << QRect(0, 0, 1, 1);
    QTest::newRow("2: cell 1,0") << 2.0 << 1 << 0 << QRect(1, 0, 2, 1);
    QTest::newRow("2: cell 1,1") << 2.0 << 1 << 1 << QRect(1, 1, 2, 2);
    QTest::newRow("2: cell 500,300") << 2.0 << 500 << 300 << QRect(999, 599, 2, 2);
    // At zoom 3, cell x covers 3x-2..3x: cell 5 gives rows 13..15 and cell 500 gives 1498..1500.
    QTest::newRow("3: cell 0,5") << 3.0 << 0 << 5 << QRect(0, 13, 1, 3);
    QTest::newRow("3: cell 500,300") << 3.0 << 500 << 300 << QRect(1498, 898, 3, 3);
  }
  void einzelneZelleAlsBlock() {
    QFETCH(double, zoom);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRect, pixel);
    auto d = leereRegion();
    // Turns patch 500 into a meadow patch (type 2). Meadow slot 1 below points at it, so the
    // custom rule decides its colour.
    d->patches[500].typ = 2;
    d->anzahlwiesen = 2;
    d->wiesen.assign(2, TWiese{});
    d->wiesen[1].patch = 500;
    d->pixelkarte(x, y) = 500;
    d->zoom = zoom;
    Aufzeichnung meldungen;
    // The rule ignores its argument and returns one fixed colour, so only the block geometry is
    // under test.
    const QImage bild = karteZeichnen(*d, [](std::int32_t) { return TColor{0x123456}; }, meldungen);
    for (int py = 0; py < bild.height(); ++py)
      for (int px = 0; px < bild.width(); ++px) {
        // Inside the expected block the rule's colour must appear; everywhere else the land-use
        // colour of type 1 must appear.
        const QRgb erwartet = pixel.contains(px, py) ? qtFarbe(0x123456) : qtFarbe(d->farben[1]);
        if (bild.pixel(px, py) != erwartet) QFAIL(qPrintable(QString("pixel %1,%2").arg(px).arg(py)));
      }
  }

  // Meadow cells find their meadow by patch number, not by slot; land use
  // keeps its colour in every map; the colours left to this program's choice.
  void zellfarben_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<quint32>("region");
    QTest::addColumn<quint32>("foerderung");
    // Under regionRegel every meadow is white. Under foerderRegel regime 1 gives light green
    // 0xDDFFDD and regime 0 gives light red 0xD5D5FF. A type-2 cell with no meadow keeps farben[2]
    // in both maps.
    QTest::newRow("meadow 1, promoted") << 10 << 10 << quint32{kWeiss} << quint32{0xDDFFDD};
    QTest::newRow("meadow 2, conventional") << 20 << 5 << quint32{kWeiss} << quint32{0xD5D5FF};
    QTest::newRow("meadow 3, promoted, at the origin") << 0 << 0 << quint32{kWeiss} << quint32{0xDDFFDD};
    QTest::newRow("meadow 3, second cell") << 500 << 300 << quint32{kWeiss} << quint32{0xDDFFDD};
    QTest::newRow("land use type 7") << 3 << 4 << quint32{7 * 0x0A0B0Cu} << quint32{7 * 0x0A0B0Cu};
    QTest::newRow("type 2 of no meadow") << 30 << 30 << quint32{0x008000} << quint32{0x008000};
    QTest::newRow("type 0") << 40 << 40 << quint32{kWeiss} << quint32{kWeiss};
  }
  void zellfarben() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(quint32, region);
    QFETCH(quint32, foerderung);
    auto d = leereRegion();
    d->farben[2] = 0x008000;
    d->anzahlwiesen = 4;
    d->wiesen.assign(4, TWiese{});
    // Slot k gets patch[k] with regime[k]. Slot 0 stays a default TWiese and is not filled.
    const std::array<std::int32_t, 4> patch{0, 9000, 8000, 9500};
    const std::array<std::uint8_t, 4> regime{0, 1, 0, 1};
    for (std::size_t k = 1; k < 4; ++k) {
      d->wiesen[k].nr = static_cast<std::int32_t>(k);
      d->wiesen[k].patch = patch[k];
      d->wiesen[k].regime = regime[k];
      d->patches[static_cast<std::size_t>(patch[k])].typ = 2;
    }
    // Patch 9999 has type 2 but no meadow refers to it. It is drawn at cell (30, 30).
    d->patches[9999].typ = 2;
    d->patches[20].typ = 0;
    d->pixelkarte(10, 10) = 9000;
    d->pixelkarte(20, 5) = 8000;
    d->pixelkarte(0, 0) = 9500;
    d->pixelkarte(500, 300) = 9500;
    d->pixelkarte(3, 4) = 7;
    d->pixelkarte(30, 30) = 9999;
    d->pixelkarte(40, 40) = 20;
    Aufzeichnung meldungen;
    // Both maps are drawn from the same declarations, so only the rule passed in explains any
    // difference in colour.
    QCOMPARE(hex(karteZeichnen(*d, regionRegel(), meldungen).pixel(x, y)), hex(qtFarbe(region)));
    QCOMPARE(hex(karteZeichnen(*d, foerderRegel(*d), meldungen).pixel(x, y)), hex(qtFarbe(foerderung)));
    QVERIFY(meldungen.nachrichten.empty());
  }

  // One message per cell in the order the cells are visited (x outer), also
  // when a cell covers nine pixels; the cell stays white and the rest is drawn.
  void typAusserhalbDesBereichs() {
    auto d = leereRegion();
    // Three bad types on three cells. With x as the outer loop, x = 2 comes first, with y = 3
    // (type 99) before y = 7 (type -1), and x = 5 (type 14) comes last.
    d->patches[20].typ = 14;
    d->patches[21].typ = -1;
    d->patches[22].typ = 99;
    d->pixelkarte(5, 0) = 20;
    d->pixelkarte(2, 7) = 21;
    d->pixelkarte(2, 3) = 22;
    d->pixelkarte(2, 4) = 7;
    // At zoom 3 each cell paints up to nine pixels, yet each bad cell must bring a single message.
    d->zoom = 3.0;
    Aufzeichnung meldungen;
    const QImage bild = karteZeichnen(*d, regionRegel(), meldungen);
    QCOMPARE(meldungen.nachrichten, (std::vector<std::string>{"draussen:99", "draussen:-1", "draussen:14"}));
    QVERIFY(meldungen.fehlertexte.empty());
    QCOMPARE(hex(bild.pixel(13, 0)), hex(qtFarbe(kWeiss)));   // cell (5, 0): columns 13..15, row 0
    // Cell (2, 7) covers columns 4..6 and rows 19..21 at zoom 3.
    QCOMPARE(hex(bild.pixel(4, 19)), hex(qtFarbe(kWeiss)));   // cell (2, 7)
    QCOMPARE(hex(bild.pixel(6, 9)), hex(qtFarbe(kWeiss)));    // cell (2, 3): rows 7..9
    // Cell (2, 4) covers rows 10..12, right after the bad cell (2, 3), so drawing must carry on
    // past a bad cell.
    QCOMPARE(hex(bild.pixel(6, 10)), hex(qtFarbe(d->farben[7])));  // cell (2, 4), after a bad one
    // The last pixel of the 1501 × 901 image still gets the land-use colour of type 1.
    QCOMPARE(hex(bild.pixel(1500, 900)), hex(qtFarbe(d->farben[1])));
  }

  void legendenstreifen() {
    const std::array<TColor, 4> farben{0x0000D0, 0x0000FF, 0x6CAFFF, 0xD5D5FF};
    const QImage bild = legendeZeichnen(farben);
    QCOMPARE(bild.size(), QSize(80, 20));
    // Squares 20, 20, 20 and 19 wide starting at column 1; column 0 and row 0 white.
    const std::array<int, 5> grenzen{1, 21, 41, 61, 80};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) {
        QRgb erwartet = qtFarbe(kWeiss);
        if (x > 0 && y > 0)
          for (std::size_t q = 0; q < 4; ++q)
            if (x >= grenzen[q] && x < grenzen[q + 1]) erwartet = qtFarbe(farben[q]);
        if (bild.pixel(x, y) != erwartet) {
          QFAIL(qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(hex(bild.pixel(x, y)))));
        }
      }
    // The bottom-right pixel lies in the narrower fourth square, not in the white border.
    QCOMPARE(hex(bild.pixel(79, 19)), hex(qtFarbe(0xD5D5FF)));
  }

  void inzidenzklassen_data() {
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("klasse");
    QTest::addColumn<quint32>("gefoerdert");
    QTest::addColumn<quint32>("konventionell");
    // Each class starts at 0.25, 0.5 or 0.75 inclusive. std::nextafter toward 0 gives the largest
    // double below a bound, which must stay in the lower class, and 1.0 stays in class 4.
    QTest::newRow("0") << 0.0 << 1 << quint32{0xDDFFDD} << quint32{0xD5D5FF};
    QTest::newRow("just below 0.25") << std::nextafter(0.25, 0.0) << 1 << quint32{0xDDFFDD} << quint32{0xD5D5FF};
    QTest::newRow("0.25") << 0.25 << 2 << quint32{0xA0FFA0} << quint32{0x6CAFFF};
    QTest::newRow("just below 0.5") << std::nextafter(0.5, 0.0) << 2 << quint32{0xA0FFA0} << quint32{0x6CAFFF};
    QTest::newRow("0.5") << 0.5 << 3 << quint32{0x00FF00} << quint32{0x0000FF};
    QTest::newRow("just below 0.75") << std::nextafter(0.75, 0.0) << 3 << quint32{0x00FF00} << quint32{0x0000FF};
    QTest::newRow("0.75") << 0.75 << 4 << quint32{0x00D000} << quint32{0x0000D0};
    QTest::newRow("1") << 1.0 << 4 << quint32{0x00D000} << quint32{0x0000D0};
  }
  void inzidenzklassen() {
    QFETCH(double, wert);
    QFETCH(int, klasse);
    QFETCH(quint32, gefoerdert);
    QFETCH(quint32, konventionell);
    QCOMPARE(inzidenzklasse(wert), klasse);
    QCOMPARE(inzidenzfarbe(wert, true), gefoerdert);
    QCOMPARE(inzidenzfarbe(wert, false), konventionell);
  }

  // The species is asked again for every meadow; an answer other than 0..2
  // leaves the meadow at 0.
  void inzidenzwerteJeArt() {
    auto d = leereRegion();
    d->anzahlwiesen = 5;
    d->wiesen.assign(5, TWiese{});
    for (std::size_t k = 1; k < 5; ++k) {
      // The species carry different scales (0.1k, 0.01k, 0.001k), so the expected vector shows
      // which species was used for each slot.
      d->wiesen[k].inzidenznausithous = 0.1 * static_cast<double>(k);
      d->wiesen[k].inzidenzteleius = 0.01 * static_cast<double>(k);
      d->wiesen[k].inzidenzbeide = 0.001 * static_cast<double>(k);
    }
    // Meadows 1..4 answer 0, 1, 2 and 255 in turn. Slot 0 is never asked and yields 0.0, and the
    // answer 255 yields 0.0 too.
    const std::vector<std::uint8_t> antworten{0, 1, 2, 255};
    std::size_t gefragt = 0;
    // .at() throws on a fifth question, so asking more than once per meadow cannot go unnoticed.
    const std::vector<double> werte = inzidenzwerte(*d, [&] { return antworten.at(gefragt++); });
    QCOMPARE(gefragt, std::size_t{4});
    QCOMPARE(werte, (std::vector<double>{0.0, d->wiesen[1].inzidenznausithous, d->wiesen[2].inzidenzteleius,
                                         d->wiesen[3].inzidenzbeide, 0.0}));
  }

  // Promoted only when the payment is strictly above the cost per ha.
  void inzidenzkarte() {
    auto d = leereRegion();
    d->anzahlwiesen = 4;
    d->wiesen.assign(4, TWiese{});
    // Against the payment 100: 99.99 is promoted, 0.5 lies in class 3 and gives 0x00FF00. 100.0 is
    // not strictly below, so it is conventional class 3 and gives 0x0000FF. 100.01 with 0.8 is
    // conventional class 4 and gives 0x0000D0.
    const std::array<double, 4> kosten{0, 99.99, 100.0, 100.01};
    for (std::size_t k = 1; k < 4; ++k) {
      d->wiesen[k].patch = static_cast<std::int32_t>(9000 + k);
      d->wiesen[k].kostenproha = kosten[k];
      d->wiesen[k].regime = 1;  // not read: the payment decides
      d->patches[9000 + k].typ = 2;
      // Meadow k sits alone on cell (k, 0), so pixel (k, 0) at zoom 1 shows its colour.
      d->pixelkarte(static_cast<int>(k), 0) = static_cast<std::int32_t>(9000 + k);
    }
    const std::vector<double> werte{0.0, 0.5, 0.5, 0.8};
    Aufzeichnung meldungen;
    const QImage bild = karteZeichnen(*d, inzidenzRegel(*d, werte, [] { return std::int32_t{100}; }), meldungen);
    QCOMPARE(hex(bild.pixel(1, 0)), hex(qtFarbe(0x00FF00)));
    QCOMPARE(hex(bild.pixel(2, 0)), hex(qtFarbe(0x0000FF)));
    QCOMPARE(hex(bild.pixel(3, 0)), hex(qtFarbe(0x0000D0)));
  }

  void inzidenzkarteEndetBeiUnlesbarerZahlung() {
    auto d = leereRegion();
    d->anzahlwiesen = 2;
    d->wiesen.assign(2, TWiese{});
    d->wiesen[1].patch = 9001;
    d->patches[9001].typ = 2;
    d->pixelkarte(7, 7) = 9001;
    const std::vector<double> werte{0.0, 0.3};
    Aufzeichnung meldungen;
    // The payment callback fails as an unreadable number would. The exception must reach the
    // caller of karteZeichnen.
    const auto regel = inzidenzRegel(*d, werte, []() -> std::int32_t {
      throw KonvertierungsFehler("'x' is not a valid integer value");
    });
    QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, karteZeichnen(*d, regel, meldungen));
  }
};

// Creates only a core application. The drawing functions here work on QImage and open no window.
QTEST_GUILESS_MAIN(TestKarten)
#include "test_karten.moc"
