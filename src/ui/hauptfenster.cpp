/*
 * Builds and runs the main window of the program. The constructor sets the font chosen by
 * fensterschrift, creates every control at fixed pixel positions in komponentenAnlegen and fills
 * the colour table in FormCreate. Only then does it connect the signals, so each click, list
 * change, slider move and map mouse-up reaches its handler method through ereignis. Handlers work
 * on the shared Programmzustand in zustand_, mostly its deklarationen, and report through
 * meldungen_, which defaults to the owned Qt message object. schaltzustandAnwenden enables the
 * controls of steps 3 to 6 from one Schaltzustand, and every change of a regime list drops back to
 * RegimeOffen.
 */
#include "ui/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "connectivity/konnektdaten.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "platform/zahltext.h"
#include "ui/qt_meldungen.h"

namespace talvenir {

// Formats with fensterZahl using the decimal point of the default QLocale. With a comma locale,
// fensterText(3.14159, 2) keeps min(6, 1 + 2) = 3 digits, "314", and yields "3,14".
QString fensterText(long double wert, int dezimalen) {
  return QString::fromStdString(fensterZahl(wert, dezimalen, QLocale().decimalPoint().toStdString()));
}

namespace {

// The client area that the window's outer size of 1012 x 754 leaves inside
// the frame it was designed with (4-pixel borders, a 19-pixel caption).
constexpr int kClientBreite = 1012 - 2 * 4;
// With these numbers the client area is 1004 x 727 pixels. The constructor passes it to resize,
// which in Qt sets the size without the window frame.
constexpr int kClientHoehe = 754 - 2 * 4 - 19;

// Captions of the form and the widths they were laid out for in "MS Sans
// Serif" 8 pt: the widths of its auto-sized labels.
struct Entwurfsbreite {
  // The text measured in fensterschrift; it is kept equal to the caption of the matching label
  // created in komponentenAnlegen.
  const char* text;
  // The pixel width the caption must fit. For example, Label4's 115 is the width passed in its
  // geometry.
  int breite;
};
// Each entry becomes one (text, width) pair checked by fensterschrift. A caption that is added or
// changed is only checked if its entry here is added or changed too.
constexpr Entwurfsbreite kEntwurfsbreiten[] = {
    {"1. Select mowing regime", 115},
    {"3a. Enter budget:", 82},
    {"=> Payment per hectare", 113},
    {"5. Simulate:", 55},
    {"Number of simulation runs", 121},
    {"Number of simlulation years", 128},
    {"6. Butterflies in the landscape", 139},
    {"frequently - rarely occupied frequently - rarely occupied", 257},
    {"Zoom  ( 8       4      2       1     1/2   1/4)", 184},
};

// The items of the three regime lists and of the species list, and the
// widths of the lists.
constexpr const char* kGefJahre[] = {"Every year", "Every second year", "Every third year"};
// mahdregimelesen stores the item index as zweitschnitt, from 0 for "No second cut" up to 3.
constexpr const char* kGefMonate[] = {"No second cut", "Second cut after 4 weeks", "Second cut after 6 weeks",
                                      "Second cut after 8 weeks"};
// The item order matters: mahdregimelesen stores itemIndex - 1, so "Second last week of May" gives
// woche -1 and "1st week of June" gives 1.
constexpr const char* kGefWochen[] = {
    "Second last week of May", "Last week of May",   "1st week of June",   "2nd week of June", "3rd week of June",
    "4th week of June",        "1st week of July",   "2nd week of July",   "3rd week of July", "4th week of July",
    "5th week of July",        "1st week of August", "2nd week of August", "3rd week of August"};
constexpr const char* kArten[] = {"M. nausithous", "M. teleius", "both"};
// These sizes are shared by the list geometries in komponentenAnlegen and by listenfeld, so the
// room measured for an item is the room its control has.
constexpr int kRegimelistenbreite = 137;
constexpr int kArtlistenbreite = 105;
constexpr int kListenhoehe = 21;

// Turns a fixed array of Latin-1 texts into a QStringList in array order. N comes from the array
// type, so adding an item to one of the arrays above needs no other count.
template <std::size_t N>
QStringList eintraege(const char* const (&texte)[N]) {
  QStringList liste;
  for (const char* t : texte) liste << QString::fromLatin1(t);
  return liste;
}

// The room an item has in the text field of a closed list of this width: the
// style's field less the 2 pixels a line edit keeps on either side and the
// pixel of its cursor.
qreal listenfeld(int breite) {
  // Describes an editable, framed combo box of the given width and the list height, so the style
  // reports the edit field as such a list would lay it out.
  QStyleOptionComboBox option;
  option.rect = QRect(0, 0, breite, kListenhoehe);
  option.editable = true;
  option.frame = true;
  const QRect feld =
      QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr);
  // For example, if the style reports a 110-pixel field, an item may take up to 110 - 4 - 1 = 105
  // pixels.
  return feld.width() - 2 * 2 - 1;
}

// Builds the window font at 11 pixels, normal weight and upright, with a family list that is tried
// in order. It needs a running QApplication, because listenfeld asks its style.
QFont fensterschrift() {
  QFont schrift;
  schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                       QStringLiteral("Helvetica")});
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(11);  // 8 points at 96 pixels per inch
  schrift.setWeight(QFont::Normal);
  schrift.setItalic(false);
  // When the first family in the list resolves, the captions fit by design and nothing is
  // measured.
  if (QFontInfo(schrift).family() == QStringLiteral("MS Sans Serif")) return schrift;
  // A stand-in font is narrowed until the form's captions fit the widths
  // they were laid out for, so that captions and buttons keep their room,
  // and until every list item shows whole in its closed list.
  std::vector<std::pair<QString, qreal>> plaetze;
  // Each pair is a text and the width it may take: design widths for captions, and edit-field
  // widths for list items.
  for (const Entwurfsbreite& e : kEntwurfsbreiten) plaetze.emplace_back(QString::fromLatin1(e.text), e.breite);
  // listenfeld depends only on the width, so it is computed once per list and shared by all items
  // of that list.
  const auto listenplaetze = [&plaetze](const QStringList& texte, int breite) {
    const qreal feld = listenfeld(breite);
    for (const QString& t : texte) plaetze.emplace_back(t, feld);
  };
  listenplaetze(eintraege(kGefJahre), kRegimelistenbreite);
  listenplaetze(eintraege(kGefMonate), kRegimelistenbreite);
  listenplaetze(eintraege(kGefWochen), kRegimelistenbreite);
  listenplaetze(eintraege(kArten), kArtlistenbreite);
  // Returns the largest ratio of measured advance to allowed width. A value of 1 or less means
  // every text fits.
  const auto verhaeltnis = [&plaetze](const QFont& s) {
    const QFontMetricsF masse(s);
    qreal v = 0;
    for (const auto& [text, breite] : plaetze) v = std::max(v, masse.horizontalAdvance(text) / breite);
    return v;
  };
  const qreal anfang = verhaeltnis(schrift);
  // Every text already fits in the unstretched font.
  if (anfang <= 1) return schrift;
  constexpr int kSchmalste = QFont::ExtraCondensed;
  // The first guess scales the stretch inversely to the worst overflow. A ratio of 1.08 gives
  // floor(100 / 1.08) = 92 percent width, never below ExtraCondensed.
  int dehnung = std::max(kSchmalste, static_cast<int>(std::floor(100 / anfang)));
  schrift.setStretch(dehnung);
  // Glyphs do not narrow exactly in proportion: on until everything fits.
  while (dehnung > kSchmalste && verhaeltnis(schrift) > 1) schrift.setStretch(--dehnung);
  // If some text is still too wide at ExtraCondensed, that narrowest font is returned anyway.
  return schrift;
}

