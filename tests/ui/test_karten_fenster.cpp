// The maps in the window: the region map, "4. Show promoted meadows" with its
// flags, hidden total, legends and gating, the incidence map of the chosen
// species, the zoom slider and its captions, the scroll box, the message for
// a land-use type outside 0..13, and the user's clipboard left alone.
#include <QClipboard>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>
#include <array>
#include <cmath>

#include "fensterhilfen.h"
#include "platform/zahltext.h"
#include "ui/karten.h"

using namespace talvenir;
using talvenir::test::aktiv;
using talvenir::test::Testfenster;
using talvenir::test::wiesenSetzen;

namespace {

// Four meadows against the payment 100: the first and the last promoted, the
// second costing exactly the payment and the third a cent more. Their
// incidences put each species in other classes.
struct Wiesenvorgabe {
  double kosten;
  double flaeche;
  double nausithous, teleius, beide;
};
const std::array<Wiesenvorgabe, 4> kWiesen{{
    {99.99, 1.16, 0.0, 0.25, 0.75},
    {100.0, 1.0, 0.5, std::nextafter(0.25, 0.0), 1.0},
    {100.01, 0.5, 0.75, 0.5, 0.0},
    {0.0, 1234.5678, 0.3, 0.74, 0.5},
}};
constexpr const char* kZahlung = "100";

// Meadow k (1..4) is patch 9000 + k on the cells x 20k..20k+5, y 10..15.
constexpr int kWiesenbreite = 6;
int wiesenX(int k) { return 20 * k; }
constexpr int kWiesenY = 10;
QPoint wiesenmitte(int k) { return {wiesenX(k) + 2, kWiesenY + 2}; }

// Land use: type 1 everywhere, a type-6 cell at (3, 3) and a type-10 cell at
// (4, 3). With `draussen` two cells carry types outside 0..13: (7, 200) type
// 14 and (2, 250) type -3, so x outer visits -3 first.
void regionEinrichten(Testfenster& f, bool draussen = false) {
  Deklarationen& d = f.d();
  for (const int t : {1, 6, 10}) d.patches[static_cast<std::size_t>(t)].typ = t;
  d.pixelkarte.zellen.fill(1);
  d.pixelkarte(3, 3) = 6;
  d.pixelkarte(4, 3) = 10;
  if (draussen) {
    d.patches[50].typ = 14;
    d.patches[51].typ = -3;
    d.pixelkarte(7, 200) = 50;
    d.pixelkarte(2, 250) = 51;
  }
  std::vector<TWiese> wiesen;
  for (int k = 1; k <= 4; ++k) {
    const Wiesenvorgabe& v = kWiesen[static_cast<std::size_t>(k - 1)];
    TWiese w;
    w.nr = k;
    w.patch = 9000 + k;
    w.pixelzahl = kWiesenbreite * kWiesenbreite;
    w.flaeche = v.flaeche;
    w.kostenproha = v.kosten;
    w.inzidenznausithous = v.nausithous;
    w.inzidenzteleius = v.teleius;
    w.inzidenzbeide = v.beide;
    wiesen.push_back(w);
    d.patches[static_cast<std::size_t>(w.patch)].typ = 2;
    for (int x = wiesenX(k); x < wiesenX(k) + kWiesenbreite; ++x)
      for (int y = kWiesenY; y < kWiesenY + kWiesenbreite; ++y) d.pixelkarte(x, y) = w.patch;
  }
  wiesenSetzen(d, wiesen);
  // The payment as the payment steps leave it in the hidden edit.
  f->txtAngebot->setText(QString::fromLatin1(kZahlung));
  f.meldungen.eintraege.clear();
}

// Promoted flags that the maps must not take over: the opposite of what the
// payment 100 gives.
void falscheFlaggen(Deklarationen& d) {
  const std::array<std::uint8_t, 4> falsch{0, 1, 1, 0};
  for (std::size_t k = 1; k <= 4; ++k) d.wiesen[k].regime = falsch[k - 1];
}

std::vector<int> flaggen(const Deklarationen& d) {
  std::vector<int> r;
  for (std::size_t k = 1; k < d.wiesen.size(); ++k) r.push_back(d.wiesen[k].regime);
  return r;
}

QString hex(QRgb farbe) { return QString::number(farbe & 0xFFFFFFu, 16); }
QString hexT(TColor farbe) { return hex(qtFarbe(farbe)); }

// A pixel that cell (x, y) paints last at this zoom, wherever the layout puts it.
QPoint pixelDerZelle(double zoom, QPoint zelle) {
  return {static_cast<int>(abschneiden(static_cast<long double>(zelle.x()) * zoom)),
          static_cast<int>(abschneiden(static_cast<long double>(zelle.y()) * zoom))};
}

QString kartenfarbe(const TForm1& f, double zoom, QPoint zelle) {
  return hex(f.Image4->picture().pixel(pixelDerZelle(zoom, zelle)));
}

QString wiesenfarbe(const TForm1& f, int k, double zoom = 1.0) { return kartenfarbe(f, zoom, wiesenmitte(k)); }

// The four squares of a legend strip, left to right; column 0 and row 0 are white.
QStringList streifen(const Bildfeld* bild) {
  const QImage& b = bild->picture();
  if (b.size() != QSize(80, 20) || b.pixel(0, 0) != qtFarbe(kWeiss) || b.pixel(40, 0) != qtFarbe(kWeiss)) {
    return {"no strip"};
  }
  return {hex(b.pixel(10, 10)), hex(b.pixel(30, 10)), hex(b.pixel(50, 10)), hex(b.pixel(70, 19))};
}

QStringList streifen(const std::array<TColor, 4>& farben) {
  QStringList s;
  for (const TColor c : farben) s << hexT(c);
  return s;
}

// Hidden until a map with legends is drawn: Label10, Label11, Label6, TrackBar1.
QList<bool> legendenSichtbar(const TForm1& f) {
  return {!f.Label10->isHidden(), !f.Label11->isHidden(), !f.Label6->isHidden(), !f.TrackBar1->isHidden()};
}

// Records the order in which widgets are made visible.
class Zeigeprotokoll : public QObject {
 public:
  QStringList folge;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::ShowToParent) folge << ziel->objectName();
    return false;
  }
};

