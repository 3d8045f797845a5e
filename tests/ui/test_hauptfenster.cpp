// The window as the form builds it and as the user first sees it: every
// component's class, texts, hints, state and place, the keyboard order, the
// charts, and that resizing moves nothing.
#include <QChart>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QAbstractItemView>
#include <QtTest>

#include "fensterhilfen.h"

using namespace talvenir;
using talvenir::test::Testfenster;

namespace {

struct Komponente {
  const char* name;
  const char* klasse;  // the Qt class it stands on
  QString text;        // caption, edit text or a list's prompt
  QStringList eintraege;
  QString hinweis;  // the tooltip; empty for none
  QRect geometrie;  // in the client area, or in the named parent
  const char* eltern;
  bool aktiv;
  bool sichtbar;
  bool beschriftung;  // a caption that may grow to its text
};

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

const QStringList kWochen = {
    "Second last week of May", "Last week of May",   "1st week of June",   "2nd week of June",
    "3rd week of June",        "4th week of June",   "1st week of July",   "2nd week of July",
    "3rd week of July",        "4th week of July",   "5th week of July",   "1st week of August",
    "2nd week of August",      "3rd week of August"};

// The form as first built, before start-up applies Regime open.
const std::vector<Komponente>& formular() {
  static const QString budget = s("Das pro Jahr für die Region verfügbare Budget");
  static const QString laeufe = s("Wie oft soll die Schmetterlingsdynamik simuliert werden (mind. 2x, maximal 100x)");
  static const QString jahre = s("Über wie viele Jahre soll simuliert werden? (mind. 12 Jahre, maximal 100 Jahre)");
  static const QString legende =
      s("Innerhalb eines 4-Jahresintervalls ist die Wiese besetzt für 3-4, 2-3, 1-2, 0-1 Jahr(e)");
  static const std::vector<Komponente> k = {
      {"StringGrid1", "QTableView", {}, {}, {}, {520, 8, 481, 361}, "Form1", true, true, false},
      {"btnDateienLaden", "QPushButton", "Load data", {}, "Lade GIS-Daten", {24, 376, 137, 25}, "Form1", false, true, false},
      {"txtAngebot", "QLineEdit", "60", {}, s("Die Kompensationszahlung kann hier nachträglich verändert werden"),
       {432, 464, 65, 21}, "Form1", false, false, false},
      {"Button2", "QPushButton", s("2. Konnektivität berechnen"), {}, {}, {456, 336, 49, 25}, "Form1", false, false, false},
      {"btnzeigeFlaechen", "QPushButton", "4. Show promoted meadows", {},
       s("Zeige die Flächen mit gefördertem (grün) und konventionellem (rot) Mahdregime"), {24, 560, 153, 25}, "Form1",
       true, true, false},
      {"btnKostenladen", "QPushButton", "Load costs", {}, s("Lade Kosten für Mahdregimes"), {184, 376, 137, 25},
       "Form1", false, true, false},
      {"cmbGefJahre", "QComboBox", "Mowing frequency", {"Every year", "Every second year", "Every third year"},
       s("Alle wie viele Jahre wird gemäht?"), {40, 430, 137, 21}, "Form1", true, true, false},
      {"cmbGefMonate", "QComboBox", "Second cut",
       {"No second cut", "Second cut after 4 weeks", "Second cut after 6 weeks", "Second cut after 8 weeks"},
       s("Wie viele Wochen später folgt eine zweite Mahd?"), {344, 430, 137, 21}, "Form1", true, true, false},
      {"cmbgefWochen", "QComboBox", "First cut", kWochen, s("Wann ist die erste Mahd?"), {192, 430, 137, 21}, "Form1",
       true, true, false},
      {"Panel1", "QFrame", {}, {}, {}, {24, 406, 473, 51}, "Form1", true, true, false},
      {"Label4", "QLabel", "1. Select mowing regime", {}, {}, {16, 8, 115, 13}, "Panel1", true, true, true},
      {"Label1", "QLabel", "=> Payment per hectare", {},
       s("Die Kompensationszahlung (pro ha), die das Budget so gut wie möglich ausschöpft"), {272, 539, 113, 13},
       "Form1", true, true, true},
      {"lblGesamtkosten", "QLabel", s("Die Maßnahme kostet insgesamt:"), {}, {}, {184, 467, 157, 13}, "Form1", false,
       false, true},
      {"Label2", "QLabel", "3a. Enter budget:", {}, budget, {24, 504, 82, 13}, "Form1", true, true, true},
      {"txtBudget", "QLineEdit", "1000", {}, budget, {136, 504, 65, 21}, "Form1", true, true, false},
      {"btnangebotberechnen", "QPushButton", "3b. Calculate compensation payment", {},
       s("Berechne die Kompensationszahlung (pro ha) für das geförderte Mahdregime so, dass das Budget so gut wie "
         "möglich ausgeschöpft wird"),
       {24, 528, 233, 25}, "Form1", true, true, false},
      {"Ende", "QPushButton", "Quit", {}, "Programm beenden", {128, 696, 257, 25}, "Form1", true, true, false},
      {"btnSimulate", "QPushButton", "Simulate", {}, "Simuliere die schmetterlings-Populationsdynamik",
       {312, 592, 153, 25}, "Form1", true, true, false},
      {"txtPasses", "QLineEdit", "10", {}, laeufe, {240, 592, 65, 21}, "Form1", true, true, false},
      {"Label3", "QLabel", "Number of simulation runs", {}, laeufe, {96, 600, 121, 13}, "Form1", true, true, true},
      {"Label5", "QLabel", "Number of simlulation years", {}, jahre, {96, 624, 128, 13}, "Form1", true, true, true},
      {"txtTime", "QLineEdit", "20", {}, jahre, {240, 616, 65, 21}, "Form1", true, true, false},
      {"Inzidenz", "QPushButton", "Show incidence", {},
       s("Zeige auf der Karte, wie oft eine Wiese während des betrachteten Zeitraums besetzt ist"),
       {320, 656, 121, 25}, "Form1", true, true, false},
      {"cmbArt", "QComboBox", "Which species?", {"M. nausithous", "M. teleius", "both"},
       s("Für welche Art(en) soll die Inzidenz gezeigt werden?"), {200, 656, 105, 21}, "Form1", true, true, false},
      {"Chart1", "QChartView", {}, {}, {}, {520, 376, 481, 345}, "Form1", true, true, false},
      {"btnOccupancy", "QPushButton", s("8b. Zeige besetzte Fläche"), {},
       s("Zeige die mittlere Fläche der besetzten Wiesen über die Zeit (Diagramm rechts Mitte)"), {464, 664, 33, 25},
       "Form1", false, false, false},
      {"btnExtinction", "QPushButton", "8c. Zeige Quasi-Extinktionsrisiko", {},
       "Zeige das Quasiextinktionsrisiko (Diagramm rechts unten)", {464, 696, 33, 25}, "Form1", false, false, false},
      {"Image2", "QWidget", {}, {}, legende, {16, 312, 97, 25}, "Form1", true, true, false},
      {"Image3", "QWidget", {}, {}, legende, {136, 312, 97, 25}, "Form1", true, true, false},
      {"ProgressBar1", "QProgressBar", {}, {}, "Zeige den Simulationsverlauf", {312, 624, 153, 16}, "Form1", true, true,
       false},
      {"btnkonnektladen", "QPushButton", "Calculate connectivity", {},
       s("Daten zur Fähigkeit eines Schmetterlings, von einer Wiese zu einer anderen zu gelangen (aus GIS-Daten "
         "berechnet)"),
       {344, 376, 153, 25}, "Form1", false, true, false},
      {"ScrollBox1", "QScrollArea", {}, {}, {}, {8, 8, 501, 301}, "Form1", true, true, false},
      {"Image4", "QWidget", {}, {}, {}, {-8, -8, 361, 185}, "ScrollBox1Inhalt", true, true, false},
      {"TrackBar1", "QSlider", {}, {}, {}, {288, 312, 150, 41}, "Form1", true, false, false},
      {"lblZoom", "QLabel", "", {}, {}, {416, 320, 3, 13}, "Form1", true, true, true},
      {"Label10", "QLabel", QString(7, ' ') + "conventional" + QString(21, ' ') + "promoted", {},
       s("Grüne Wiesen: gefördertes Mahdregime; rote Wiesen: konventionelles Mahdregime"), {8, 352, 189, 13}, "Form1",
       true, false, true},
      {"Label11", "QLabel", "frequently - rarely occupied frequently - rarely occupied", {},
       "Je dunkler, desto häufiger besetzt", {8, 336, 257, 13}, "Form1", true, false, true},
      {"btnberechnekosten", "QPushButton", "2. Calculate costs", {},
       s("Berechne für jede Wiese die Kosten (pro ha) für das gewählte Mahdregime"), {24, 464, 137, 25}, "Form1", true,
       true, false},
      {"Label6", "QLabel",
       "Zoom" + QString(2, ' ') + "(" + QString(1, ' ') + "8" + QString(7, ' ') + "4" + QString(6, ' ') + "2" +
           QString(7, ' ') + "1" + QString(5, ' ') + "1/2" + QString(3, ' ') + "1/4)",
       {}, s("Karte vergrößern oder verkleinern"), {256, 352, 184, 13}, "Form1", true, false, true},
      {"Chart2", "QChartView", {}, {}, {}, {520, 704, 481, 17}, "Form1", true, false, false},
      {"Label7", "QLabel", "6. Butterflies in the landscape", {}, {}, {24, 656, 139, 13}, "Form1", true, true, true},
      {"Label8", "QLabel", "5. Simulate:", {}, {}, {24, 608, 55, 13}, "Form1", true, true, true},
  };
  return k;
}

QString textVon(QWidget* w) {
  if (auto* k = qobject_cast<QPushButton*>(w)) return k->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

const char* const kGesperrt[] = {"btnangebotberechnen", "txtBudget", "btnzeigeFlaechen", "txtPasses",
                                 "txtTime",             "btnSimulate", "cmbArt",         "Inzidenz"};

}  // namespace

class TestHauptfenster : public QObject {
  Q_OBJECT