// Sets name, geometry and tooltip on a newly created widget and returns the same pointer with its
// own type, so creation and set-up fit in one expression. An empty hint leaves no tooltip.
template <class W>
W* benennen(W* steuerelement, const char* name, const QRect& geometrie, const QString& hinweis = {}) {
  steuerelement->setObjectName(QString::fromLatin1(name));
  steuerelement->setGeometry(geometrie);
  steuerelement->setToolTip(hinweis);
  return steuerelement;
}

// The button is a child of eltern, which owns it and deletes it with itself.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QRect& geometrie,
                   const QString& hinweis = {}) {
  auto* k = benennen(new QPushButton(text, eltern), name, geometrie, hinweis);
  k->setAutoDefault(true);  // Return presses the button that has the focus
  return k;
}

// The starting text is set while no handler is connected yet, so it triggers none.
QLineEdit* eingabe(QWidget* eltern, const char* name, const QString& text, const QRect& geometrie,
                   const QString& hinweis) {
  auto* e = benennen(new QLineEdit(eltern), name, geometrie, hinweis);
  e->setText(text);
  return e;
}

// Unlike the other helpers, this one gives the geometry to the Beschriftung constructor instead of
// calling setGeometry.
Beschriftung* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& geometrie,
                           const QString& hinweis = {}) {
  auto* b = new Beschriftung(text, geometrie, eltern);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(hinweis);
  return b;
}

