#pragma once
// The compiled-in base cost table.
#include "model/deklarationen.h"

namespace talvenir {

// Writes all 1,008 entries of the base cost table.
void kostenfuellen(Kostentabelle& tabelle);

}  // namespace talvenir
