#pragma once
// The compiled-in connectivity matrices and their loading.
#include "model/deklarationen.h"

namespace talvenir {

// Stores the compiled-in values of both matrices for the meadow pairs
// 1..347 x 1..347 (diagonal 0); both must hold at least 348 x 348 entries.
void konnektfuellen(TKonnektivitaet& zielanteil, TKonnektivitaet& transmission);

// Sizes zielanteil and then transmission to anzahlwiesen x anzahlwiesen and fills them.
void konnektladen(Deklarationen& d);

}  // namespace talvenir