Auswahlliste* liste(QWidget* eltern, const char* name, const QString& prompt, const QStringList& eintraege,
                    const QRect& geometrie, const QString& hinweis) {
  return benennen(new Auswahlliste(prompt, eintraege, eltern), name, geometrie, hinweis);
}

// autoSize is passed on to Bildfeld; in this file only Image4 is created with true.
Bildfeld* bild(QWidget* eltern, const char* name, bool autoSize, const QRect& geometrie,
               const QString& hinweis = {}) {
  return benennen(new Bildfeld(autoSize, eltern), name, geometrie, hinweis);
}

// Disabling or hiding leaves the control created, named and in the tab order.
void aus(QWidget* w) { w->setEnabled(false); }
void unsichtbar(QWidget* w) { w->setVisible(false); }

}  // namespace

// The font is set before komponentenAnlegen, so every child created there inherits it.
TForm1::TForm1(Programmzustand& zustand, QWidget* eltern)
    : QWidget(eltern), zustand_(zustand), qtMeldungen_(std::make_unique<QtMeldungen>(this)),
      meldungen_(qtMeldungen_.get()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(
      QStringLiteral("Talvenir - Compensation payments for the protection of Maculinea butterflies Version 01/06"));
  setFont(fensterschrift());
  move(148, 190);
  resize(kClientBreite, kClientHoehe);
  komponentenAnlegen();
  // FormCreate only writes the colour table. It is called directly, with the window as the sender.
  FormCreate(this);
  // Bound last, so that the form's own initial texts run no handler.
  ereignisseBinden();
}

// Defined here, where qt_meldungen.h is included, so the owned QtMeldungen is destroyed with its
// full type known.
TForm1::~TForm1() = default;

