#pragma once
// The Qt stand-ins for the controls of the main window: each behaves as the
// handlers expect of it, and each keeps the behaviour in one small place.
#include <QAbstractTableModel>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QValueAxis>
#include <QWidget>
#include <vector>

#include "platform/fortschritt.h"

namespace talvenir {

// A caption that grows to its text, as an auto-sizing label does; it never
// shrinks below the size the form gives it, so the layout stays as designed
// and a longer caption ("=> Payment per hectare = ...") is never cut off.
// Left, Top and the designed size stay fixed.
class Beschriftung : public QLabel {
  Q_OBJECT

 public:
  Beschriftung(const QString& text, const QRect& geometrie, QWidget* eltern);

  // Hides QLabel::setText so that every caption change goes through the
  // sizing; callers hold a Beschriftung*.
  void setText(const QString& text);

 protected:
  void changeEvent(QEvent* ereignis) override;

 private:
  void anpassen();
  QSize entwurf_;
};

// An editable drop-down list: with no item chosen it shows its prompt text;
// typed text is never added as an item. `geaendert` is the change
// notification: it runs when the user picks an item (also the one already
// chosen, by mouse, keyboard or wheel) and when the user types into the field,
// never when the program changes the list.
class Auswahlliste : public QComboBox {
  Q_OBJECT

 public:
  Auswahlliste(const QString& prompt, const QStringList& eintraege, QWidget* eltern);

  // The chosen item, -1 for none. An item counts as chosen only while the
  // field shows it: text typed over a pick is no choice (as the platform's
  // lists report after typing) until it names an item again, so no step can
  // use an item the list no longer shows.
  int itemIndex() const;

 signals:
  void geaendert();
};

// A picture control: shows its picture unscaled from its top left corner;
// with `autoSize` it takes the picture's size whenever a picture is set.
// Without a picture it paints nothing, so its parent shows through.
class Bildfeld : public QWidget {
  Q_OBJECT

 public:
  Bildfeld(bool autoSize, QWidget* eltern);

  void setPicture(const QImage& bild);
  const QImage& picture() const { return bild_; }

 signals:
  // A mouse button was released over the picture; x and y in picture pixels.
  void mausLosgelassen(Qt::MouseButton knopf, Qt::KeyboardModifiers tasten, int x, int y);
  // The picture took a new size (autoSize only).
  void groesseGeaendert();

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  bool autoSize_;
  QImage bild_;
};

// The zoom slider. `geaendert` is its change notification: it runs for every
// change of the position and once more when the user ends a move, on the
// release of the mouse button or of a navigation key, whether or not the
// position changed.
class Zoomregler : public QSlider {
  Q_OBJECT

 public:
  explicit Zoomregler(QWidget* eltern);

 signals:
  void geaendert();

 protected:
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void keyReleaseEvent(QKeyEvent* ereignis) override;
};

// The progress bar of the simulation. The position always lies within
// Min..Max (a new range moves it to the nearest end); a step never passes
// Max. Every change repaints the bar at once, because the simulation holds
// the user-interface thread while it advances.
class Fortschrittsbalken : public QProgressBar, public Fortschritt {
  Q_OBJECT

 public:
  explicit Fortschrittsbalken(QWidget* eltern);

  void setMax(int wert) override;
  void setMin(int wert) override;
  void setPosition(int wert) override;
  void setStep(int wert) override;
  void stepIt() override;

  int step() const { return schritt_; }

 private:
  void bereichGeaendert(int alterWert);
  int schritt_ = 1;
};

// A two-dimensional line chart with a bottom and a left value axis, each
// labelled at round steps in ASCII digits with the locale's decimal separator.
class Diagramm : public QChartView {
  Q_OBJECT

 public:
  Diagramm(const QString& titel, const QString& untenTitel, const QString& linksTitel, QWidget* eltern);

  QValueAxis* BottomAxis() const { return unten_; }
  QValueAxis* LeftAxis() const { return links_; }

  // Adds a line series with its legend title and colour, bound to both axes.
  QLineSeries* reiheHinzufuegen(const QString& titel, const QColor& farbe);

  // The bottom axis follows the points of all series (an automatic range)
  // instead of keeping the range it is given.
  void untenAutomatisch();

 private:
  void untenAnpassen();
  void untenErweitern(qreal x);
  QCategoryAxis* unten_;
  QCategoryAxis* links_;
  bool untenAutomatisch_ = false;
  bool untenLeer_ = true;  // the automatic range has seen no point yet
  qreal untenMin_ = 0;
  qreal untenMax_ = 0;
};

// Binds the change handler of an edit: it runs at once whenever the text
// becomes a different one, nested inside the statement that set it, also while
// the edit is hidden and disabled; setting the same text runs nothing. (That
// is what QLineEdit's textChanged does for setText and for typing.)
template <class Handler>
QMetaObject::Connection aenderungBinden(QLineEdit* edit, QObject* kontext, Handler handler) {
  return QObject::connect(
      edit, &QLineEdit::textChanged, kontext, [handler]() mutable { handler(); }, Qt::DirectConnection);
}

class Zellenmodell;

// The string grid: RowCount x ColCount text cells addressed as (column, row).
// Row 0 and column 0 are its fixed heading row and column; they stay in view
// while the rest scrolls. The user can edit cells, size columns and move rows;
// a moved row takes its texts along, so cells keep meaning "the text at this
// position", and the next refill overwrites them by position.
class Zellentabelle : public QTableView {
  Q_OBJECT

 public:
  explicit Zellentabelle(QWidget* eltern);
  ~Zellentabelle() override;

  int rowCount() const;
  int colCount() const;
  // At least one row and one column remain; cells that stay keep their text,
  // new ones are empty.
  void setRowCount(int anzahl);
  void setColCount(int anzahl);

  QString cell(int spalte, int zeile) const;
  void setCell(int spalte, int zeile, const QString& text);

 private:
  void eckeAnpassen();
  Zellenmodell* modell_;
  bool verschiebtGerade_ = false;
};

}  // namespace talvenir
