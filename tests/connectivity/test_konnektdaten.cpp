/*
 * Tests the two compiled-in connectivity tables of ten-thousandths and how they reach the
 * matrices. konnektfuellen copies each 347 x 347 table, row by row, into rows and columns 1..347
 * of a matrix. konnektladen sizes both matrices to the meadow count. The tables themselves are
 * checked for range, zero diagonals and symmetric transmission. Each refusal must leave the
 * matrices as they were.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "connectivity/bereichsfehler.h"
#include "connectivity/konnektdatei.h"
#include "connectivity/konnektdaten.h"
#include "connectivity/konnektdaten_werte.h"
#include "connectivity/testszene.h"

namespace talvenir {
namespace {

using test::fehlerText;

constexpr std::size_t kN = 347;

// Tables whose entry [i][j] is told apart from every neighbour, diagonal 0.
std::vector<std::uint16_t> muster(std::uint32_t faktor) {
  std::vector<std::uint16_t> werte(kN * kN);
  for (std::size_t i = 1; i <= kN; ++i) {
    for (std::size_t j = 1; j <= kN; ++j) {
      // (i * faktor + j * 7) % 10001 stays within 0..10000. With faktor 31, entry [1][2] is 45 and
      // [1][3] is 52, and the entry below differs by faktor, so a swapped index or a shifted row
      // shows up.
      werte[(i - 1) * kN + (j - 1)] = i == j ? 0 : static_cast<std::uint16_t>((i * faktor + j * 7) % 10001);
    }
  }
  return werte;
}

TEST(Konnektfuellen, StoresTheSingleNearestEachValueRowMajor) {
  const auto z = muster(31);
  const auto t = muster(53);
  // Matrices of 350 filled with 0.5 show which cells are written: row 0, column 0 and 348..349
  // must keep 0.5.
  TKonnektivitaet zielanteil(350, std::vector<float>(350, 0.5f));
  TKonnektivitaet transmission(350, std::vector<float>(350, 0.5f));
  konnektfuellen(zielanteil, transmission, z.data(), t.data());
  for (std::size_t i = 0; i < 350; ++i) {
    for (std::size_t j = 0; j < 350; ++j) {
      if (i == 0 || j == 0 || i > kN || j > kN) {
        ASSERT_EQ(zielanteil[i][j], 0.5f) << i << " " << j;
        ASSERT_EQ(transmission[i][j], 0.5f) << i << " " << j;
        continue;
      }
      const std::size_t stelle = (i - 1) * kN + (j - 1);
      ASSERT_EQ(zehntausendstel(zielanteil[i][j]), z[stelle]) << i << " " << j;
      ASSERT_EQ(zehntausendstel(transmission[i][j]), t[stelle]) << i << " " << j;
    }
  }
  // A zero on the diagonal must be +0, whose bits are all zero, not -0.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(zielanteil[5][5]), 0u);  // positive zero
}

TEST(Konnektfuellen, EveryFourDecimalNumberIsHeldAsItsNearestSingle) {
  for (std::uint16_t k = 0; k <= 10000; ++k) {
    const float wert = zehntausendstelWert(k);
    const long double genau = k / 10000.0L;
    // Measured in long double, the stored single may lie no farther from k / 10000 than either
    // neighbouring single does.
    const long double abstand = std::fabs(static_cast<long double>(wert) - genau);
    ASSERT_LE(abstand, std::fabs(static_cast<long double>(std::nextafter(wert, 2.0f)) - genau)) << k;
    ASSERT_LE(abstand, std::fabs(static_cast<long double>(std::nextafter(wert, -1.0f)) - genau)) << k;
  }
}

TEST(Konnektfuellen, RefusesMatricesSmallerThanTheDataWithoutWriting) {
  const auto z = muster(31);
  // Too few rows, too few columns, or no matrix at all for the 348 numbers the data need.
  for (const auto& [zeilen, spalten] : {std::pair{347, 348}, std::pair{348, 347}, std::pair{0, 0}}) {
    TKonnektivitaet zielanteil(348, std::vector<float>(348, 0.5f));
    TKonnektivitaet transmission(static_cast<std::size_t>(zeilen),
                                 std::vector<float>(static_cast<std::size_t>(spalten), 0.5f));
    EXPECT_EQ(fehlerText([&] { konnektfuellen(zielanteil, transmission, z.data(), z.data()); }), kBereichsfehler);
    // zielanteil is large enough yet unchanged, so the size check comes before any cell is
    // written.
    EXPECT_EQ(zielanteil[1][2], 0.5f);
  }
}

TEST(Konnektladen, SizesBothMatricesToTheMeadowCountAndLeavesTheProductAlone) {
  auto d = test::szene();
  // 348 numbers: meadow 0 plus the 347 meadows of the data.
  d->anzahlwiesen = 348;
  ASSERT_TRUE(d->zielanteil.empty() && d->transmission.empty() && d->konnektivitaet.empty());
  konnektladen(*d);
  ASSERT_EQ(d->zielanteil.size(), 348u);
  ASSERT_EQ(d->transmission.size(), 348u);
  for (std::size_t i = 0; i < 348; ++i) {
    ASSERT_EQ(d->zielanteil[i].size(), 348u);
    ASSERT_EQ(d->transmission[i].size(), 348u);
    EXPECT_EQ(d->zielanteil[i][0], 0.0f);
    EXPECT_EQ(d->zielanteil[0][i], 0.0f);
    EXPECT_EQ(d->transmission[i][0], 0.0f);
    EXPECT_EQ(d->transmission[0][i], 0.0f);
  }
  // The product matrix konnektivitaet stays empty; only the two input matrices are loaded.
  EXPECT_TRUE(d->konnektivitaet.empty());
  const TKonnektivitaet z = d->zielanteil;
  const TKonnektivitaet t = d->transmission;
  // Loading a second time gives identical matrices.
  konnektladen(*d);
  EXPECT_EQ(d->zielanteil, z);
  EXPECT_EQ(d->transmission, t);
}

TEST(Konnektladen, RefusesWhileTheMeadowCountIsBelowTheData) {
  auto d = test::szene();
  d->anzahlwiesen = 347;
  // 347 numbers are one short of the 348 the data need, so nothing is sized or filled.
  EXPECT_EQ(fehlerText([&] { konnektladen(*d); }), kBereichsfehler);
  EXPECT_TRUE(d->zielanteil.empty());
  EXPECT_TRUE(d->transmission.empty());
}

// What every compiled-in data set must satisfy, whatever region it describes.
TEST(KonnektdatenWerte, AreFourDecimalProbabilitiesWithZeroDiagonalsAndSymmetricSurvival) {
  for (std::size_t i = 1; i <= kN; ++i) {
    for (std::size_t j = 1; j <= kN; ++j) {
      const std::size_t stelle = (i - 1) * kN + (j - 1);
      // Every entry lies in 0..10000, a probability from 0.0000 to 1.0000, and transmission [i][j]
      // must equal [j][i].
      ASSERT_LE(kZielanteilWerte[stelle], 10000) << i << " " << j;
      ASSERT_LE(kTransmissionWerte[stelle], 10000) << i << " " << j;
      ASSERT_EQ(kTransmissionWerte[stelle], kTransmissionWerte[(j - 1) * kN + (i - 1)]) << i << " " << j;
      if (i == j) {
        ASSERT_EQ(kZielanteilWerte[stelle], 0) << i;
        ASSERT_EQ(kTransmissionWerte[stelle], 0) << i;
      }
    }
  }
}

}  // namespace
}  // namespace talvenir
