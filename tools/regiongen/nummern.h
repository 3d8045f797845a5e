#pragma once
// Patch numbers: the patches on the top row get numbers in 7504..9583, all
// others follow the scan of their first cells in one block of consecutive
// numbers per row, with unused numbers between the blocks.
#include <map>
#include <string>
#include <vector>

#include "analyse.h"

namespace regiongen {

// The type-2 numbers that no cell holds.
const std::vector<int>& phantomNummern();

struct Nummerierung {
  bool erfolg = false;
  std::string fehler;
  std::vector<int> nummerVon;           // per patch index of the analysis
  std::map<int, int> typVonNummer;      // every number with a type, phantoms included
  std::vector<int> luecken;             // unused numbers between the row blocks
};

Nummerierung nummerieren(const Analyse& a);

// Patches that reach the top row (0, 4 and 100000 not counted).
std::vector<int> obereZeilePatches(const Analyse& a);

}  // namespace regiongen
