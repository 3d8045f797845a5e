/*
 * Writes the connectivity text file and rounds a Single to whole ten-thousandths.
 * konnektdateischreiben checks every size with reichtFuer before TextDatei::ersetzen opens
 * anything. It then writes the count, the areas and the two matrices through matrixSchreiben;
 * zehntausendstel stands alone.
 */
#include "connectivity/konnektdatei.h"

#include <cmath>

#include "connectivity/bereichsfehler.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

namespace talvenir {

namespace {

// Row 0 is never read, so only rows 1..n-1 must hold n entries, while the outer vector needs n
// rows; with n = 3, rows 1 and 2 each need at least 3 entries.
bool reichtFuer(const TKonnektivitaet& matrix, std::int32_t n) {
  if (matrix.size() < static_cast<std::size_t>(n)) return false;
  for (std::int32_t i = 1; i < n; ++i) {
    if (matrix[static_cast<std::size_t>(i)].size() < static_cast<std::size_t>(n)) return false;
  }
  return true;
}

// Writes one text line per row i, with fields from column 1; row 0 and column 0 are skipped.
void matrixSchreiben(TextDatei& datei, const TKonnektivitaet& matrix, std::int32_t n) {
  for (std::int32_t i = 1; i < n; ++i) {
    const std::vector<float>& zeile = matrix[static_cast<std::size_t>(i)];
    for (std::int32_t j = 1; j < n; ++j) datei.schreiben(dateiZahl(zeile[static_cast<std::size_t>(j)], 7, 4));
    datei.zeilenende();
  }
}

}  // namespace

void konnektdateischreiben(const Deklarationen& d, const std::string& pfad) {
  const std::int32_t n = d.anzahlwiesen;
  // For n <= 1 no loop below reads a record or a matrix entry, so the size checks are skipped.
  if (n > 1 && (d.wiesen.size() < static_cast<std::size_t>(n) || !reichtFuer(d.zielanteil, n) ||
                !reichtFuer(d.transmission, n))) {
    throw BereichsFehler();
  }
  TextDatei datei = TextDatei::ersetzen(pfad);
  datei.schreiben(dateiGanz(n, 0));
  datei.zeilenende();
  datei.zeilenende();
  for (std::int32_t j = 1; j < n; ++j) datei.schreiben(dateiZahl(d.wiesen[static_cast<std::size_t>(j)].flaeche, 8, 3));
  datei.zeilenende();
  datei.zeilenende();
  matrixSchreiben(datei, d.zielanteil, n);
  datei.zeilenende();
  matrixSchreiben(datei, d.transmission, n);
  datei.schliessen();
}

std::int32_t zehntausendstel(float wert) {
  if (!std::isfinite(wert) || std::fabs(wert) > 200000.0f) throw BereichsFehler();
  // |wert| = mantisse / 2^stellen exactly, with a 24-bit whole mantissa; below
  // 2^18 the shift is at least 6.
  int exponent = 0;
  // frexp puts bruch in [0.5, 1), so shifting it by 24 gives a whole mantissa exactly. For 0.03125
  // = 0.5 * 2^-4, the mantissa is 2^23 and stellen is 28. A zero gives bruch 0 and exponent 0, so
  // k comes out 0.
  const float bruch = std::frexp(std::fabs(wert), &exponent);
  const auto mantisse = static_cast<std::uint64_t>(std::ldexp(bruch, 24));
  const int stellen = 24 - exponent;
  if (stellen >= 63) return 0;  // far below half a ten-thousandth
  // mantisse * 10000 < 2^38, so adding the half cannot overflow.
  const std::uint64_t halbe = std::uint64_t{1} << (stellen - 1);
  // Adding half of 2^stellen before the shift rounds the magnitude up at an exact half, and the
  // sign is applied afterwards. For 0.03125, 2^23 * 10000 / 2^28 = 312.5, so this yields 313 and
  // -0.03125 yields -313.
  const auto k = static_cast<std::int32_t>((mantisse * 10000u + halbe) >> stellen);
  return std::signbit(wert) ? -k : k;
}

}  // namespace talvenir
