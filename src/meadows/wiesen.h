#pragma once
// The compiled-in meadow records and their loading.
#include "model/deklarationen.h"

namespace talvenir {

// Unit wiesendaten: sets nr, patch, x, y, pixelzahl, hoehe, bodenzahl and
// feuchte of meadows 1..347; `wiesen` must hold at least 348 records.
void wiesenfuellen(TWiesen& wiesen);

// Loads the meadows: anzahlwiesen 348, sizes and fills `wiesen`, derives each
// area and clears yield class, promoted flag and total cost. The window shows
// the meadow table afterwards.
void wiesenladen(Deklarationen& d);

}  // namespace talvenir
