/*
 * Sizes connectivity matrices and releases the shared dynamic arrays.
 */
#include "model/deklarationen.h"

namespace talvenir {

void groesseSetzen(TKonnektivitaet& matrix, int zeilen, int spalten) {
  if (zeilen <= 0) {
    // Swapping with an empty matrix frees its storage, which shrinking its size alone would not.
    TKonnektivitaet().swap(matrix);
    return;
  }
  matrix.resize(static_cast<std::size_t>(zeilen));
  for (auto& zeile : matrix) zeile.resize(static_cast<std::size_t>(spalten), 0.0f);
}

void Deklarationen::datenfreigeben() {
  TKonnektivitaet().swap(transmission);
  TKonnektivitaet().swap(zielanteil);
  TKonnektivitaet().swap(konnektivitaet);
  Tpatches().swap(patches);
  TWiesen().swap(wiesen);
}

}  // namespace talvenir
