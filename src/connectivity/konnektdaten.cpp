/*
 * Fills the two connectivity matrices from row-major tables of whole ten-thousandths. konnektladen
 * sizes the matrices held in the declarations, then the two-argument konnektfuellen hands the
 * compiled-in tables to the four-argument one. That one checks both matrices before converting any
 * entry.
 */
#include "connectivity/konnektdaten.h"

#include "connectivity/bereichsfehler.h"
#include "connectivity/konnektdaten_werte.h"

namespace talvenir {

namespace {

bool reichtFuerDaten(const TKonnektivitaet& matrix) {
  // The 347 meadows sit at indices 1..347, so 348 rows and 348 entries per row are needed; row 0
  // is not checked because it is never written.
  constexpr auto n = static_cast<std::size_t>(kKonnektWiesen) + 1;
  if (matrix.size() < n) return false;
  for (std::size_t i = 1; i < n; ++i) {
    if (matrix[i].size() < n) return false;
  }
  return true;
}

}  // namespace

void konnektfuellen(TKonnektivitaet& zielanteil, TKonnektivitaet& transmission, const std::uint16_t* zielanteilWerte,
                    const std::uint16_t* transmissionWerte) {
  if (!reichtFuerDaten(zielanteil) || !reichtFuerDaten(transmission)) throw BereichsFehler();
  constexpr auto n = static_cast<std::size_t>(kKonnektWiesen);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= n; ++j) {
      // Shifts to the zero-based table: [1][1] reads entry 0, [1][347] entry 346 and [2][1] entry
      // 347.
      const std::size_t stelle = (i - 1) * n + (j - 1);
      zielanteil[i][j] = zehntausendstelWert(zielanteilWerte[stelle]);
      transmission[i][j] = zehntausendstelWert(transmissionWerte[stelle]);
    }
  }
}

void konnektfuellen(TKonnektivitaet& zielanteil, TKonnektivitaet& transmission) {
  konnektfuellen(zielanteil, transmission, kZielanteilWerte, kTransmissionWerte);
}

void konnektladen(Deklarationen& d) {
  if (d.anzahlwiesen < kKonnektWiesen + 1) throw BereichsFehler();
  groesseSetzen(d.zielanteil, d.anzahlwiesen, d.anzahlwiesen);
  groesseSetzen(d.transmission, d.anzahlwiesen, d.anzahlwiesen);
  konnektfuellen(d.zielanteil, d.transmission);
}

}  // namespace talvenir
