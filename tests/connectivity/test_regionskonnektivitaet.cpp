// The compiled-in matrices of the region: the connectivity computation's output
// over the compiled-in map, patch table and meadows, every entry rounded to four
// decimals as "konnekt.txt" writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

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
  std::vector<long> zeilensummen;
  for (std::size_t i = 1; i < 348; ++i) {
    long zeilensumme = 0;
    for (std::size_t j = 1; j < 348; ++j) {
      ASSERT_EQ(d->transmission[i][j], d->transmission[j][i]);
      zeilensumme += zehntausendstel(d->zielanteil[i][j]);
    }
    zeilensummen.push_back(zeilensumme);
  }
  // The rows are not renormalised after the rounding to four decimals: their
  // sums stray from 10,000 by the rounding of the entries alone, here from
  // 9,957 (row 112) to 10,036 (rows 59 and 82), read off the data tables.
  const auto [kleinste, groesste] = std::minmax_element(zeilensummen.begin(), zeilensummen.end());
  EXPECT_EQ(*kleinste, 9957);
  EXPECT_EQ(kleinste - zeilensummen.begin() + 1, 112);
  EXPECT_EQ(*groesste, 10036);
  EXPECT_EQ(std::count(zeilensummen.begin(), zeilensummen.end(), 10036), 2);
  EXPECT_EQ(zeilensummen[58], 10036);
  EXPECT_EQ(zeilensummen[81], 10036);
  EXPECT_EQ(std::count(zeilensummen.begin(), zeilensummen.end(), 10000), 9);
}

TEST_F(Regionskonnektivitaet, ComputedSharesOfARowSumToOneWithinSinglePrecision) {
  // Each share is its weight over the Single row sum, which rounds 346 times:
  // the shares stray from 1 by at most about 2 * 347 Single roundings.
  for (std::size_t i = 1; i < 348; ++i) {
    double summe = 0.0;
    for (std::size_t j = 1; j < 348; ++j) summe += berechnet->zielanteil[i][j];
    EXPECT_NEAR(summe, 1.0, 2 * 347 * 0x1p-24) << i;
  }
}

TEST_F(Regionskonnektivitaet, CompiledInTablesHaveTheirDigests) {
  // Read off the data tables by a separate script: the entries as whole
  // ten-thousandths k, i the row, j the column, diagonal included.
  struct Digest {
    long long summe, zeilenGewichtet, spaltenGewichtet, beideGewichtet;
    int nullen, verschiedene;
  };
  auto digest = [](const TKonnektivitaet& m) {
    Digest g{};
    std::set<int> werte;
    for (long long i = 1; i <= 347; ++i) {
      for (long long j = 1; j <= 347; ++j) {
        const int k = zehntausendstel(m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        g.summe += k;
        g.zeilenGewichtet += i * k;
        g.spaltenGewichtet += j * k;
        g.beideGewichtet += i * j * k;
        g.nullen += i != j && k == 0;
        werte.insert(k);
      }
    }
    g.verschiedene = static_cast<int>(werte.size());
    return g;
  };
  const Digest z = digest(d->zielanteil);
  EXPECT_EQ(z.summe, 3470480);
  EXPECT_EQ(z.zeilenGewichtet, 603856615);
  EXPECT_EQ(z.spaltenGewichtet, 607480855);
  EXPECT_EQ(z.beideGewichtet, 134652590554);
  EXPECT_EQ(z.nullen, 4405);
  EXPECT_EQ(z.verschiedene, 1323);
  const Digest t = digest(d->transmission);
  EXPECT_EQ(t.summe, 162319538);
  EXPECT_EQ(t.zeilenGewichtet, 29283861534);
  EXPECT_EQ(t.spaltenGewichtet, 29283861534);
  EXPECT_EQ(t.beideGewichtet, 6140229950092);
  EXPECT_EQ(t.nullen, 0);
  EXPECT_EQ(t.verschiedene, 7260);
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