// The slider's handle, where a user grabs it.
QRect griff(const QSlider* regler) {
  QStyleOptionSlider option;
  option.initFrom(regler);
  option.orientation = regler->orientation();
  option.state |= QStyle::State_Horizontal;
  option.minimum = regler->minimum();
  option.maximum = regler->maximum();
  option.sliderPosition = regler->sliderPosition();
  option.sliderValue = regler->value();
  option.singleStep = regler->singleStep();
  option.pageStep = regler->pageStep();
  option.tickPosition = regler->tickPosition();
  option.tickInterval = regler->tickInterval();
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  return regler->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, regler);
}

int anzahl(const test::Meldungsrekorder& m, const std::string& text) {
  int n = 0;
  for (const auto& e : m.eintraege) n += (!e.fehler && e.text == text) ? 1 : 0;
  return n;
}

// Restores the default locale when a test ends.
struct Gebietsschema {
  QLocale vorher = QLocale();
  explicit Gebietsschema(const QLocale& neu) { QLocale::setDefault(neu); }
  ~Gebietsschema() { QLocale::setDefault(vorher); }
};

const QString kGrau = hexT(0x808080);
const QString kBlau = hexT(0xFF0000);
const QString kWeissHex = hexT(kWeiss);
const QString kHellgruen = hexT(0xDDFFDD);
const QString kHellrot = hexT(0xD5D5FF);

}  // namespace