// Creates every control with its design geometry in window pixels; children of Panel1 and of the
// map content use their parent's coordinates. It then sets the stacking and keyboard order. The
// creation order is the children() order that the label loop relies on.
void TForm1::komponentenAnlegen() {
  StringGrid1 = benennen(new Zellentabelle(this), "StringGrid1", {520, 8, 481, 361});

  btnDateienLaden = knopf(this, "btnDateienLaden", QStringLiteral("Load data"), {24, 376, 137, 25},
                          QStringLiteral("Lade GIS-Daten"));
  aus(btnDateienLaden);

  txtAngebot = eingabe(this, "txtAngebot", QStringLiteral("60"), {432, 464, 65, 21},
                       QStringLiteral("Die Kompensationszahlung kann hier nachträglich verändert werden"));
  aus(txtAngebot);
  // txtAngebot starts disabled and hidden, but ereignisseBinden still binds it to
  // txtAngebotChange.
  unsichtbar(txtAngebot);

  Button2 = knopf(this, "Button2", QStringLiteral("2. Konnektivität berechnen"), {456, 336, 49, 25});
  aus(Button2);
  unsichtbar(Button2);

  btnzeigeFlaechen =
      knopf(this, "btnzeigeFlaechen", QStringLiteral("4. Show promoted meadows"), {24, 560, 153, 25},
            QStringLiteral("Zeige die Flächen mit gefördertem (grün) und konventionellem (rot) Mahdregime"));

  btnKostenladen = knopf(this, "btnKostenladen", QStringLiteral("Load costs"), {184, 376, 137, 25},
                         QStringLiteral("Lade Kosten für Mahdregimes"));
  aus(btnKostenladen);

  // The lists are created in the order years, months, weeks. On screen, weeks (x 192) sits between
  // years (x 40) and months (x 344).
  cmbGefJahre = liste(this, "cmbGefJahre", QStringLiteral("Mowing frequency"), eintraege(kGefJahre),
                      {40, 430, kRegimelistenbreite, kListenhoehe}, QStringLiteral("Alle wie viele Jahre wird gemäht?"));
  cmbGefMonate = liste(this, "cmbGefMonate", QStringLiteral("Second cut"), eintraege(kGefMonate),
                       {344, 430, kRegimelistenbreite, kListenhoehe},
                       QStringLiteral("Wie viele Wochen später folgt eine zweite Mahd?"));
  cmbgefWochen = liste(this, "cmbgefWochen", QStringLiteral("First cut"), eintraege(kGefWochen),
                       {192, 430, kRegimelistenbreite, kListenhoehe}, QStringLiteral("Wann ist die erste Mahd?"));

  // A raised 1-pixel panel framing step 1. It spans y 406 to 457, behind the three lists at y 430.
  Panel1 = benennen(new QFrame(this), "Panel1", {24, 406, 473, 51});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);

  // A child of Panel1, so its position is relative to the panel; in window pixels it sits at (40,
  // 414).
  Label4 = beschriftung(Panel1, "Label4", QStringLiteral("1. Select mowing regime"), {16, 8, 115, 13});
  Label1 = beschriftung(this, "Label1", QStringLiteral("=> Payment per hectare"), {272, 539, 113, 13},
                        QStringLiteral("Die Kompensationszahlung (pro ha), die das Budget so gut wie möglich ausschöpft"));
  lblGesamtkosten =
      beschriftung(this, "lblGesamtkosten", QStringLiteral("Die Maßnahme kostet insgesamt:"), {184, 467, 157, 13});
  aus(lblGesamtkosten);
  unsichtbar(lblGesamtkosten);
  Label2 = beschriftung(this, "Label2", QStringLiteral("3a. Enter budget:"), {24, 504, 82, 13},
                        QStringLiteral("Das pro Jahr für die Region verfügbare Budget"));

  txtBudget = eingabe(this, "txtBudget", QStringLiteral("1000"), {136, 504, 65, 21},
                      QStringLiteral("Das pro Jahr für die Region verfügbare Budget"));
  btnangebotberechnen = knopf(this, "btnangebotberechnen", QStringLiteral("3b. Calculate compensation payment"),
                              {24, 528, 233, 25},
                              QStringLiteral("Berechne die Kompensationszahlung (pro ha) für das geförderte "
                                             "Mahdregime so, dass das Budget so gut wie möglich ausgeschöpft wird"));
  Ende = knopf(this, "Ende", QStringLiteral("Quit"), {128, 696, 257, 25}, QStringLiteral("Programm beenden"));
  btnSimulate = knopf(this, "btnSimulate", QStringLiteral("Simulate"), {312, 592, 153, 25},
                      QStringLiteral("Simuliere die schmetterlings-Populationsdynamik"));

  // Each hint is shared by an input and its label, so both show the same tooltip.
  const QString hinweisLaeufe =
      QStringLiteral("Wie oft soll die Schmetterlingsdynamik simuliert werden (mind. 2x, maximal 100x)");
  const QString hinweisJahre =
      QStringLiteral("Über wie viele Jahre soll simuliert werden? (mind. 12 Jahre, maximal 100 Jahre)");
  txtPasses = eingabe(this, "txtPasses", QStringLiteral("10"), {240, 592, 65, 21}, hinweisLaeufe);
  Label3 = beschriftung(this, "Label3", QStringLiteral("Number of simulation runs"), {96, 600, 121, 13},
                        hinweisLaeufe);
  Label5 = beschriftung(this, "Label5", QStringLiteral("Number of simlulation years"), {96, 624, 128, 13},
                        hinweisJahre);
  txtTime = eingabe(this, "txtTime", QStringLiteral("20"), {240, 616, 65, 21}, hinweisJahre);

  Inzidenz = knopf(this, "Inzidenz", QStringLiteral("Show incidence"), {320, 656, 121, 25},
                   QStringLiteral("Zeige auf der Karte, wie oft eine Wiese während des betrachteten Zeitraums "
                                  "besetzt ist"));
  cmbArt = liste(this, "cmbArt", QStringLiteral("Which species?"), eintraege(kArten),
                 {200, 656, kArtlistenbreite, kListenhoehe},
                 QStringLiteral("Für welche Art(en) soll die Inzidenz gezeigt werden?"));

  // Chart1 starts with years 5 to 20 on the bottom axis and 0 to 100 percent on the left.
  Chart1 = benennen(new Diagramm(QStringLiteral("Mean occupied meadow area over time"), QStringLiteral("Time (years)"),
                                 QStringLiteral("Occupied area (% of 800 ha meadows total)"), this),
                    "Chart1", {520, 376, 481, 345});
  Chart1->BottomAxis()->setRange(5, 20);
  Chart1->LeftAxis()->setRange(0, 100);
  Series1 = Chart1->reiheHinzufuegen(QStringLiteral("M. nausithous"), QColor(0xFF, 0x00, 0x00));
  Series2 = Chart1->reiheHinzufuegen(QStringLiteral("M. teleius"), QColor(0x00, 0x80, 0x00));
  Series3 = Chart1->reiheHinzufuegen(QStringLiteral("both"), QColor(0xFF, 0xFF, 0x00));
  Series1->setObjectName(QStringLiteral("Series1"));
  Series2->setObjectName(QStringLiteral("Series2"));
  Series3->setObjectName(QStringLiteral("Series3"));

  // btnOccupancy and btnExtinction are 33 pixels wide, disabled and hidden, yet their click
  // handlers are still bound.
  btnOccupancy = knopf(this, "btnOccupancy", QStringLiteral("8b. Zeige besetzte Fläche"), {464, 664, 33, 25},
                       QStringLiteral("Zeige die mittlere Fläche der besetzten Wiesen über die Zeit (Diagramm "
                                      "rechts Mitte)"));
  aus(btnOccupancy);
  unsichtbar(btnOccupancy);
  btnExtinction = knopf(this, "btnExtinction", QStringLiteral("8c. Zeige Quasi-Extinktionsrisiko"),
                        {464, 696, 33, 25},
                        QStringLiteral("Zeige das Quasiextinktionsrisiko (Diagramm rechts unten)"));
  aus(btnExtinction);
  unsichtbar(btnExtinction);

  const QString hinweisLegende =
      QStringLiteral("Innerhalb eines 4-Jahresintervalls ist die Wiese besetzt für 3-4, 2-3, 1-2, 0-1 Jahr(e)");
  // Both legend pictures keep the given size (autoSize false) and share one tooltip.
  Image2 = bild(this, "Image2", false, {16, 312, 97, 25}, hinweisLegende);
  Image3 = bild(this, "Image3", false, {136, 312, 97, 25}, hinweisLegende);

  ProgressBar1 = benennen(new Fortschrittsbalken(this), "ProgressBar1", {312, 624, 153, 16},
                          QStringLiteral("Zeige den Simulationsverlauf"));

  btnkonnektladen = knopf(this, "btnkonnektladen", QStringLiteral("Calculate connectivity"), {344, 376, 153, 25},
                          QStringLiteral("Daten zur Fähigkeit eines Schmetterlings, von einer Wiese zu einer "
                                         "anderen zu gelangen (aus GIS-Daten berechnet)"));
  aus(btnkonnektladen);

  // The scroll box takes no focus, so Tab passes over it. With widgetResizable false, the content
  // keeps the size kartengroesseAnpassen gives it instead of stretching to the viewport.
  ScrollBox1 = benennen(new QScrollArea(this), "ScrollBox1", {8, 8, 501, 301});
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  ScrollBox1->setWidgetResizable(false);
  // The map's origin lies 8 pixels left of and above the box's client
  // origin; the scroll range ends with the map, so its first 8 columns and
  // rows stay out of view, as the form places it.
  karteninhalt_ = new QWidget;
  karteninhalt_->setObjectName(QStringLiteral("ScrollBox1Inhalt"));
  // Placed at (-8, -8) inside the content widget. autoSize true lets the picture resize itself to
  // each map, which emits groesseGeaendert once the signals are bound.
  Image4 = bild(karteninhalt_, "Image4", true, {-8, -8, 361, 185});
  // setWidget reparents the parentless content widget to the scroll area, which then owns it.
  ScrollBox1->setWidget(karteninhalt_);
  // For example, with {-8, -8, 361, 185} the content becomes 353 x 177, so the scroll range ends
  // exactly at the picture's last column and row.
  kartengroesseAnpassen();

  // The slider has six positions, from -3 to 2, and starts at 0. It is hidden at start, like its
  // caption Label6, which lists six zoom factors.
  TrackBar1 = benennen(new Zoomregler(this), "TrackBar1", {288, 312, 150, 41});
  TrackBar1->setRange(-3, 2);
  TrackBar1->setValue(0);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(2);
  TrackBar1->setTickInterval(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  unsichtbar(TrackBar1);

  // Empty and 3 pixels wide, with no text set here. Its text can outgrow that width, which is why
  // labels are lowered beneath the controls below.
  lblZoom = beschriftung(this, "lblZoom", QString(), {416, 320, 3, 13});
  Label10 = beschriftung(this, "Label10",
                         QStringLiteral("       conventional                     promoted"), {8, 352, 189, 13},
                         QStringLiteral("Grüne Wiesen: gefördertes Mahdregime; rote Wiesen: konventionelles "
                                        "Mahdregime"));
  unsichtbar(Label10);
  Label11 = beschriftung(this, "Label11",
                         QStringLiteral("frequently - rarely occupied frequently - rarely occupied"),
                         {8, 336, 257, 13}, QStringLiteral("Je dunkler, desto häufiger besetzt"));
  unsichtbar(Label11);

  btnberechnekosten =
      knopf(this, "btnberechnekosten", QStringLiteral("2. Calculate costs"), {24, 464, 137, 25},
            QStringLiteral("Berechne für jede Wiese die Kosten (pro ha) für das gewählte Mahdregime"));

  Label6 = beschriftung(this, "Label6", QStringLiteral("Zoom  ( 8       4      2       1     1/2   1/4)"),
                        {256, 352, 184, 13}, QStringLiteral("Karte vergrößern oder verkleinern"));
  unsichtbar(Label6);

  // Chart2 is 17 pixels high and hidden. Its left axis holds probabilities from 0 to 1, and its
  // bottom axis follows the data.
  Chart2 = benennen(new Diagramm(QStringLiteral("Quasiextinktion:  Wahrscheinlichkeit, dass im letzten Jahr die "
                                                "Gesamtfläche\nder besetzten Wiesen oberhalb der Schwelle "
                                                "(Wiesenfläche) liegt"),
                                 QStringLiteral("Schwelle (Wiesenfläche)"), QStringLiteral("Wahrscheinlichkeit"),
                                 this),
                    "Chart2", {520, 704, 481, 17});
  Chart2->LeftAxis()->setRange(0, 1);
  Chart2->untenAutomatisch();
  Series4 = Chart2->reiheHinzufuegen(QStringLiteral("M. nausithous"), QColor(0xFF, 0x00, 0x00));
  Series5 = Chart2->reiheHinzufuegen(QStringLiteral("M. teleius"), QColor(0x00, 0x80, 0x00));
  Series6 = Chart2->reiheHinzufuegen(QStringLiteral("beide"), QColor(0xFF, 0xFF, 0x00));
  Series4->setObjectName(QStringLiteral("Series4"));
  Series5->setObjectName(QStringLiteral("Series5"));
  Series6->setObjectName(QStringLiteral("Series6"));
  unsichtbar(Chart2);

  Label7 = beschriftung(this, "Label7", QStringLiteral("6. Butterflies in the landscape"), {24, 656, 139, 13});
  Label8 = beschriftung(this, "Label8", QStringLiteral("5. Simulate:"), {24, 608, 55, 13});

  // The three lists of step 1 lie above its panel.
  Panel1->lower();
  // Labels and pictures are painted on the window itself, beneath every
  // control that has a window of its own (so a caption that grows, such as
  // the zoom factor beside the slider, never covers a control); among
  // themselves they keep the form's order.
  const QObjectList kinder = children();
  // Walks the children from last to first. Each lower() puts a widget at the bottom, so the
  // first-created label ends lowest and later labels stay above earlier ones, as in the form.
  // Panel1 was lowered first, so these labels also go beneath it; Label4 is Panel1's child and is
  // not touched here.
  for (auto k = kinder.rbegin(); k != kinder.rend(); ++k) {
    if (qobject_cast<Beschriftung*>(*k) != nullptr || qobject_cast<Bildfeld*>(*k) != nullptr) {
      static_cast<QWidget*>(*k)->lower();
    }
  }

  // The keyboard order of the form; controls that take no focus (panel,
  // progress bar, scroll box, charts) keep their place but are passed over.
  const std::initializer_list<QWidget*> tabfolge = {
      StringGrid1, btnDateienLaden, txtAngebot,   Button2,       btnzeigeFlaechen, btnKostenladen,
      cmbGefJahre, cmbGefMonate,    cmbgefWochen, txtBudget,     btnangebotberechnen, Ende,
      btnSimulate, txtPasses,       txtTime,      Inzidenz,      cmbArt,           btnOccupancy,
      btnExtinction, btnkonnektladen, TrackBar1,  btnberechnekosten};
  // Chains setTabOrder over consecutive pairs, so Tab moves through the list in this order,
  // starting at StringGrid1.
  QWidget* vorher = nullptr;
  for (QWidget* w : tabfolge) {
    if (vorher != nullptr) setTabOrder(vorher, w);
    vorher = w;
  }
}

