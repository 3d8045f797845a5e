#pragma once
// Modal messages and the error box as message boxes of the window.
#include <QString>
#include <QWidget>

#include "platform/meldungen.h"

namespace talvenir {

// The title that message boxes carry: the program file's name without its
// folder and without everything from its first "."; every letter after the
// first in lower case.
QString anwendungstitel(const QString& programmpfad);

class QtMeldungen : public Meldungen {
 public:
  explicit QtMeldungen(QWidget* eltern) : eltern_(eltern) {}

  // A box with the text and an OK button; returns when the user closes it.
  void nachricht(const std::string& text) override;
  // The same with a stop icon.
  void fehler(const std::string& text) override;

 private:
  QWidget* eltern_;
};

}  // namespace talvenir
