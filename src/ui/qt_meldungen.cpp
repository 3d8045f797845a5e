/*
 * Shows the window's messages and errors as modal plain-text boxes over the window, titled after
 * the program file: anwendungstitel turns a file TALVENIR.BIN.exe into "Talvenir", and zeigen
 * builds each box.
 */
#include "ui/qt_meldungen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace talvenir {

QString anwendungstitel(const QString& programmpfad) {
  QString name = QFileInfo(programmpfad).fileName();
  const qsizetype punkt = name.indexOf(QLatin1Char('.'));
  if (punkt >= 0) name.truncate(punkt);
  // A one-letter name stays as it is, an empty one empty.
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

namespace {

void zeigen(QWidget* eltern, QMessageBox::Icon symbol, const std::string& text) {
  QMessageBox box(symbol, anwendungstitel(QCoreApplication::applicationFilePath()),
                  QString::fromStdString(text), QMessageBox::Ok, eltern);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void QtMeldungen::nachricht(const std::string& text) { zeigen(eltern_, QMessageBox::NoIcon, text); }

void QtMeldungen::fehler(const std::string& text) { zeigen(eltern_, QMessageBox::Critical, text); }

}  // namespace talvenir
