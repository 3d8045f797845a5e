#pragma once
// A picture of the region in the map colours, to look at.
#include <string>

#include "karte.h"

namespace regiongen {

// Writes a binary PPM, `faktor` pixels per cell. With `wiesenGruen` meadows
// show green instead of the region map's white.
void bildSchreiben(const Karte& k, const std::string& pfad, int faktor, bool wiesenGruen);

}  // namespace regiongen