class TestKartenFenster : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // The start-up map: zoom 1, land use in its colours, every meadow white,
  // no flag read or changed, the zoom controls still hidden.
  void regionskarte() {
    Testfenster f;
    regionEinrichten(f);
    falscheFlaggen(f.d());
    f->zeigeregion();
    QCOMPARE(f->Image4->picture().size(), QSize(501, 301));
    QCOMPARE(f->Image4->size(), QSize(501, 301));
    for (int k = 1; k <= 4; ++k) QCOMPARE(wiesenfarbe(*f, k), kWeissHex);
    QCOMPARE(kartenfarbe(*f, 1.0, {3, 3}), kBlau);
    QCOMPARE(kartenfarbe(*f, 1.0, {4, 3}), kWeissHex);
    QCOMPARE(kartenfarbe(*f, 1.0, {0, 0}), kGrau);
    QCOMPARE(kartenfarbe(*f, 1.0, {500, 300}), kGrau);
    QCOMPARE(flaggen(f.d()), (std::vector<int>{0, 1, 1, 0}));
    QCOMPARE(legendenSichtbar(*f), (QList<bool>{false, false, false, false}));
    QVERIFY(f->lblZoom->text().isEmpty());
    QVERIFY(f->Image2->picture().isNull() && f->Image3->picture().isNull());
    QVERIFY(f.meldungen.eintraege.empty());
  }

  // Flags again from the payment text (a cost equal to the payment stays
  // conventional), the handler's own total in the hidden label, the map in
  // light green and light red, both strips, the table; twice gives the same.
  void gefoerderteWiesen() {
    Testfenster f;
    regionEinrichten(f);
    Deklarationen& d = f.d();
    falscheFlaggen(d);
    d.gesamtkosten = 4711.0;
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);

    for (int klick = 1; klick <= 2; ++klick) {
      f->btnzeigeFlaechen->click();
      QVERIFY(f.meldungen.eintraege.empty());
      QCOMPARE(flaggen(d), (std::vector<int>{1, 0, 0, 1}));
      // 100 x 1.16 + 100 x 1234.5678 at six significant digits.
      QCOMPARE(f->lblGesamtkosten->text(), QString::fromUtf8("Gesamtkosten sind: 123573.00 \xE2\x82\xAC"));
      QCOMPARE(d.gesamtkosten, 4711.0);
      QCOMPARE(f->Image4->picture().size(), QSize(501, 301));
      QCOMPARE(wiesenfarbe(*f, 1), kHellgruen);
      QCOMPARE(wiesenfarbe(*f, 2), kHellrot);
      QCOMPARE(wiesenfarbe(*f, 3), kHellrot);
      QCOMPARE(wiesenfarbe(*f, 4), kHellgruen);
      QCOMPARE(kartenfarbe(*f, 1.0, {3, 3}), kBlau);
      QCOMPARE(kartenfarbe(*f, 1.0, {wiesenX(1) - 1, kWiesenY}), kGrau);
      QCOMPARE(streifen(f->Image2), streifen(kLegendeKonventionell));
      QCOMPARE(streifen(f->Image3), streifen(kLegendeGefoerdert));
      QCOMPARE(legendenSichtbar(*f), (QList<bool>{true, false, true, true}));
      for (int r = 1; r <= 4; ++r) {
        QCOMPARE(f->StringGrid1->cell(8, r), QString(r == 1 || r == 4 ? "promoted" : "conventional"));
      }
    }
  }

  // Meadows shown: steps 3 to 5 open, step 6 as `simuliert` says, which
  // itself stays as it was.
  void gefoerderteWiesenSchalten_data() {
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QList<bool>>("erwartet");
    QTest::addColumn<bool>("simuliert");
    QTest::newRow("after the payment") << int(Schaltzustand::ZahlungBereit)
                                       << QList<bool>{true, true, true, true, true, true, false, false} << false;
    QTest::newRow("after a simulation") << int(Schaltzustand::Simuliert) << QList<bool>(8, true) << true;
    QTest::newRow("again, no simulation since")
        << int(Schaltzustand::WiesenGezeigt) << QList<bool>{true, true, true, true, true, true, false, false} << false;
  }
  void gefoerderteWiesenSchalten() {
    QFETCH(int, vorher);
    QFETCH(QList<bool>, erwartet);
    QFETCH(bool, simuliert);
    Testfenster f;
    regionEinrichten(f);
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->schaltzustandAnwenden(static_cast<Schaltzustand>(vorher));
    f->btnzeigeFlaechen->click();
    QCOMPARE(aktiv(*f), erwartet);
    QCOMPARE(f.d().simuliert, simuliert);
  }

  // The labels and the slider appear one after another, in the stated order.
  void sichtbarkeitsfolge_data() {
    QTest::addColumn<bool>("inzidenz");
    QTest::addColumn<QStringList>("folge");
    QTest::newRow("promoted meadows") << false << QStringList{"Label10", "Label6", "TrackBar1"};
    QTest::newRow("incidence") << true << QStringList{"Label10", "Label11", "Label6", "TrackBar1"};
  }
  void sichtbarkeitsfolge() {
    QFETCH(bool, inzidenz);
    QFETCH(QStringList, folge);
    Testfenster f;
    regionEinrichten(f);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    Zeigeprotokoll protokoll;
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label10, f->Label11, f->Label6, f->TrackBar1}) {
      w->installEventFilter(&protokoll);
    }
    (inzidenz ? f->Inzidenz : f->btnzeigeFlaechen)->click();
    QCOMPARE(protokoll.folge, folge);
  }

  // The shade of each meadow's class for the chosen species, green where the
  // payment text is strictly above its cost, red otherwise; the flags, the
  // table, the gating and `simuliert` stay as they were. With no species
  // chosen the map shows the first one.
  void inzidenzkarte_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("farben");
    const QStringList nausithous{kHellgruen, hexT(0x0000FF), hexT(0x0000D0), hexT(0xA0FFA0)};
    QTest::newRow("no species chosen") << -1 << nausithous;
    QTest::newRow("M. nausithous") << 0 << nausithous;
    QTest::newRow("M. teleius") << 1 << QStringList{hexT(0xA0FFA0), kHellrot, hexT(0x0000FF), hexT(0x00FF00)};
    QTest::newRow("both") << 2 << QStringList{hexT(0x00D000), hexT(0x0000D0), kHellrot, hexT(0x00FF00)};
  }
  void inzidenzkarte() {
    QFETCH(int, art);
    QFETCH(QStringList, farben);
    Testfenster f;
    regionEinrichten(f);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
    falscheFlaggen(f.d());
    f->StringGrid1->setCell(8, 1, QStringLiteral("typed by the user"));
    f->cmbArt->setCurrentIndex(art);

    f->Inzidenz->click();
    QVERIFY(f.meldungen.eintraege.empty());
    QCOMPARE(artwahl(*f), std::uint8_t(art < 0 ? 0 : art));
    QStringList gezeigt;
    for (int k = 1; k <= 4; ++k) gezeigt << wiesenfarbe(*f, k);
    QCOMPARE(gezeigt, farben);
    QCOMPARE(kartenfarbe(*f, 1.0, {3, 3}), kBlau);
    QCOMPARE(streifen(f->Image2), streifen(kInzidenzKonventionell));
    QCOMPARE(streifen(f->Image3), streifen(kInzidenzGefoerdert));
    QCOMPARE(streifen(f->Image2).front(), hexT(0x0000D0));  // darkest first
    QCOMPARE(legendenSichtbar(*f), (QList<bool>{true, true, true, true}));
    QCOMPARE(flaggen(f.d()), (std::vector<int>{0, 1, 1, 0}));
    QCOMPARE(f->StringGrid1->cell(8, 1), QStringLiteral("typed by the user"));
    QCOMPARE(aktiv(*f), QList<bool>(8, true));
    QVERIFY(f.d().simuliert);
    QCOMPARE(f.d().zoom, 1.0);
  }

  // Choosing another species shows nothing until the map is drawn again.
  void artwechselOhneNeuzeichnen() {
    Testfenster f;
    QVERIFY(f.zeigen());
    regionEinrichten(f);
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->cmbArt->setCurrentIndex(0);
    f->Inzidenz->click();
    const QImage vorher = f->Image4->picture();
    f->cmbArt->setFocus();
    QTest::keyClick(f->cmbArt, Qt::Key_Down);
    QCOMPARE(f->cmbArt->itemIndex(), 1);
    QCOMPARE(f->Image4->picture(), vorher);
    f->Inzidenz->click();
    QCOMPARE(wiesenfarbe(*f, 1), hexT(0xA0FFA0));
  }

  // Each slider position: its factor, its caption with the locale's
  // separator, the incidence map at that size replacing the promoted-meadow
  // map (step 6 still closed), and the scroll box: no scrolling up to zoom 1,
  // at 2 and 3 the map fills the box and scrolls to its last pixel.
  void zoom_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("-3") << -3 << "Zoom = 0,33" << QSize(167, 100);
    QTest::newRow("-2") << -2 << "Zoom = 0,50" << QSize(251, 151);
    QTest::newRow("-1") << -1 << "Zoom = 0,67" << QSize(334, 200);
    QTest::newRow("0") << 0 << "Zoom = 1,00" << QSize(501, 301);
    QTest::newRow("1") << 1 << "Zoom = 2,00" << QSize(1001, 601);
    QTest::newRow("2") << 2 << "Zoom = 3,00" << QSize(1501, 901);
  }
  void zoom() {
    QFETCH(int, position);
    QFETCH(QString, beschriftung);
    QFETCH(QSize, groesse);
    Gebietsschema schema(QLocale(QLocale::German, QLocale::Germany));
    Testfenster f;
    QVERIFY(f.zeigen());
    regionEinrichten(f);
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->btnzeigeFlaechen->click();
    QVERIFY(!f->Inzidenz->isEnabled());
    // Position 0 is where the slider starts; it is reached from another one.
    f->TrackBar1->setValue(position == 0 ? 1 : 0);
    f->TrackBar1->setValue(position);

    const double zoom = kZoomFaktoren[static_cast<std::size_t>(position + 3)];
    QCOMPARE(f.d().zoom, zoom);
    QCOMPARE(f->lblZoom->text(), beschriftung);
    QCOMPARE(f->Image4->picture().size(), groesse);
    QCOMPARE(f->Image4->size(), groesse);
    QCOMPARE(kartenfarbe(*f, zoom, wiesenmitte(1)), kHellgruen);
    QCOMPARE(kartenfarbe(*f, zoom, wiesenmitte(2)), hexT(0x0000FF));
    QCOMPARE(kartenfarbe(*f, zoom, {3, 3}), kBlau);
    QCOMPARE(streifen(f->Image3), streifen(kInzidenzGefoerdert));
    QVERIFY(f->Label11->isVisible());
    QVERIFY(f.meldungen.eintraege.empty());

    QScrollArea* box = f->ScrollBox1;
    QApplication::processEvents();
    QScrollBar* waagrecht = box->horizontalScrollBar();
    QScrollBar* senkrecht = box->verticalScrollBar();
    if (position <= 0) {
      QCOMPARE(waagrecht->maximum(), 0);
      QCOMPARE(senkrecht->maximum(), 0);
    } else {
      QVERIFY(waagrecht->maximum() > 0 && senkrecht->maximum() > 0);
      const QRect sicht = box->viewport()->rect();
      const auto inSicht = [&] {
        return QRect(f->Image4->mapTo(box->viewport(), QPoint(0, 0)), f->Image4->size());
      };
      QVERIFY(inSicht().contains(sicht));
      waagrecht->setValue(waagrecht->maximum());
      senkrecht->setValue(senkrecht->maximum());
      QCOMPARE(inSicht().bottomRight(), sicht.bottomRight());
    }
  }

  void zoomImCGebietsschema() {
    Testfenster f;
    regionEinrichten(f);
    f->btnzeigeFlaechenClick(nullptr);
    f->TrackBar1->setValue(-3);
    QCOMPARE(f->lblZoom->text(), QStringLiteral("Zoom = 0.33"));
  }

  // Every change notification of the slider redraws the incidence map, also
  // the one that ends a move without changing the position, in any workflow
  // state once the slider is shown. Each drawing brings one "draussen:14".
  void reglerMeldungen_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("zeichnungen");
    QTest::newRow("handle pressed and released, not moved") << "griff" << 0 << 1;
    QTest::newRow("handle dragged one step") << "ziehen" << 1 << 2;
    QTest::newRow("arrow key") << "pfeil" << 1 << 2;
    QTest::newRow("mouse released over the slider with no grab") << "rechts" << 0 << 0;
  }
  void reglerMeldungen() {
    QFETCH(QString, aktion);
    QFETCH(int, position);
    QFETCH(int, zeichnungen);
    Testfenster f;
    QVERIFY(f.zeigen());
    regionEinrichten(f, true);
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    f->btnzeigeFlaechen->click();
    // Any later state will do: here a new regime choice has closed every step.
    f->schaltzustandAnwenden(Schaltzustand::RegimeOffen);
    f->Image4->setPicture(QImage());
    f.meldungen.eintraege.clear();

    Zoomregler* regler = f->TrackBar1;
    const QPoint mitte = griff(regler).center();
    if (aktion == "griff") {
      QTest::mouseClick(regler, Qt::LeftButton, {}, mitte);
    } else if (aktion == "ziehen") {
      const int schritt = (regler->width() - griff(regler).width()) / 5;
      QTest::mousePress(regler, Qt::LeftButton, {}, mitte);
      QTest::mouseMove(regler, mitte + QPoint(schritt / 2, 0));
      QTest::mouseMove(regler, mitte + QPoint(schritt, 0));
      QTest::mouseRelease(regler, Qt::LeftButton, {}, mitte + QPoint(schritt, 0));
    } else if (aktion == "pfeil") {
      regler->setFocus();
      QTest::keyClick(regler, Qt::Key_Right);
    } else {
      QTest::mouseClick(regler, Qt::RightButton, {}, mitte);
    }
    QCOMPARE(regler->value(), position);
    QCOMPARE(anzahl(f.meldungen, "draussen:14"), zeichnungen);
    if (zeichnungen > 0) {
      QCOMPARE(f->lblZoom->text(), QString::fromStdString(zoomBeschriftung(zoomFaktor(position), ".")));
      QCOMPARE(streifen(f->Image3), streifen(kInzidenzGefoerdert));
      QCOMPARE(wiesenfarbe(*f, 1, zoomFaktor(position)), kHellgruen);
    } else {
      QVERIFY(f->Image4->picture().isNull());
    }
    QCOMPARE(aktiv(*f), QList<bool>(8, false));
  }

  // A cell whose type lies outside 0..13 brings "draussen:" and its type
  // through the window's messages, one per cell in visiting order, and the
  // drawing and the rest of the routine go on.
  void typAusserhalb_data() {
    QTest::addColumn<int>("karte");
    QTest::newRow("region map") << 0;
    QTest::newRow("promoted meadows") << 1;
    QTest::newRow("incidence") << 2;
  }
  void typAusserhalb() {
    QFETCH(int, karte);
    Testfenster f;
    regionEinrichten(f, true);
    f->schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
    QStringList sichtbarBeiMeldung;
    f.meldungen.beimZeigen = [&](const auto&) {
      sichtbarBeiMeldung << (f->Label10->isHidden() ? "hidden" : "shown");
    };
    switch (karte) {
      case 0: f->zeigeregion(); break;
      case 1: f->btnzeigeFlaechen->click(); break;
      default: f->InzidenzClick(f->Inzidenz); break;
    }
    QCOMPARE(f.meldungen.texte(), (std::vector<std::string>{"draussen:-3", "draussen:14"}));
    QVERIFY(!f.meldungen.eintraege.front().fehler);
    // The messages come while the map is drawn, before the labels appear.
    QCOMPARE(sichtbarBeiMeldung, (QStringList{"hidden", "hidden"}));
    QCOMPARE(f->Image4->picture().size(), QSize(501, 301));
    QCOMPARE(kartenfarbe(*f, 1.0, {7, 201}), kGrau);
    QCOMPARE(wiesenfarbe(*f, 1), karte == 0 ? kWeissHex : kHellgruen);
    if (karte == 1) QVERIFY(f->txtPasses->isEnabled());
    if (karte > 0) QVERIFY(!f->Label10->isHidden());
  }

  // No map or legend goes through the clipboard: what the user copied stays.
  void zwischenablageBleibt() {
    Testfenster f;
    regionEinrichten(f);
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("copied by the user"));
    QCOMPARE(ablage->text(), QStringLiteral("copied by the user"));

    f->zeigeregion();
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->btnzeigeFlaechen->click();
    f->Inzidenz->click();
    f->TrackBar1->setValue(2);
    QVERIFY(!f->Image4->picture().isNull());
    QCOMPARE(ablage->text(), QStringLiteral("copied by the user"));
    QVERIFY(!ablage->mimeData()->hasImage());
    QVERIFY(f.meldungen.eintraege.empty());
  }

  // A payment text that is no whole number ends the handler through the
  // error box at its first conversion: no flag, picture, label or gating changes.
  void zahlungNichtLesbar_data() {
    QTest::addColumn<int>("ausloeser");
    QTest::newRow("4. Show promoted meadows") << 0;
    QTest::newRow("Show incidence") << 1;
    QTest::newRow("zoom slider") << 2;
  }
  void zahlungNichtLesbar() {
    QFETCH(int, ausloeser);
    Testfenster f;
    regionEinrichten(f);
    f->zeigeregion();
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->txtAngebot->setText(QStringLiteral("1e2"));
    falscheFlaggen(f.d());
    f.meldungen.eintraege.clear();
    const QImage vorher = f->Image4->picture();
    const QString summeVorher = f->lblGesamtkosten->text();
    switch (ausloeser) {
      case 0: f->btnzeigeFlaechen->click(); break;
      case 1: f->Inzidenz->click(); break;
      default: f->TrackBar1->setValue(1); break;
    }
    QCOMPARE(f.meldungen.eintraege.size(), std::size_t{1});
    QVERIFY(f.meldungen.eintraege.front().fehler);
    QCOMPARE(f.meldungen.eintraege.front().text, std::string("'1e2' is not a valid integer value."));
    QCOMPARE(f->Image4->picture(), vorher);
    QVERIFY(f->Image2->picture().isNull() && f->Image3->picture().isNull());
    QCOMPARE(flaggen(f.d()), (std::vector<int>{0, 1, 1, 0}));
    QCOMPARE(legendenSichtbar(*f), (QList<bool>{false, false, false, false}));
    QCOMPARE(f->lblGesamtkosten->text(), summeVorher);
    QCOMPARE(aktiv(*f), QList<bool>(8, true));
  }
};

QTEST_MAIN(TestKartenFenster)
#include "test_karten_fenster.moc"
