#pragma once
// Brings the number of patches and cells of every free land-use type to the
// region's figures by changing single cells on patch borders, creating small
// patches and dissolving small ones. A change never splits or joins patches
// by accident and never touches protected cells or patches.
#include <array>
#include <vector>

#include "gen_zufall.h"
#include "karte.h"

namespace regiongen {

struct Reparaturziel {
  std::array<int, kTypen> stuecke{};  // 8-connected pieces per type
  std::array<int, kTypen> zellen{};
  // Scan window for the first cell of every patch of a type: strictly after
  // vonZelle and strictly before bisZelle.
  std::array<int, kTypen> vonZelle{};
  std::array<int, kTypen> bisZelle{};
  // Cells that may not change (besides protected ones), e.g. rows whose
  // patch starts are fixed.
  std::vector<std::uint8_t> gesperrt = std::vector<std::uint8_t>(N, 0);
  // Median size of the numbered patches (0 for no target): the two middle
  // sizes of the sorted list are brought to it.
  int median = 0;
};

struct Reparaturbericht {
  bool erreicht = false;
  int kippungen = 0;
  std::array<int, kTypen> stuecke{}, zellen{};  // reached
};

Reparaturbericht reparieren(Karte& k, const Reparaturziel& ziel, GenZufall& zufall);

}  // namespace regiongen
