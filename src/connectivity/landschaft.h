#pragma once
// The land between two meadows: the distance of their centres, the resistance
// class of a map cell, and the share of a transfer that survives the band of
// map cells laid between the two centres.
#include <array>
#include <cstdint>

#include "model/deklarationen.h"

namespace talvenir {

// Map cells counted per resistance class: element k - 1 counts class k
// (class 1 is the meadow class, class 4 resists most).
using Tklassenzaehler = std::array<std::int32_t, 4>;

// Resistance per cell of path length, class k at element k - 1.
inline constexpr std::array<double, 4> kWiderstand{1.0 / 150.0, 0.01, 0.02, 0.04};

// The resistance class 1..4 of a land-use type; 0 for a type that has none
// (0, "no such patch", and every type outside 1..13).
int widerstandsklasse(std::int32_t typ);

// The distance between the centres of meadows i and j in cells (one cell is
// 20 m), rounded once to Single. Raises BereichsFehler for a meadow number
// outside 1..anzahlwiesen - 1 or beyond the meadow records.
float wiesenabstand(const Deklarationen& d, std::int32_t i, std::int32_t j);

// `zaehler` with the class of cell (x, y) counted, or unchanged when the
// cell's patch type has no class. Raises BereichsFehler for a cell outside the
// map or a patch number outside the patch table, without reading it.
Tklassenzaehler pixelzaehlen(const Deklarationen& d, std::int32_t x, std::int32_t y, Tklassenzaehler zaehler);

// The probability that a transfer from meadow i survives the land on its way
// to meadow j, strictly between 0 and 1 for distinct centres; 0.0 for i = j.
// The same bits for (i, j) and (j, i).
// Raises GleitkommaFehler "Invalid floating point operation" when the two
// meadows share a centre or no counted cell lies in the band, and
// BereichsFehler for a meadow number out of range or a centre outside the map.
double transmissionberechnen(const Deklarationen& d, std::int32_t i, std::int32_t j);

// Raises BereichsFehler unless 1 <= i <= anzahlwiesen - 1 and i indexes a
// meadow record.
void wiesennummerPruefen(const Deklarationen& d, std::int32_t i);

// Raises BereichsFehler unless the centre of meadow i lies in the map.
void mittelpunktPruefen(const Deklarationen& d, std::int32_t i);

}  // namespace talvenir