 private slots:
  void fensterUndSchrift() {
    Testfenster f(false);
    QCOMPARE(f->windowTitle(),
             s("Talvenir - Compensation payments for the protection of Maculinea butterflies Version 01/06"));
    QCOMPARE(f->objectName(), QStringLiteral("Form1"));
    // The client area that the outer 1012 x 754 of the design leaves.
    QCOMPARE(f->size(), QSize(1004, 727));
    for (QWidget* w : f->findChildren<QWidget*>()) {
      const QRect g = w->geometry();
      if (w->parentWidget() == f.fenster.get() && w->isVisibleTo(f.fenster.get())) {
        QVERIFY2(g.right() < f->width() && g.bottom() < f->height(), qPrintable(w->objectName()));
      }
    }
    // 8 points at 96 pixels per inch, inherited by every control.
    QCOMPARE(f->font().pixelSize(), 11);
    QVERIFY(!f->font().bold() && !f->font().italic());
    QCOMPARE(f->btnSimulate->font(), f->font());
    QCOMPARE(f->StringGrid1->font(), f->font());
    QCOMPARE(f->cmbGefJahre->font(), f->font());
  }

  void jedeKomponenteWieImFormular() {
    Testfenster f(false);
    TForm1* form = f.fenster.get();
    for (const Komponente& k : formular()) {
      const QString name = QString::fromLatin1(k.name);
      auto* w = form->findChild<QWidget*>(name);
      QVERIFY2(w != nullptr, k.name);
      QVERIFY2(w->inherits(k.klasse), k.name);
      QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(k.eltern));
      QCOMPARE(textVon(w), k.text);
      QCOMPARE(w->toolTip(), k.hinweis);
      QVERIFY2(w->isEnabled() == k.aktiv, k.name);
      QVERIFY2(w->isVisibleTo(w->parentWidget()) == k.sichtbar, k.name);
      if (k.beschriftung) {
        // A caption keeps its place and designed size and grows only so far
        // that its text is never cut off.
        QCOMPARE(w->pos(), k.geometrie.topLeft());
        QVERIFY2(w->width() >= k.geometrie.width() && w->height() >= k.geometrie.height(), k.name);
        QVERIFY2(w->width() >= w->fontMetrics().horizontalAdvance(textVon(w)), k.name);
        QVERIFY2(w->height() >= w->fontMetrics().height(), k.name);
      } else {
        QCOMPARE(w->geometry(), k.geometrie);
      }
      if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList eintraege;
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        QCOMPARE(eintraege, k.eintraege);
        QCOMPARE(c->currentIndex(), -1);
        QVERIFY(c->isEditable());
        QCOMPARE(c->insertPolicy(), QComboBox::NoInsert);
      }
    }
    // The six series live inside the charts.
    const QList<QLineSeries*> reihen = {form->Series1, form->Series2, form->Series3,
                                        form->Series4, form->Series5, form->Series6};
    for (int i = 0; i < 6; ++i) QCOMPARE(reihen[i]->objectName(), QStringLiteral("Series%1").arg(i + 1));
  }

  // Whatever sans-serif stands in for the form's font, the captions of the
  // buttons that can be seen fit them.
  void knopftexteHabenPlatz() {
    Testfenster f(false);
    for (QPushButton* k : f->findChildren<QPushButton*>()) {
      if (!k->isVisibleTo(f.fenster.get())) continue;  // three hidden buttons are narrower than their captions
      QVERIFY2(k->fontMetrics().horizontalAdvance(k->text()) + 8 <= k->width(), qPrintable(k->objectName()));
    }
  }

  void steuerelementeImEinzelnen() {
    Testfenster f(false);
    QCOMPARE(f->ProgressBar1->minimum(), 0);
    QCOMPARE(f->ProgressBar1->maximum(), 100);
    QCOMPARE(f->ProgressBar1->value(), 0);
    QVERIFY(!f->ProgressBar1->isTextVisible());

    QCOMPARE(f->TrackBar1->orientation(), Qt::Horizontal);
    QCOMPARE(f->TrackBar1->minimum(), -3);
    QCOMPARE(f->TrackBar1->maximum(), 2);
    QCOMPARE(f->TrackBar1->value(), 0);
    QCOMPARE(f->TrackBar1->tickInterval(), 1);
    QCOMPARE(f->TrackBar1->tickPosition(), QSlider::TicksBelow);

    // No picture yet; the map picture sizes itself to each picture, and the
    // scroll range ends with it, keeping its first 8 columns and rows out of view.
    QVERIFY(f->Image4->picture().isNull());
    QVERIFY(f->Image2->picture().isNull() && f->Image3->picture().isNull());
    QImage karte(501, 301, QImage::Format_RGB32);
    karte.fill(Qt::white);
    f->Image4->setPicture(karte);
    QCOMPARE(f->Image4->geometry(), QRect(-8, -8, 501, 301));
    QCOMPARE(f->ScrollBox1->widget()->size(), QSize(493, 293));
    QImage gross(1501, 901, QImage::Format_RGB32);
    f->Image4->setPicture(gross);
    QCOMPARE(f->ScrollBox1->widget()->size(), QSize(1493, 893));
    // Legend pictures keep their size.
    f->Image2->setPicture(QImage(80, 20, QImage::Format_RGB32));
    QCOMPARE(f->Image2->size(), QSize(97, 25));

    // The grid before the meadows arrive: 11 rows, the platform's 5 columns.
    QCOMPARE(f->StringGrid1->rowCount(), 11);
    QCOMPARE(f->StringGrid1->colCount(), 5);
  }

  void diagramme() {
    Testfenster f(false);
    Diagramm* c1 = f->Chart1;
    QCOMPARE(c1->chart()->title(), QStringLiteral("Mean occupied meadow area over time"));
    QCOMPARE(c1->BottomAxis()->min(), 5.0);
    QCOMPARE(c1->BottomAxis()->max(), 20.0);
    QCOMPARE(c1->BottomAxis()->titleText(), QStringLiteral("Time (years)"));
    QCOMPARE(c1->LeftAxis()->min(), 0.0);
    QCOMPARE(c1->LeftAxis()->max(), 100.0);
    QCOMPARE(c1->LeftAxis()->titleText(), QStringLiteral("Occupied area (% of 800 ha meadows total)"));
    Diagramm* c2 = f->Chart2;
    QCOMPARE(c2->chart()->title(),
             s("Quasiextinktion:  Wahrscheinlichkeit, dass im letzten Jahr die Gesamtfläche\nder besetzten Wiesen "
               "oberhalb der Schwelle (Wiesenfläche) liegt"));
    QCOMPARE(c2->BottomAxis()->titleText(), s("Schwelle (Wiesenfläche)"));
    QCOMPARE(c2->LeftAxis()->min(), 0.0);
    QCOMPARE(c2->LeftAxis()->max(), 1.0);
    QCOMPARE(c2->LeftAxis()->titleText(), QStringLiteral("Wahrscheinlichkeit"));

    struct Reihe {
      QLineSeries* reihe;
      Diagramm* diagramm;
      int platz;
      const char* titel;
      QColor farbe;
    };
    const Reihe reihen[] = {
        {f->Series1, c1, 0, "M. nausithous", QColor(255, 0, 0)}, {f->Series2, c1, 1, "M. teleius", QColor(0, 128, 0)},
        {f->Series3, c1, 2, "both", QColor(255, 255, 0)},         {f->Series4, c2, 0, "M. nausithous", QColor(255, 0, 0)},
        {f->Series5, c2, 1, "M. teleius", QColor(0, 128, 0)},     {f->Series6, c2, 2, "beide", QColor(255, 255, 0)},
    };
    for (const Reihe& r : reihen) {
      QCOMPARE(r.diagramm->chart()->series().size(), 3);
      QCOMPARE(r.diagramm->chart()->series().at(r.platz), r.reihe);
      QCOMPARE(r.reihe->name(), QString::fromLatin1(r.titel));
      QCOMPARE(r.reihe->color(), r.farbe);
      QVERIFY(!r.reihe->pointsVisible());
      QVERIFY(!r.reihe->pointLabelsVisible());
      QCOMPARE(r.reihe->count(), 0);
      QCOMPARE(r.reihe->attachedAxes().size(), 2);
    }

    // Chart1 keeps its fixed ranges whatever it holds; the bottom axis of
    // Chart2 follows its points.
    f->Series1->append(50, 150);
    QCOMPARE(c1->BottomAxis()->max(), 20.0);
    QCOMPARE(c1->LeftAxis()->max(), 100.0);
    for (int a = 1; a <= 800; ++a) f->Series4->append(a, 0.5);
    f->Series5->append(-3, 0.1);
    QCOMPARE(c2->BottomAxis()->min(), -3.0);
    QCOMPARE(c2->BottomAxis()->max(), 800.0);
    QCOMPARE(c2->LeftAxis()->max(), 1.0);
    f->Series4->clear();
    f->Series5->clear();
    f->Series6->append(7, 0.2);
    QCOMPARE(c2->BottomAxis()->min(), 6.0);
    QCOMPARE(c2->BottomAxis()->max(), 8.0);
    f->Series6->append(9, 0.2);
    QCOMPARE(c2->BottomAxis()->min(), 7.0);
    QCOMPARE(c2->BottomAxis()->max(), 9.0);
  }

  // What the user sees when the window first appears after start-up.
  void alsErstesGezeigt() {
    Testfenster f;
    QVERIFY(!f->isVisible());
    QVERIFY(f.zeigen());
    for (const char* name : kGesperrt) {
      QVERIFY2(!f->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    }
    QVERIFY(!f.d().simuliert);
    QCOMPARE(f->txtBudget->text(), QStringLiteral("1000"));
    QCOMPARE(f->txtPasses->text(), QStringLiteral("10"));
    QCOMPARE(f->txtTime->text(), QStringLiteral("20"));
    const std::pair<Auswahlliste*, const char*> listen[] = {{f->cmbGefJahre, "Mowing frequency"},
                                                            {f->cmbGefMonate, "Second cut"},
                                                            {f->cmbgefWochen, "First cut"},
                                                            {f->cmbArt, "Which species?"}};
    for (const auto& [liste, prompt] : listen) {
      QCOMPARE(liste->itemIndex(), -1);
      QCOMPARE(liste->currentText(), QString::fromLatin1(prompt));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label6, f->Label10, f->Label11, f->TrackBar1}) {
      QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
    QVERIFY(f->lblZoom->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{f->btnberechnekosten, f->cmbGefJahre, f->cmbGefMonate,
                                                      f->cmbgefWochen, f->Ende, f->StringGrid1}) {
      QVERIFY2(w->isEnabled() && w->isVisible(), qPrintable(w->objectName()));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f->btnDateienLaden, f->btnKostenladen, f->btnkonnektladen}) {
      QVERIFY(w->isVisible() && !w->isEnabled());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f->Button2, f->btnOccupancy, f->btnExtinction, f->txtAngebot,
                                                      f->lblGesamtkosten, f->Chart2}) {
      QVERIFY(!w->isVisible());
    }
    QVERIFY(f->Chart1->isVisible());
    QCOMPARE(f.d().zoom, 1.0);
    QVERIFY(f.meldungen.eintraege.empty());
  }

  // A disabled control takes no click: the gated steps and the three
  // loading buttons cannot be started out of order.
  void gesperrteKnoepfeNehmenKeinenKlick() {
    Testfenster f;
    QVERIFY(f.zeigen());
    for (QPushButton* k : {f->btnangebotberechnen, f->btnzeigeFlaechen, f->btnSimulate, f->Inzidenz,
                           f->btnDateienLaden, f->btnKostenladen, f->btnkonnektladen}) {
      QSignalSpy klicks(k, &QPushButton::clicked);
      QTest::mouseClick(k, Qt::LeftButton);
      QCOMPARE(klicks.count(), 0);
    }
  }

  void farbenDerLandnutzung() {
    Testfenster f(false);
    const TColor erwartet[14] = {0,        0x808080, 0x008000, 0xA0A0A0, 0xA0A0A0, 0x808080, 0xFF0000,
                                 0xFF0000, 0xA0A0A0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xA0A0A0};
    for (int typ = 0; typ <= 13; ++typ) QCOMPARE(f.d().farben[static_cast<std::size_t>(typ)], erwartet[typ]);
  }

  // Tab runs through the controls in the form's order, not their order on
  // screen; disabled, hidden and focus-less controls are passed over.
  void tabfolge() {
    Testfenster f;
    QVERIFY(f.zeigen());
    f->schaltzustandAnwenden(Schaltzustand::Simuliert);
    f->TrackBar1->show();
    f->btnzeigeFlaechen->setFocus();
    QVERIFY(f->btnzeigeFlaechen->hasFocus());
    const QStringList erwartet = {"cmbGefJahre", "cmbGefMonate", "cmbgefWochen", "txtBudget", "btnangebotberechnen",
                                  "Ende",        "btnSimulate",  "txtPasses",    "txtTime",   "Inzidenz",
                                  "cmbArt",      "TrackBar1",    "btnberechnekosten", "StringGrid1"};
    QStringList vorwaerts;
    for (int i = 0; i < erwartet.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      vorwaerts << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(vorwaerts, erwartet);

    // Backwards from the list of the first cut to the button of step 4.
    f->cmbgefWochen->setFocus();
    QStringList rueckwaerts;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      rueckwaerts << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(rueckwaerts, (QStringList{"cmbGefMonate", "cmbGefJahre", "btnzeigeFlaechen"}));
  }

  // Every item of the four lists shows whole: in the closed list's text
  // field (with the cursor moved to its end the field need not scroll, so
  // its first letter stays where an empty field starts) and in the open list
  // (the item's own size fits the list's width, so it is neither shortened
  // with "..." nor cut at the edge).
  void listeneintraegeGanz() {
    Testfenster f(false);
    QVERIFY(f.zeigen());
    for (Auswahlliste* liste : {f->cmbGefJahre, f->cmbGefMonate, f->cmbgefWochen, f->cmbArt}) {
      QLineEdit* feld = liste->lineEdit();
      for (int i = 0; i < liste->count(); ++i) {
        const QString eintrag = liste->itemText(i);
        const QString wo = liste->objectName() + ": " + eintrag;
        liste->setCurrentIndex(i);
        QCOMPARE(feld->text(), eintrag);
        feld->setCursorPosition(0);
        feld->grab();  // the field settles its scrolling when it paints
        const QRect anfang = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        feld->setCursorPosition(static_cast<int>(eintrag.size()));
        feld->grab();
        feld->setCursorPosition(0);  // no paint: the scrolling stays as the end needed it
        QVERIFY2(feld->inputMethodQuery(Qt::ImCursorRectangle).toRect() == anfang, qPrintable(wo + " (closed)"));
      }

      liste->showPopup();
      QAbstractItemView* ansicht = liste->view();
      QVERIFY(ansicht->isVisible());
      QStyleOptionViewItem option;
      option.initFrom(ansicht);
      option.font = ansicht->font();
      for (int i = 0; i < liste->count(); ++i) {
        const QModelIndex index = liste->model()->index(i, liste->modelColumn());
        const int noetig = ansicht->itemDelegate()->sizeHint(option, index).width();
        QVERIFY2(noetig <= ansicht->viewport()->width(), qPrintable(liste->objectName() + ": " + liste->itemText(i) +
                                                                    " (open)"));
      }
      liste->hidePopup();
    }
  }

  // Captions and pictures lie beneath every control that has a window of its
  // own, wherever the two meet; among themselves they keep the form's order.
  // At the slider's right end the zoom factor's caption reaches under its
  // handle, which shows whole.
  void beschriftungenLiegenUntenDrunter() {
    Testfenster f(false);
    TForm1* form = f.fenster.get();
    const QObjectList kinder = form->children();
    for (QObject* k : kinder) {
      if (auto* w = qobject_cast<QWidget*>(k)) w->setVisible(true);  // the hidden ones as well
    }
    QVERIFY(f.zeigen());
    {
      // The slider at its right end with the caption its handler writes
      // there; no map is drawn on this window.
      const QSignalBlocker still(f->TrackBar1);
      f->TrackBar1->setValue(f->TrackBar1->maximum());
    }
    f->lblZoom->setText(QStringLiteral("Zoom = 3.00"));
    QTest::qWait(20);

    const auto gemalt = [](QObject* o) {
      return qobject_cast<Beschriftung*>(o) != nullptr || qobject_cast<Bildfeld*>(o) != nullptr;
    };
    int treffen = 0;
    for (QObject* u : kinder) {
      if (!gemalt(u)) continue;
      auto* unten = static_cast<QWidget*>(u);
      for (QObject* o : kinder) {
        auto* oben = qobject_cast<QWidget*>(o);
        if (oben == nullptr || gemalt(oben)) continue;
        const QRect schnitt = unten->geometry() & oben->geometry();
        if (schnitt.isEmpty()) continue;
        ++treffen;
        QWidget* getroffen = form->childAt(schnitt.center());
        QVERIFY2(getroffen == oben || oben->isAncestorOf(getroffen),
                 qPrintable(unten->objectName() + " over " + oben->objectName()));
      }
    }
    QVERIFY(treffen >= 2);  // the zoom caption and the scale caption meet the slider
    // The legend caption lies over the legend picture it crosses, as the form orders them.
    QCOMPARE(form->childAt((f->Label11->geometry() & f->Image2->geometry()).center()), f->Label11);

    // The handle in the window looks as the slider paints it on its own.
    QStyleOptionSlider option;
    option.initFrom(f->TrackBar1);
    option.orientation = f->TrackBar1->orientation();
    option.minimum = f->TrackBar1->minimum();
    option.maximum = f->TrackBar1->maximum();
    option.sliderPosition = f->TrackBar1->sliderPosition();
    option.sliderValue = f->TrackBar1->value();
    option.singleStep = f->TrackBar1->singleStep();
    option.pageStep = f->TrackBar1->pageStep();
    option.tickPosition = f->TrackBar1->tickPosition();
    option.tickInterval = f->TrackBar1->tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect griff = f->TrackBar1->style()
                            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, f->TrackBar1)
                            .adjusted(2, 2, -2, -2);  // inside its smoothed edge
    QVERIFY(griff.translated(f->TrackBar1->pos()).intersects(f->lblZoom->geometry()));
    // Both pictures are grabbed in device pixels: under a scale factor a
    // logical point covers several of them.
    const QImage allein = f->TrackBar1->grab().toImage();
    const QImage fenster = form->grab().toImage();
    const qreal massstab = allein.devicePixelRatio();
    QCOMPARE(fenster.devicePixelRatio(), massstab);
    const QPoint versatz = (QPointF(f->TrackBar1->pos()) * massstab).toPoint();
    const QRect griffPixel(QPoint(qCeil(griff.left() * massstab), qCeil(griff.top() * massstab)),
                           QPoint(qFloor((griff.right() + 1) * massstab) - 1, qFloor((griff.bottom() + 1) * massstab) - 1));
    QVERIFY(!griffPixel.isEmpty());
    for (int y = griffPixel.top(); y <= griffPixel.bottom(); ++y) {
      for (int x = griffPixel.left(); x <= griffPixel.right(); ++x) {
        QVERIFY2(fenster.pixel(x + versatz.x(), y + versatz.y()) == allein.pixel(x, y),
                 qPrintable(QStringLiteral("handle pixel %1, %2 at scale %3").arg(x).arg(y).arg(massstab)));
      }
    }
  }

  void groesseAendernVerschiebtNichts() {
    Testfenster f;
    QVERIFY(f.zeigen());
    QHash<QWidget*, QRect> vorher;
    for (QWidget* w : f->findChildren<QWidget*>()) vorher.insert(w, w->geometry());
    for (const QSize neu : {QSize(600, 400), QSize(1400, 1000), QSize(1004, 727)}) {
      f->resize(neu);
      QTest::qWait(20);
      for (QWidget* w : f->findChildren<QWidget*>()) {
        if (w->parentWidget() != f.fenster.get()) continue;  // the controls inside keep to their own parents
        QVERIFY2(w->geometry() == vorher.value(w), qPrintable(w->objectName()));
      }
    }
  }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