// Each lambda copies the control and the member pointer. The inner lambda runs the handler through
// ereignis, with the control as the sender, matching the form's handler signature.
void TForm1::ereignisseBinden() {
  const auto klick = [this](QPushButton* knopf, void (TForm1::*handler)(QObject*)) {
    connect(knopf, &QPushButton::clicked, this, [this, knopf, handler] { ereignis([&] { (this->*handler)(knopf); }); });
  };
  klick(btnDateienLaden, &TForm1::btnDateienLadenClick);
  klick(Button2, &TForm1::Button2Click);
  klick(btnzeigeFlaechen, &TForm1::btnzeigeFlaechenClick);
  klick(btnKostenladen, &TForm1::btnKostenladenClick);
  klick(btnangebotberechnen, &TForm1::btnangebotberechnenClick);
  klick(Ende, &TForm1::EndeClick);
  klick(btnSimulate, &TForm1::btnSimulateClick);
  klick(Inzidenz, &TForm1::InzidenzClick);
  klick(btnOccupancy, &TForm1::btnOccupancyClick);
  klick(btnExtinction, &TForm1::btnExtinctionClick);
  klick(btnkonnektladen, &TForm1::btnkonnektladenClick);
  klick(btnberechnekosten, &TForm1::btnberechnekostenClick);

  const auto aenderung = [this](Auswahlliste* liste, void (TForm1::*handler)(QObject*)) {
    connect(liste, &Auswahlliste::geaendert, this, [this, liste, handler] { ereignis([&] { (this->*handler)(liste); }); });
  };
  aenderung(cmbGefJahre, &TForm1::cmbGefJahreChange);
  aenderung(cmbgefWochen, &TForm1::cmbgefWochenChange);
  aenderung(cmbGefMonate, &TForm1::cmbGefMonateChange);

  // txtAngebot's change signal is bound through aenderungBinden rather than a direct connect.
  aenderungBinden(txtAngebot, this, [this] { ereignis([this] { txtAngebotChange(txtAngebot); }); });

  connect(TrackBar1, &Zoomregler::geaendert, this, [this] { ereignis([this] { TrackBar1Change(TrackBar1); }); });

  // Mouse-up on the map passes the button, the modifiers and the position to Image4MouseUp.
  connect(Image4, &Bildfeld::mausLosgelassen, this,
          [this](Qt::MouseButton knopf, Qt::KeyboardModifiers tasten, int x, int y) {
            ereignis([&] { Image4MouseUp(Image4, knopf, tasten, x, y); });
          });

  // The scroll range follows the map picture, which sizes itself to each new map.
  connect(Image4, &Bildfeld::groesseGeaendert, this, &TForm1::kartengroesseAnpassen);
}

