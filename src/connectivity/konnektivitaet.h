#pragma once
// The connectivity computation: from the meadow centres and the land-use map,
// the share of each meadow's emigrants that heads for every other meadow
// (zielanteil), the probability that such a transfer survives (transmission)
// and their product (konnektivitaet).
#include <string>

#include "model/deklarationen.h"

namespace talvenir {

// The three matrices of one computation.
struct KonnektMatrizen {
  TKonnektivitaet konnektivitaet;
  TKonnektivitaet zielanteil;
  TKonnektivitaet transmission;
};

// The weight of a destination at distance `entfernung` (the Single distance of
// the centres, widened) with the transfer survival `t`: (1 / d²) / q with
// q = -ln(t) / d, in extended precision, rounded once to Single. Raises
// GleitkommaFehler as the runtime did: "Floating point division by zero" for
// t = 0 (no logarithm) and t = 1 (q = 0), "Invalid floating point operation"
// for a negative t.
float kerngewicht(double entfernung, double t);

// Computes the three matrices over the meadows 1..anzahlwiesen - 1, starting
// from the matrices `d` holds sized to anzahlwiesen x anzahlwiesen: row 0,
// column 0 and the diagonals of zielanteil and transmission keep what they
// hold; the diagonal of konnektivitaet becomes 1.0. `d` is not changed, so the
// region-data generator can take the values without writing a file. Raises the
// errors of transmissionberechnen and kerngewicht, and BereichsFehler when
// anzahlwiesen exceeds the meadow records or a centre lies outside the map.
KonnektMatrizen konnektmatrizenberechnen(const Deklarationen& d);

// Recomputes konnektivitaet, zielanteil and transmission and writes
// anzahlwiesen, the meadow areas and both matrices to `pfad`. The matrices
// are replaced only when every row succeeded; a failure leaves all three as
// they were and writes no file. A failure while writing leaves the computed
// matrices in place and the old file whole.
void konnektivitaetberechnen(Deklarationen& d, const std::string& pfad = "konnekt.txt");

}  // namespace talvenir
