#pragma once
// The land use of the blocks between the roads: villages, woods, strip fields
// with hedgerows, the works, brooks, ponds and the small patches between.
#include "entwurf.h"
#include "gen_zufall.h"
#include "strassen.h"

namespace regiongen {

void landnutzungFuellen(Entwurf& e, const Bloecke& b, GenZufall& zufall);

// Gives free cells that touch a protected cell of their own type another
// type, so that no free patch grows into a protected one.
void festeIsolieren(Karte& k);

}  // namespace regiongen