// Sizes the scroll content to reach the picture's right and bottom edges. QRect::right() is x +
// width - 1, so adding 1 gives the exclusive edge. Negative edges clamp to 0, as for a picture at
// -8 that is only 5 pixels wide.
void TForm1::kartengroesseAnpassen() {
  const QRect g = Image4->geometry();
  karteninhalt_->resize(std::max(0, g.right() + 1), std::max(0, g.bottom() + 1));
}

// A null argument restores the window's own QtMeldungen. Any other object stays owned by the
// caller and must outlive its use through meldungen_.
void TForm1::meldungenSetzen(Meldungen* meldungen) {
  meldungen_ = meldungen != nullptr ? meldungen : qtMeldungen_.get();
}

// Because the method is noexcept, an exception leaving it would end the program, so failures in
// formatting or showing the message are swallowed here.
void TForm1::fehlerZeigen(const char* text) noexcept {
  try {
    meldungen_->fehler(fehlerBoxText(text));
  } catch (...) {
    // Showing the error failed as well; the window goes on regardless.
  }
}

void TForm1::schaltzustandAnwenden(Schaltzustand zustand) {
  // A reference, so the switch below writes into the shared state; schritt6 reads the value before
  // the switch changes it.
  bool& simuliert = zustand_.deklarationen.simuliert;
  const bool schritt3 = zustand != Schaltzustand::RegimeOffen;
  const bool schritt4 = zustand == Schaltzustand::ZahlungBereit || zustand == Schaltzustand::WiesenGezeigt ||
                        zustand == Schaltzustand::Simuliert;
  const bool schritt5 = zustand == Schaltzustand::WiesenGezeigt || zustand == Schaltzustand::Simuliert;
  const bool schritt6 =
      zustand == Schaltzustand::Simuliert || (zustand == Schaltzustand::WiesenGezeigt && simuliert);
  btnangebotberechnen->setEnabled(schritt3);
  txtBudget->setEnabled(schritt3);
  btnzeigeFlaechen->setEnabled(schritt4);
  txtPasses->setEnabled(schritt5);
  txtTime->setEnabled(schritt5);
  btnSimulate->setEnabled(schritt5);
  cmbArt->setEnabled(schritt6);
  Inzidenz->setEnabled(schritt6);
  switch (zustand) {
    case Schaltzustand::RegimeOffen:
    case Schaltzustand::KostenBereit:
    case Schaltzustand::ZahlungBereit:
      simuliert = false;
      break;
    case Schaltzustand::WiesenGezeigt:
      break;
    case Schaltzustand::Simuliert:
      simuliert = true;
      break;
  }
}

