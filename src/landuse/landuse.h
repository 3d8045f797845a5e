#pragma once
// The compiled-in land-use map and patch table, and their loading.
#include "model/deklarationen.h"

namespace talvenir {

// Unit patchdaten: stores the compiled-in type of every patch number 0..100000,
// in ascending order, zeros included; `patches` must hold 100,001 records.
void patchesfuellen(Tpatches& patches);

// Unit pixel: stores the compiled-in patch number of every cell, in storage order.
void pixelfuellen(Pixelkarte& karte);

// Sizes the patch table to 100,001 zero records and fills it.
void patchesladen(Deklarationen& d);

// Fills the raster map.
void PixelLaden(Deklarationen& d);

}  // namespace talvenir
