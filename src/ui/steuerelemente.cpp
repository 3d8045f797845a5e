#include "ui/steuerelemente.h"

#include <QAbstractButton>
#include <QChart>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/zahltext.h"

namespace talvenir {

// ---------------------------------------------------------------- Beschriftung

Beschriftung::Beschriftung(const QString& text, const QRect& geometrie, QWidget* eltern)
    : QLabel(eltern), entwurf_(geometrie.size()) {
  setTextFormat(Qt::PlainText);  // captions are shown as they are, never as markup
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setGeometry(geometrie);
  setText(text);
}

void Beschriftung::setText(const QString& text) {
  QLabel::setText(text);
  anpassen();
}

void Beschriftung::changeEvent(QEvent* ereignis) {
  QLabel::changeEvent(ereignis);
  if (ereignis->type() == QEvent::FontChange) anpassen();
}

void Beschriftung::anpassen() {
  const QFontMetrics fm(font());
  const int breite = std::max(entwurf_.width(), fm.horizontalAdvance(text()));
  const int hoehe = std::max(entwurf_.height(), fm.height());
  if (breite != width() || hoehe != height()) resize(breite, hoehe);
}

// ---------------------------------------------------------------- Auswahlliste

Auswahlliste::Auswahlliste(const QString& prompt, const QStringList& eintraege, QWidget* eltern)
    : QComboBox(eltern) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(8);
  addItems(eintraege);
  setCurrentIndex(-1);
  setEditText(prompt);
  // A pick by the user (mouse, keyboard, wheel, a typed text confirmed with
  // Return) arrives as `activated`; typing arrives as `textEdited`, which the
  // program's own changes of the text never send.
  connect(this, &QComboBox::activated, this, &Auswahlliste::geaendert);
  connect(lineEdit(), &QLineEdit::textEdited, this, &Auswahlliste::geaendert);
  // A chosen item longer than the field shows from its first letter, not
  // scrolled to its end.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->setCursorPosition(0); });
}

int Auswahlliste::itemIndex() const {
  const int index = currentIndex();
  return index >= 0 && currentText() == itemText(index) ? index : -1;
}

// ---------------------------------------------------------------- Bildfeld

Bildfeld::Bildfeld(bool autoSize, QWidget* eltern) : QWidget(eltern), autoSize_(autoSize) {}

void Bildfeld::setPicture(const QImage& bild) {
  bild_ = bild;
  if (autoSize_ && bild_.size() != size()) {
    resize(bild_.size());
    emit groesseGeaendert();
  }
  update();
}

void Bildfeld::paintEvent(QPaintEvent*) {
  if (bild_.isNull()) return;
  QPainter maler(this);
  maler.drawImage(0, 0, bild_);
}

void Bildfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
  const QPoint p = ereignis->position().toPoint();
  emit mausLosgelassen(ereignis->button(), ereignis->modifiers(), p.x(), p.y());
  QWidget::mouseReleaseEvent(ereignis);
}

// ---------------------------------------------------------------- Zoomregler

Zoomregler::Zoomregler(QWidget* eltern) : QSlider(Qt::Horizontal, eltern) {
  connect(this, &QSlider::valueChanged, this, &Zoomregler::geaendert);
}

void Zoomregler::mouseReleaseEvent(QMouseEvent* ereignis) {
  QSlider::mouseReleaseEvent(ereignis);
  if (ereignis->button() == Qt::LeftButton) emit geaendert();
}