// ---------------------------------------------------------------- start-up and quit

void TForm1::FormCreate(QObject*) {
  // Sets entries 1 to 13 of the colour table; entry 0 and any entry past 13 are left as they are.
  auto& farben = zustand_.deklarationen.farben;
  farben[1] = 0x808080;
  farben[2] = 0x008000;
  farben[3] = 0xA0A0A0;
  farben[4] = 0xA0A0A0;
  farben[5] = 0x808080;
  farben[6] = 0xFF0000;
  farben[7] = 0xFF0000;
  farben[8] = 0xA0A0A0;
  farben[9] = 0x000000;
  farben[10] = 0xFFFFFF;
  farben[11] = 0xFFFFFF;
  farben[12] = 0xFFFFFF;
  farben[13] = 0xA0A0A0;
}

void TForm1::EndeClick(QObject*) {
  // Asks the message loop to end once this handler has returned.
  QCoreApplication::exit(0);
}

// Accepting the event and ending the loop makes closing the window end the program the same way
// Quit does.
void TForm1::closeEvent(QCloseEvent* ereignis) {
  ereignis->accept();
  QCoreApplication::exit(0);
}

void TForm1::btnDateienLadenClick(QObject*) {}

void TForm1::btnKostenladenClick(QObject*) {}

void TForm1::btnkonnektladenClick(QObject*) {}

