#pragma once
// The program from process start to its end: seeding, the window, the data,
// the message loop.
#include <functional>
#include <memory>
#include <string>

#include "ui/hauptfenster.h"
#include "ui/programmzustand.h"

namespace talvenir {

// The loaders in their start-up order: patches, raster map, meadows (with the
// meadow table), base costs, connectivity matrices, then the region map.
void datenLaden(TForm1& fenster);

// Creates the window (FormCreate fills the colours), runs `laden` on it and
// applies Regime open. The window is not shown. An error of any step passes
// out, and the window is gone with it.
std::unique_ptr<TForm1> fensterAufbauen(Programmzustand& zustand,
                                        const std::function<void(TForm1&)>& laden = datenLaden);

// The text that reports an error which ended the start-up.
std::string startfehlerText(const std::exception& fehler);

// Builds and loads the window, shows it and runs the message loop until the
// program is asked to end; returns the exit code 0. An error before the
// window is shown goes to `startfehler` instead, and the result is 1.
int programmAusfuehren(Programmzustand& zustand, const std::function<void(const std::string&)>& startfehler,
                       const std::function<void(TForm1&)>& laden = datenLaden);

// The program's main routine.
int hauptprogramm(int argc, char** argv);

}  // namespace talvenir
