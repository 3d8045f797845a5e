#pragma once
// What a user does to the window, done through the real widgets: mouse clicks,
// keys and typed characters arrive as the events a desktop would send, so every
// handler runs the way it runs for a person at the screen.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "ui/hauptfenster.h"

namespace talvenir::test {

// A left click in the middle of a control. A disabled control ignores it.
inline void klicken(QWidget* steuerelement) { QTest::mouseClick(steuerelement, Qt::LeftButton); }

// Types `text` character by character into an edit (or a list's text field),
// after selecting what it held, so the text replaces it. Every character goes
// as its own key press and release carrying that character, also where no
// key of a keyboard layout would name it (non-Latin letters, the euro sign).
// An empty text deletes the selection.
inline void tippen(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
    return;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the basic plane is one key carrying both halves.
    const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString zeichen = text.mid(i, laenge);
    const QChar c = zeichen.at(0);
    const auto taste = c.unicode() < 0x80 && c.isPrint() ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, edit, taste, zeichen, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, taste, zeichen, Qt::NoModifier);
    i += laenge - 1;
  }
}

// Pastes `text` over the edit's whole content with Ctrl+V, as a user brings in
// text too long to type. The clipboard holds `text` afterwards.
inline void einfuegen(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Picks the item `index` of a list with the arrow keys, one step at a time;
// every step is a pick of its own.
inline void waehlenMitTasten(Auswahlliste* liste, int index) {
  liste->setFocus();
  for (int schritte = liste->count(); schritte > 0 && liste->currentIndex() < index; --schritte) {
    QTest::keyClick(liste, Qt::Key_Down);
  }
  for (int schritte = liste->count(); schritte > 0 && liste->currentIndex() > index; --schritte) {
    QTest::keyClick(liste, Qt::Key_Up);
  }
}

// Opens a list and clicks its item `index` with the mouse (also the item
// already chosen). The window must be shown. False when the list did not open
// or close as a list does.
[[nodiscard]] inline bool waehlenMitMaus(Auswahlliste* liste, int index) {
  liste->showPopup();
  QAbstractItemView* ansicht = liste->view();
  if (!QTest::qWaitForWindowExposed(ansicht->window())) return false;
  const QModelIndex eintrag = liste->model()->index(index, 0);
  ansicht->scrollTo(eintrag);
  QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(eintrag).center());
  for (int i = 0; i < 100 && ansicht->isVisible(); ++i) QTest::qWait(10);
  return !ansicht->isVisible();
}

// One notch of the mouse wheel over a control; `hoch` turns it away from the user.
inline void mausrad(QWidget* steuerelement, bool hoch) {
  const QPointF mitte = QRectF(steuerelement->rect()).center();
  const QPoint schritt(0, hoch ? 120 : -120);
  QWheelEvent rad(mitte, steuerelement->mapToGlobal(mitte), QPoint(), schritt, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(steuerelement, &rad);
}

// Moves the zoom slider with one key (press and release) while it has the focus.
inline void zoomTaste(Zoomregler* regler, Qt::Key taste) {
  regler->setFocus();
  QTest::keyClick(regler, taste);
}

}  // namespace talvenir::test
