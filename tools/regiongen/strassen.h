#pragma once
// The road network (patch 4): the boundaries between the blocks of the region,
// ringing the hand-set areas and bending around the meadows.
#include <vector>

#include "entwurf.h"
#include "gen_zufall.h"

namespace regiongen {

struct Bloecke {
  // Region of every cell; land cells of one region form the blocks the land
  // use fills.
  std::vector<int> region;
  int regionen = 0;
};

// Chooses the village centres.
void doerferPlanen(Entwurf& e);

// Lays out the network, cuts it into the region's 17 pieces and brings it to
// its cell counts. Road cells get type 10, patch 4 and are protected.
Bloecke strassenBauen(Entwurf& e, GenZufall& zufall);

// 8-connected components of the cells for which `in` holds; returns the
// component id per cell (-1 outside) and fills `groessen`.
std::vector<int> komponenten(const std::vector<std::uint8_t>& in, std::vector<int>& groessen);

}  // namespace regiongen
