#pragma once
// The frame of the region: the hand-set corners and strips that the region's
// telling cells describe, and the 347 meadows in their numbering order.
#include <map>
#include <vector>

#include "gen_zufall.h"
#include "karte.h"

namespace regiongen {

struct Wiesenform {
  std::vector<int> zellen;  // cells, row by row
  int erste = -1;           // first cell in scan order
};

// Brooks run north to south along valleys; meadows gather beside them.
struct Tal {
  std::vector<int> x;  // x of the valley floor for every row
};

struct Entwurf {
  Karte karte;
  // Cells the road network must leave alone (hand-set patches).
  std::vector<std::uint8_t> keineStrasse = std::vector<std::uint8_t>(N, 0);
  // Cells no generated meadow may use.
  std::vector<std::uint8_t> keineWiese = std::vector<std::uint8_t>(N, 0);
  std::vector<Wiesenform> wiesen = std::vector<Wiesenform>(348);
  std::vector<Tal> taeler;
  // Hand-set areas that the road network rings: id per cell, -1 elsewhere.
  std::vector<int> eigeneRegion = std::vector<int>(N, -1);
  int eigeneRegionen = 0;
  // Village centres and radii.
  struct Dorf {
    int x, y, r;
  };
  std::vector<Dorf> doerfer;
  // The works: type-13 blocks of patch 100000 lie in this box.
  int werkX0 = 25, werkX1 = 142, werkY0 = 206, werkY1 = 277;
};

// Hand-set patches of one type with a fixed number, protected from every later stage.
void setzeFlaeche(Entwurf& e, const std::vector<int>& zellen, int typ, int nummer);

// Hand-set patch cells that the road network rings as an area of its own.
void setzeEigeneRegion(Entwurf& e, const std::vector<int>& zellen, int typ, int nummer);

// Places the corner patches and the bottom strip the region's telling cells
// describe, and reserves the areas of the patches built later by hand.
void stempelSetzen(Entwurf& e);

// Places all 347 meadows with the given cell counts so that their first cells
// follow the scan in meadow order (meadows 1..5 reach the top row).
void wiesenSetzen(Entwurf& e, const std::vector<int>& groessen, GenZufall& zufall);

// The meadows whose centre coordinate is meant to be an exact half: bit 1 x, bit 2 y.
std::vector<int> haelftenPlan(const std::vector<int>& groessen, GenZufall& zufall);

}  // namespace regiongen
