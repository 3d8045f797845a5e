#pragma once
// What the window's benchmarks share: one application on the offscreen
// platform, and messages that are counted instead of shown.
#include <QApplication>
#include <string>

#include "platform/meldungen.h"

namespace talvenir::bench {

inline QApplication& anwendung() {
  static int argc = 1;
  static char name[] = "talvenir-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// A benchmark must not wait on a message box.
struct Stumm : Meldungen {
  int anzahl = 0;
  void nachricht(const std::string&) override { ++anzahl; }
  void fehler(const std::string&) override { ++anzahl; }
};

}  // namespace talvenir::bench
