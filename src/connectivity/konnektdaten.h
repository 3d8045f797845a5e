#pragma once
// The compiled-in connectivity matrices and their loading.
#include <cstdint>

#include "model/deklarationen.h"

namespace talvenir {

// Number of meadows the compiled-in matrices describe.
inline constexpr std::int32_t kKonnektWiesen = 347;

// The Single that a value of k ten-thousandths is held as (the nearest one).
inline float zehntausendstelWert(std::uint16_t k) { return static_cast<float>(k / 10000.0); }

// Stores zielanteil[i][j] and then transmission[i][j] for i = 1..347 and,
// within each i, j = 1..347, diagonal included, from tables of whole
// ten-thousandths laid out as kZielanteilWerte. Row 0, column 0 and entries
// beyond 347 keep their values. Raises BereichsFehler, writing nothing, when a
// matrix has fewer than 348 rows or a row fewer than 348 entries.
void konnektfuellen(TKonnektivitaet& zielanteil, TKonnektivitaet& transmission, const std::uint16_t* zielanteilWerte,
                    const std::uint16_t* transmissionWerte);

// The same with the compiled-in values.
void konnektfuellen(TKonnektivitaet& zielanteil, TKonnektivitaet& transmission);

// Sizes zielanteil and then transmission to anzahlwiesen x anzahlwiesen and
// fills them; konnektivitaet is not touched. Refuses with BereichsFehler,
// changing nothing, while anzahlwiesen is below 348.
void konnektladen(Deklarationen& d);

}  // namespace talvenir
