#pragma once
// The cell counts of the 347 meadows, in meadow order.
#include <array>
#include <map>
#include <vector>

#include "gen_zufall.h"

namespace regiongen {

// Meadows whose record the region describes: meadow -> cell count.
const std::map<int, int>& festeGroessen();

// Meadows whose centre lies on another patch; their shapes need some cells.
const std::vector<int>& mittelpunktAussen();

// Searches cell counts [1..347] that meet the size classes, the single-cell
// meadows and the payments of the region. Deterministic for one seed.
std::vector<int> groessenSuchen(GenZufall& zufall);

// Deviation of a size sequence from the region's figures, 0 when all are met.
long long groessenAbweichung(const std::vector<int>& zellen);

}  // namespace regiongen