void Zoomregler::keyReleaseEvent(QKeyEvent* ereignis) {
  QSlider::keyReleaseEvent(ereignis);
  if (ereignis->isAutoRepeat()) return;
  switch (ereignis->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      emit geaendert();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- Fortschrittsbalken

Fortschrittsbalken::Fortschrittsbalken(QWidget* eltern) : QProgressBar(eltern) {
  setTextVisible(false);
  setRange(0, 100);
  setValue(0);
}

// QProgressBar empties itself when its value leaves a new range; the bar
// that the simulation expects keeps its position at the nearest end instead.
void Fortschrittsbalken::bereichGeaendert(int alterWert) {
  setValue(std::clamp(alterWert, minimum(), maximum()));
  repaint();
}

void Fortschrittsbalken::setMax(int wert) {
  const int alt = value();
  setMaximum(wert);
  bereichGeaendert(alt);
}

void Fortschrittsbalken::setMin(int wert) {
  const int alt = value();
  setMinimum(wert);
  bereichGeaendert(alt);
}

void Fortschrittsbalken::setPosition(int wert) {
  setValue(std::clamp(wert, minimum(), maximum()));
  repaint();
}

void Fortschrittsbalken::setStep(int wert) { schritt_ = wert; }

void Fortschrittsbalken::stepIt() {
  const long long neu = static_cast<long long>(value()) + schritt_;
  setValue(static_cast<int>(std::clamp<long long>(neu, minimum(), maximum())));
  repaint();
}

// ---------------------------------------------------------------- Diagramm

namespace {

// Labels every 1, 2 or 5 times a power of ten, at most `schritte` steps over
// the range, at whole multiples of that step, as an automatic axis does; the
// step is never below `kleinsterSchritt` (an axis of whole units labels no
// halves). Each label is a category ending at its value, so the axis writes
// the text given here: Qt's own localised axis numbers would take the
// locale's digits (Arabic-Indic ones, say) where the window writes ASCII.
void teilungWaehlen(QCategoryAxis* achse, qreal min, qreal max, qreal schritte, qreal kleinsterSchritt,
                    const std::string& trennzeichen) {
  for (const QString& alt : achse->categoriesLabels()) achse->remove(alt);
  const qreal spanne = max - min;
  if (!(spanne > 0)) return;
  const qreal zehnerpotenz = std::pow(10.0, std::floor(std::log10(spanne / schritte)));
  qreal schritt = zehnerpotenz;
  for (const qreal faktor : {1.0, 2.0, 5.0, 10.0}) {
    schritt = faktor * zehnerpotenz;
    if (spanne / schritt <= schritte) break;
  }
  schritt = std::max(schritt, kleinsterSchritt);
  achse->setStartValue(min);
  // Ticks as multiples of the step, so that no sum of steps drifts off a
  // round value; the end counts within a millionth of a step.
  const qreal erster = std::ceil(min / schritt - 1e-6);
  for (qreal k = erster; k * schritt <= max + schritt * 1e-6; ++k) {
    const qreal wert = std::min(std::max(k * schritt, min), max);
    achse->append(QString::fromStdString(diagrammZahl(wert, trennzeichen)), wert);
  }
}

void achseEinrichten(QCategoryAxis* achse, const QString& titel, const QFont& schrift, qreal schritte,
                     qreal kleinsterSchritt, const std::string& trennzeichen) {
  achse->setTitleText(titel);
  achse->setTitleFont(schrift);
  achse->setLabelsFont(schrift);
  achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  QObject::connect(achse, &QValueAxis::rangeChanged, achse,
                   [achse, schritte, kleinsterSchritt, trennzeichen](qreal min, qreal max) {
                     teilungWaehlen(achse, min, max, schritte, kleinsterSchritt, trennzeichen);
                   });
}

}  // namespace

Diagramm::Diagramm(const QString& titel, const QString& untenTitel, const QString& linksTitel, QWidget* eltern)
    // Built on its own chart: a chart view made without one makes a default
    // chart, which a later setChart would orphan.
    : QChartView(new QChart, eltern), unten_(new QCategoryAxis), links_(new QCategoryAxis) {
  QChart* diagramm = chart();
  // Titles, captions and legend in the window's font, as the chart has room for it.
  diagramm->setTitleFont(font());
  diagramm->legend()->setFont(font());
  diagramm->setTitle(titel);
  diagramm->setBackgroundRoundness(0);
  diagramm->setDropShadowEnabled(false);
  diagramm->setBackgroundBrush(palette().window());
  diagramm->setPlotAreaBackgroundVisible(false);  // the back wall is transparent
  diagramm->setMargins(QMargins(4, 4, 4, 4));
  diagramm->layout()->setContentsMargins(0, 0, 0, 0);
  diagramm->legend()->setAlignment(Qt::AlignRight);
  // Axis numbers with the user's decimal separator, as every number of the
  // window has.
  const std::string trennzeichen = QLocale().decimalPoint().toStdString();
  // The bottom axes count whole years or whole hectares.
  achseEinrichten(unten_, untenTitel, font(), 10, 1, trennzeichen);
  achseEinrichten(links_, linksTitel, font(), 5, 0, trennzeichen);
  diagramm->addAxis(unten_, Qt::AlignBottom);
  diagramm->addAxis(links_, Qt::AlignLeft);
  setMinimumSize(0, 0);  // the form decides the size, however small
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::NoFocus);
}

QLineSeries* Diagramm::reiheHinzufuegen(const QString& titel, const QColor& farbe) {
  auto* reihe = new QLineSeries;
  reihe->setName(titel);
  reihe->setColor(farbe);
  reihe->setPointsVisible(false);
  reihe->setPointLabelsVisible(false);
  chart()->addSeries(reihe);
  reihe->attachAxis(unten_);
  reihe->attachAxis(links_);
  connect(reihe, &QXYSeries::pointAdded, this, [this, reihe](int i) {
    if (untenAutomatisch_) untenErweitern(reihe->at(i).x());
  });
  const auto neu = [this] {
    if (untenAutomatisch_) untenAnpassen();
  };
  connect(reihe, &QXYSeries::pointRemoved, this, neu);
  connect(reihe, &QXYSeries::pointsRemoved, this, neu);
  connect(reihe, &QXYSeries::pointReplaced, this, neu);
  connect(reihe, &QXYSeries::pointsReplaced, this, neu);
  return reihe;
}

void Diagramm::untenAutomatisch() {
  untenAutomatisch_ = true;
  untenAnpassen();
}

void Diagramm::untenAnpassen() {
  untenLeer_ = true;
  for (QAbstractSeries* reihe : chart()->series()) {
    for (const QPointF& p : static_cast<QXYSeries*>(reihe)->points()) untenErweitern(p.x());
  }
}

void Diagramm::untenErweitern(qreal x) {
  if (untenLeer_) {
    untenMin_ = untenMax_ = x;
    untenLeer_ = false;
  } else if (x >= untenMin_ && x <= untenMax_) {
    return;
  }
  untenMin_ = std::min(untenMin_, x);
  untenMax_ = std::max(untenMax_, x);
  // A single x still gets a range to show it in.
  if (untenMin_ == untenMax_) {
    unten_->setRange(untenMin_ - 1, untenMax_ + 1);
  } else {
    unten_->setRange(untenMin_, untenMax_);
  }
}

// ---------------------------------------------------------------- Zellentabelle

// All cells of the grid, row-major; the view shows row 0 and column 0 as its
// headings and the rest as its body.
class Zellenmodell : public QAbstractTableModel {
 public:
  explicit Zellenmodell(QObject* eltern) : QAbstractTableModel(eltern), zellen_(zeilen_ * spalten_) {}

  int zeilen() const { return zeilen_; }
  int spalten() const { return spalten_; }

  const QString& zelle(int spalte, int zeile) const { return zellen_[index(spalte, zeile)]; }

  void setZelle(int spalte, int zeile, const QString& text) {
    zellen_[index(spalte, zeile)] = text;
    if (zeile == 0 && spalte == 0) return;  // the corner is no part of the model's view
    if (zeile == 0) {
      emit headerDataChanged(Qt::Horizontal, spalte - 1, spalte - 1);
    } else if (spalte == 0) {
      emit headerDataChanged(Qt::Vertical, zeile - 1, zeile - 1);
    } else {
      const QModelIndex i = createIndex(zeile - 1, spalte - 1);
      emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
  }

  void setZeilen(int anzahl) {
    anzahl = std::max(1, anzahl);
    if (anzahl > zeilen_) {
      beginInsertRows({}, zeilen_ - 1, anzahl - 2);
      zellen_.resize(static_cast<std::size_t>(anzahl) * spalten_);
      zeilen_ = anzahl;
      endInsertRows();
    } else if (anzahl < zeilen_) {
      beginRemoveRows({}, anzahl - 1, zeilen_ - 2);
      zellen_.resize(static_cast<std::size_t>(anzahl) * spalten_);
      zeilen_ = anzahl;
      endRemoveRows();
    }
  }

  void setSpalten(int anzahl) {
    anzahl = std::max(1, anzahl);
    if (anzahl == spalten_) return;
    std::vector<QString> neu(static_cast<std::size_t>(zeilen_) * anzahl);
    const int behalten = std::min(anzahl, spalten_);
    for (int r = 0; r < zeilen_; ++r) {
      for (int c = 0; c < behalten; ++c) neu[static_cast<std::size_t>(r) * anzahl + c] = zelle(c, r);
    }
    if (anzahl > spalten_) {
      beginInsertColumns({}, spalten_ - 1, anzahl - 2);
      zellen_.swap(neu);
      spalten_ = anzahl;
      endInsertColumns();
    } else {
      beginRemoveColumns({}, anzahl - 1, spalten_ - 2);
      zellen_.swap(neu);
      spalten_ = anzahl;
      endRemoveColumns();
    }
  }

  // Moves row `von` (with its texts) to position `nach`; the rows between
  // close up.
  void zeileVerschieben(int von, int nach) {
    if (von == nach) return;
    beginMoveRows({}, von - 1, von - 1, {}, nach > von ? nach : nach - 1);
    const auto anfang = zellen_.begin();
    const auto s = static_cast<std::ptrdiff_t>(spalten_);
    if (von < nach) {
      std::rotate(anfang + von * s, anfang + (von + 1) * s, anfang + (nach + 1) * s);
    } else {
      std::rotate(anfang + nach * s, anfang + von * s, anfang + (von + 1) * s);
    }
    endMoveRows();
  }

  int rowCount(const QModelIndex& eltern) const override { return eltern.isValid() ? 0 : zeilen_ - 1; }
  int columnCount(const QModelIndex& eltern) const override { return eltern.isValid() ? 0 : spalten_ - 1; }

  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!i.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole)) return {};
    return zelle(i.column() + 1, i.row() + 1);
  }

  bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override {
    if (!i.isValid() || rolle != Qt::EditRole) return false;
    setZelle(i.column() + 1, i.row() + 1, wert.toString());
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& i) const override {
    if (!i.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }

  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override {
    if (rolle != Qt::DisplayRole) return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Horizontal) {
      if (abschnitt + 1 >= spalten_) return {};
      return zelle(abschnitt + 1, 0);
    }
    if (abschnitt + 1 >= zeilen_) return {};
    return zelle(0, abschnitt + 1);
  }

 private:
  std::size_t index(int spalte, int zeile) const {
    return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(spalten_) + static_cast<std::size_t>(spalte);
  }

  // The grid's defaults before the meadows arrive: 11 rows of 5 columns.
  int zeilen_ = 11;
  int spalten_ = 5;
  std::vector<QString> zellen_;
};

