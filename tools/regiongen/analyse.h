#pragma once
// Patches of a type raster: 8-connected regions of one type, gathered into
// one patch where the cells carry the same fixed patch number.
#include <array>
#include <vector>

#include "karte.h"

namespace regiongen {

struct Stueck {
  int typ = 0;
  int groesse = 0;
  int erste = -1;  // first cell in scan order
  int nummer = -1;
  int patch = -1;  // index into Analyse::patches
  int x0 = W, x1 = -1, y0 = H, y1 = -1;
};

struct PatchInfo {
  int typ = 0;
  int nummer = -1;  // fixed number, or -1 for numbering by the scan
  int zellen = 0;
  int erste = -1;
  std::vector<int> stuecke;
  int x0 = W, x1 = -1, y0 = H, y1 = -1;
};

struct Analyse {
  std::vector<int> stueckVon;  // piece per cell
  std::vector<Stueck> stuecke;
  std::vector<PatchInfo> patches;
  std::array<int, kTypen> patchesJeTyp{};
  std::array<int, kTypen> zellenJeTyp{};
  std::array<int, kTypen> stueckeJeTyp{};
};

// Labels the raster. Throws when a piece mixes fixed numbers.
Analyse analysieren(const Karte& k);

// The region's targets per type: patches in the map and cells.
extern const std::array<int, kTypen> kZielPatches;
extern const std::array<int, kTypen> kZielZellen;

}  // namespace regiongen
