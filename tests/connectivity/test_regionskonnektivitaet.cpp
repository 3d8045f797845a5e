// The compiled-in matrices of the region: the connectivity computation's output
// over the compiled-in map, patch table and meadows, every entry rounded to four
// decimals as "konnekt.txt" writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "connectivity/konnektdatei.h"
#include "connectivity/konnektdaten.h"
#include "connectivity/konnektivitaet.h"
#include "connectivity/landschaft.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"

namespace talvenir {
namespace {

class Regionskonnektivitaet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    d = new Deklarationen();
    patchesladen(*d);
    PixelLaden(*d);
    wiesenladen(*d);
    konnektladen(*d);
    berechnet = new KonnektMatrizen(konnektmatrizenberechnen(*d));
  }
  static void TearDownTestSuite() {
    delete berechnet;
    delete d;
  }
  static Deklarationen* d;
  static KonnektMatrizen* berechnet;
};
Deklarationen* Regionskonnektivitaet::d = nullptr;
KonnektMatrizen* Regionskonnektivitaet::berechnet = nullptr;

TEST_F(Regionskonnektivitaet, LoadedValuesAreTheComputationRoundedToFourDecimals) {
  for (int i = 1; i <= 347; ++i) {
    for (int j = 1; j <= 347; ++j) {
      const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
      const int zk = i == j ? 0 : zehntausendstel(berechnet->zielanteil[ui][uj]);
      const int tk = i == j ? 0 : zehntausendstel(berechnet->transmission[ui][uj]);
      ASSERT_EQ(d->zielanteil[ui][uj], static_cast<float>(zk / 10000.0)) << i << " " << j;
      ASSERT_EQ(d->transmission[ui][uj], static_cast<float>(tk / 10000.0)) << i << " " << j;
    }
  }
}

TEST_F(Regionskonnektivitaet, MatricesHaveTheShapeDispersalRelies) {
  ASSERT_EQ(d->zielanteil.size(), 348u);
  for (std::size_t k = 0; k < 348; ++k) {
    EXPECT_EQ(d->zielanteil[0][k], 0.0f);
    EXPECT_EQ(d->zielanteil[k][0], 0.0f);
    EXPECT_EQ(d->transmission[0][k], 0.0f);
    EXPECT_EQ(d->transmission[k][0], 0.0f);
    EXPECT_EQ(d->zielanteil[k][k], 0.0f);
    EXPECT_EQ(d->transmission[k][k], 0.0f);
  }
  for (std::size_t i = 1; i < 348; ++i) {
    long zeilensumme = 0;
    for (std::size_t j = 1; j < 348; ++j) {
      ASSERT_EQ(d->transmission[i][j], d->transmission[j][i]);
      zeilensumme += zehntausendstel(d->zielanteil[i][j]);
    }
    // Every row of shares sums to one up to the rounding of its 346 entries.
    EXPECT_NEAR(zeilensumme, 10000, 173) << i;
  }
}

TEST_F(Regionskonnektivitaet, SurvivalLiesWithinTheBoundsOfTheResistances) {
  for (std::size_t i = 1; i < 348; ++i) {
    for (std::size_t j = i + 1; j < 348; ++j) {
      const double d2 = wiesenabstand(*d, static_cast<int>(i), static_cast<int>(j));
      const double t = d->transmission[i][j];
      EXPECT_GE(t, std::exp(-0.04 * d2) - 0.00005) << i << " " << j;
      EXPECT_LE(t, std::exp(-d2 / 150.0) + 0.00005) << i << " " << j;
    }
  }
}

}  // namespace
}  // namespace talvenir