namespace {

// Paints the corner cell (column 0 of the heading row) like a heading.
class Eckenmaler : public QObject {
 public:
  Eckenmaler(QAbstractButton* ecke, const Zellentabelle* tabelle) : QObject(ecke), tabelle_(tabelle) {}

  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::Paint) return false;
    auto* ecke = static_cast<QWidget*>(ziel);
    QStyleOptionHeader option;
    option.initFrom(ecke);
    // The corner takes no clicks, yet it is a heading like the others.
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.palette = tabelle_->palette();
    option.rect = ecke->rect();
    option.text = tabelle_->cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter maler(ecke);
    ecke->style()->drawControl(QStyle::CE_Header, &option, &maler, ecke);
    return true;
  }

 private:
  const Zellentabelle* tabelle_;
};

// The width a heading section needs to show `text` whole.
int kopfbreite(const QHeaderView* kopf, const QString& text) {
  QStyleOptionHeader option;
  option.initFrom(kopf);
  option.text = text;
  const QSize inhalt(kopf->fontMetrics().horizontalAdvance(text), kopf->fontMetrics().height());
  return kopf->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, inhalt, kopf).width();
}

}  // namespace

Zellentabelle::Zellentabelle(QWidget* eltern) : QTableView(eltern), modell_(new Zellenmodell(this)) {
  setModel(modell_);
  // The platform's grid defaults: columns 64 pixels wide, rows 24 high.
  horizontalHeader()->setDefaultSectionSize(64);
  horizontalHeader()->setMinimumSectionSize(8);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(24);
  verticalHeader()->setMinimumSectionSize(8);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionsMovable(true);
  verticalHeader()->setFirstSectionMovable(true);
  // The headings take no clicks: they select nothing; sizing columns and
  // dragging rows work all the same.
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setHighlightSections(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  if (auto* ecke = findChild<QAbstractButton*>()) ecke->installEventFilter(new Eckenmaler(ecke, this));
  eckeAnpassen();

  // The header only reorders its sections on screen; the grid moves the row
  // itself and puts the header back, so that position and text stay one.
  connect(verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int alt, int neu) {
    if (verschiebtGerade_) return;
    verschiebtGerade_ = true;
    verticalHeader()->moveSection(neu, alt);
    verschiebtGerade_ = false;
    modell_->zeileVerschieben(alt + 1, neu + 1);
  });
}