// The talvenir:: qualifier is needed: inside the class, the unqualified name would find this
// member function first instead of the namespace function.
void TForm1::patchesladen() { talvenir::patchesladen(zustand_.deklarationen); }

void TForm1::PixelLaden() { talvenir::PixelLaden(zustand_.deklarationen); }

// After loading, wiesenanzeigen is called to show the meadows.
void TForm1::wiesenladen() {
  talvenir::wiesenladen(zustand_.deklarationen);
  wiesenanzeigen();
}

void TForm1::konnektladen() { talvenir::konnektladen(zustand_.deklarationen); }

// ---------------------------------------------------------------- the regime lists

TMahdregime mahdregimelesen(TForm1& Form1) {
  // Checks years, months and weeks in that order. The first list without a selection gets a
  // message and the focus, and a default-constructed TMahdregime is returned without changing the
  // switch state. Otherwise jahre = index + 1 ("Every third year" gives 3), zweitschnitt = index,
  // woche = index - 1, and the later steps are reset to RegimeOffen.
  if (Form1.cmbGefJahre->itemIndex() == -1) {
    Form1.meldungen().nachricht("Please select year");
    Form1.cmbGefJahre->setFocus();
    return {};
  }
  if (Form1.cmbGefMonate->itemIndex() == -1) {
    Form1.meldungen().nachricht("Please select month");
    Form1.cmbGefMonate->setFocus();
    return {};
  }
  if (Form1.cmbgefWochen->itemIndex() == -1) {
    Form1.meldungen().nachricht("Please select week");
    Form1.cmbgefWochen->setFocus();
    return {};
  }
  TMahdregime regime;
  regime.jahre = Form1.cmbGefJahre->itemIndex() + 1;
  regime.zweitschnitt = static_cast<std::uint8_t>(Form1.cmbGefMonate->itemIndex());
  regime.woche = Form1.cmbgefWochen->itemIndex() - 1;
  Form1.schaltzustandAnwenden(Schaltzustand::RegimeOffen);
  return regime;
}

// Any change of a regime list disables steps 3 to 6 and clears simuliert, so costs, payment and
// simulation must be reached again.
void TForm1::cmbGefJahreChange(QObject*) { schaltzustandAnwenden(Schaltzustand::RegimeOffen); }

void TForm1::cmbgefWochenChange(QObject*) { schaltzustandAnwenden(Schaltzustand::RegimeOffen); }

void TForm1::cmbGefMonateChange(QObject*) { schaltzustandAnwenden(Schaltzustand::RegimeOffen); }

}  // namespace talvenir
