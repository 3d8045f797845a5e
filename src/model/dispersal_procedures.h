#pragma once
// The weekly dispersal of adults between meadows over the two connectivity
// matrices.
#include <array>
#include <cstdint>
#include <vector>

#include "model/deklarationen.h"
#include "model/ecol_procedures.h"

namespace talvenir {

// Per-meadow counts of one week, [1..500]; slot 0 is no meadow.
using Wiesenzahlen = std::array<std::int32_t, kMaxWiesen + 1>;

// Emigration rates of a meadow without flowers (quality below 0.2) and of one
// with flowers.
inline constexpr double kRateOhneBlueten = 0.9;
inline constexpr double kRateMitBlueten = 0.1;
inline constexpr long double kQualitaetsgrenze = 0.2L;

// What the dispersal derives from the two matrices once per simulation, for
// every pair of meadows i, j: the threshold codes
// (EcolProcedures::schwellencode) of the emigration probability at either
// rate (the Double rate times the Single entry, formed in extended precision)
// and of the transfer survival, with which a source of fewer than 25 adults
// makes its direct trials.
struct Ausbreitungstafeln {
  std::int32_t anzahlwiesen = 0;
  std::array<std::vector<std::int32_t>, 2> auswanderung;  // [0.9, 0.1][i * anzahlwiesen + j]
  std::vector<std::int32_t> ueberleben;                   // [i * anzahlwiesen + j]
  // The destination shares again, each row followed by zeros, so that the
  // quick test of a large source reads whole vectors past its last meadow.
  std::size_t zeilenbreite = 0;
  std::vector<float> ziele;  // [i * zeilenbreite + j]
};

// Fills `t` for meadows 1..anzahlwiesen-1 of `d`.
void ausbreitungVorbereiten(const Deklarationen& d, Ausbreitungstafeln& t);

// Moves this week's adults (`m.falter`, at quality `m.qualitaet`) between the
// meadows 1..anzahlwiesen-1: `abwanderer`[i] receives the adults that left
// meadow i, dead or alive, and `zuwanderer`[j] those that arrived alive on
// meadow j. Entries from anzahlwiesen on are not touched. Every binomial draw
// comes from `g` with the seed `m.saat`; the matrices must hold at least
// anzahlwiesen x anzahlwiesen entries, and `t` must have been prepared from
// them.
void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer, const Ausbreitungstafeln& t);

// The same for a single week: prepares the tables first.
void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer);

}  // namespace talvenir
