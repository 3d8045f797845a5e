#pragma once
// The data sets as the program holds them, derived from the finished map.
#include <array>
#include <string>
#include <vector>

#include "analyse.h"
#include "nummern.h"

namespace regiongen {

struct Wiesensatz {
  int nr, patch, x, y, pixelzahl, hoehe, feuchte, bodenzahl;
};

struct Datensaetze {
  std::vector<int> pixel;                 // patch number per cell, row by row (y outer)
  std::vector<int> typ = std::vector<int>(100001, 0);  // type per patch number
  std::vector<Wiesensatz> wiesen;         // meadows 1..347 (index 0 unused)
};

// Patch numbers per cell and the type table from the map and its numbering;
// the meadow records by the meadow invariant.
Datensaetze datensaetzeBilden(const Analyse& a, const Nummerierung& nr);

// The meadow records that the invariant yields from a number raster and a
// type table: meadow i is the i-th smallest type-2 number held by a cell.
std::vector<Wiesensatz> wiesenAusKarte(const std::vector<int>& pixel, const std::vector<int>& typ);

// Writes data/patchtypen.inc, data/pixelkarte.inc and data/wiesen.inc under `ordner`.
void datenSchreiben(const Datensaetze& d, const std::string& ordner);

}  // namespace regiongen
