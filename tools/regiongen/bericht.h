#pragma once
// The generator's report: every figure the region's description states, with
// the value the generated data reach.
#include <string>
#include <vector>

#include "ergebnis.h"

namespace regiongen {

struct Berichtszeile {
  std::string gruppe, name, ziel, erreicht;
  bool gleich;
};

std::vector<Berichtszeile> berichtErstellen(const Datensaetze& d);

// Prints the report; returns the number of figures not reached.
int berichtDrucken(const std::vector<Berichtszeile>& zeilen);

}  // namespace regiongen
