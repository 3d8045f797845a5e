#pragma once
// Local fixes that give the map the patch-number layout of the region: the
// designated first and last patches of some types, which patches start in
// the first and last rows, and the 55 patches of the top row.
#include "entwurf.h"
#include "gen_zufall.h"
#include "reparatur.h"

namespace regiongen {

// Plants the first patches of types 5 and 6 and the last of types 5, 6, 9
// and 10, each with the number the region gives it.
void ersteUndLetztePflanzen(Entwurf& e, GenZufall& zufall);

// The repair's targets: pieces and cells per type, scan windows from the
// designated patches, and the rows whose patch starts are fixed.
Reparaturziel zielBerechnen(const Karte& k);

// Recolours free patches that start outside their type's window, so that the
// designated first and last patches are the first and last of their type.
void fensterKorrigieren(Karte& k, const Reparaturziel& ziel);

// Exactly 55 patches on the top row, with the types the top-row numbers need.
void obereZeileKorrigieren(Karte& k, GenZufall& zufall);

// No patch starts in rows 298..300 but the designated ones; four patches
// start in row 290 between the two corner fields; the seventh patch that
// starts in row 1 is the first garden.
void zeilenKorrigieren(Karte& k, GenZufall& zufall);

}  // namespace regiongen
