// The region generator: builds the land-use map, the patch table and the
// meadow records of the region, writes them as the data sets the program
// compiles in, and reports every figure of the described region with the
// value reached.
//
//   regiongen [--ausgabe DIR] [--bild FILE.ppm] [--still]
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "analyse.h"
#include "bericht.h"
#include "bild.h"
#include "entwurf.h"
#include "ergebnis.h"
#include "groessen.h"
#include "korrekturen.h"
#include "nummern.h"
#include "nutzung.h"
#include "reparatur.h"
#include "strassen.h"

using namespace regiongen;

namespace {

// Every stage draws from its own branch of one generator seeded with a fixed value, taken by zweig
// with numbers 1 to 6. Meadow sizes come first and must match the region's figures exactly: any
// nonzero deviation throws before the map is started.
Datensaetze erzeugen(const std::string& bild) {
  GenZufall zufall(20240611);
  // Meadow sizes first: the payments of the region depend on them alone.
  GenZufall zGroessen = zufall.zweig(1);
  const auto groessen = groessenSuchen(zGroessen);
  if (groessenAbweichung(groessen) != 0) throw std::runtime_error("meadow sizes do not meet the region's figures");

  Entwurf e;
  stempelSetzen(e);
  GenZufall zWiesen = zufall.zweig(2);
  wiesenSetzen(e, groessen, zWiesen);
  doerferPlanen(e);
  GenZufall zStrassen = zufall.zweig(3);
  const Bloecke bloecke = strassenBauen(e, zStrassen);
  GenZufall zNutzung = zufall.zweig(4);
  landnutzungFuellen(e, bloecke, zNutzung);

  GenZufall zKorrektur = zufall.zweig(5);
  ersteUndLetztePflanzen(e, zKorrektur);
  festeIsolieren(e.karte);
  // Each round reads the map as the previous corrections left it, so the window target is computed
  // afresh from the current map at the start of every round.
  for (int runde = 0; runde < 3; ++runde) {
    fensterKorrigieren(e.karte, zielBerechnen(e.karte));
    obereZeileKorrigieren(e.karte, zKorrektur);
    zeilenKorrigieren(e.karte, zKorrektur);
  }
  // This one target feeds the last window correction, the repair and the failure report below, so
  // all three work from the same figures.
  const Reparaturziel ziel = zielBerechnen(e.karte);
  fensterKorrigieren(e.karte, ziel);
  GenZufall zReparatur = zufall.zweig(6);
  const Reparaturbericht rb = reparieren(e.karte, ziel, zReparatur);
  if (!rb.erreicht) {
    std::string text = "cell and patch counts not reached (type: pieces/target cells/target):";
    // Type 0 is skipped, and only types whose pieces or cells missed the target are listed, each
    // as "t: pieces/target cells/target".
    for (int t = 1; t < kTypen; ++t)
      if (rb.stuecke[t] != ziel.stuecke[t] || rb.zellen[t] != ziel.zellen[t])
        text += " " + std::to_string(t) + ": " + std::to_string(rb.stuecke[t]) + "/" + std::to_string(ziel.stuecke[t]) + " " +
                std::to_string(rb.zellen[t]) + "/" + std::to_string(ziel.zellen[t]);
    throw std::runtime_error(text);
  }

  const Analyse a = analysieren(e.karte);
  const Nummerierung nr = nummerieren(a);
  if (!nr.erfolg) throw std::runtime_error("numbering: " + nr.fehler);
  // The picture is written only once numbering has succeeded, so a failed run leaves no picture
  // behind.
  if (!bild.empty()) bildSchreiben(e.karte, bild, 2, false);
  return datensaetzeBilden(a, nr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string bild, ausgabe;
  bool still = false;
  // An option that needs a value but comes last, or any unknown argument, prints the usage line
  // and exits with 2.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bild") == 0 && i + 1 < argc) bild = argv[++i];
    else if (std::strcmp(argv[i], "--ausgabe") == 0 && i + 1 < argc) ausgabe = argv[++i];
    else if (std::strcmp(argv[i], "--still") == 0) still = true;
    else {
      std::fprintf(stderr, "usage: regiongen [--ausgabe DIR] [--bild FILE.ppm] [--still]\n");
      return 2;
    }
  }
  // Any std::exception from generating, writing or reporting ends the run with its message and
  // exit code 1; data sets are written only after generation has fully succeeded.
  try {
    const Datensaetze d = erzeugen(bild);
    if (!ausgabe.empty()) datenSchreiben(d, ausgabe);
    // --still suppresses only the report; the data sets are still written when --ausgabe is given.
    if (!still) berichtDrucken(berichtErstellen(d));
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "regiongen: %s\n", fehler.what());
    return 1;
  }
  return 0;
}