Zellentabelle::~Zellentabelle() = default;

int Zellentabelle::rowCount() const { return modell_->zeilen(); }
int Zellentabelle::colCount() const { return modell_->spalten(); }

void Zellentabelle::setRowCount(int anzahl) { modell_->setZeilen(anzahl); }
void Zellentabelle::setColCount(int anzahl) { modell_->setSpalten(anzahl); }

QString Zellentabelle::cell(int spalte, int zeile) const {
  if (spalte < 0 || zeile < 0 || spalte >= colCount() || zeile >= rowCount()) return {};
  return modell_->zelle(spalte, zeile);
}

void Zellentabelle::setCell(int spalte, int zeile, const QString& text) {
  if (spalte < 0 || zeile < 0 || spalte >= colCount() || zeile >= rowCount()) return;
  if (modell_->zelle(spalte, zeile) == text) return;
  modell_->setZelle(spalte, zeile, text);
  if (zeile != 0) return;
  if (spalte == 0) {
    eckeAnpassen();
  } else {
    // A heading is never cut off: its column widens to it (and never shrinks,
    // so a width the user chose stays).
    QHeaderView* kopf = horizontalHeader();
    const int noetig = kopfbreite(kopf, text);
    if (kopf->sectionSize(spalte - 1) < noetig) kopf->resizeSection(spalte - 1, noetig);
  }
}

void Zellentabelle::eckeAnpassen() {
  verticalHeader()->setMinimumWidth(std::max(64, kopfbreite(verticalHeader(), modell_->zelle(0, 0))));
  if (auto* ecke = findChild<QAbstractButton*>()) ecke->update();
  updateGeometries();
}

}  // namespace talvenir
