#pragma once
// The weekly dispersal of adults between meadows over the two connectivity
// matrices.
#include <array>
#include <cstdint>

#include "model/deklarationen.h"
#include "model/ecol_procedures.h"

namespace talvenir {

// Per-meadow counts of one week, [1..500]; slot 0 is no meadow.
using Wiesenzahlen = std::array<std::int32_t, kMaxWiesen + 1>;

// Moves this week's adults (`m.falter`, at quality `m.qualitaet`) between the
// meadows 1..anzahlwiesen-1: `abwanderer`[i] receives the adults that left
// meadow i, dead or alive, and `zuwanderer`[j] those that arrived alive on
// meadow j. Entries from anzahlwiesen on are not touched. Every binomial draw
// comes from `g` with the seed `m.saat`; the matrices must hold at least
// anzahlwiesen x anzahlwiesen entries.
void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer);

}  // namespace talvenir
