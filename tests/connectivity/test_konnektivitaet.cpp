#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/testhilfen.h"
#include "connectivity/bereichsfehler.h"
#include "connectivity/konnektivitaet.h"
#include "connectivity/landschaft.h"
#include "connectivity/testszene.h"

namespace talvenir {
namespace {

using test::fehlerText;

// Both matrices have the same shape and the same bits in every entry.
::testing::AssertionResult gleicheBits(const TKonnektivitaet& a, const TKonnektivitaet& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " rows against " << b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return ::testing::AssertionFailure() << "row " << i << " differs in length";
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      if (std::bit_cast<std::uint32_t>(a[i][j]) != std::bit_cast<std::uint32_t>(b[i][j])) {
        return ::testing::AssertionFailure() << "[" << i << "][" << j << "]: " << a[i][j] << " against " << b[i][j];
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TKonnektivitaet gefuellt(std::int32_t n, float wert) {
  return TKonnektivitaet(static_cast<std::size_t>(n), std::vector<float>(static_cast<std::size_t>(n), wert));
}

// The computation as written out for one ordered pair after another: the
// distance once and the transmission twice per pair, Single arithmetic for the
// row sum, the shares and the products.
KonnektMatrizen jePaar(const Deklarationen& d) {
  const std::int32_t n = d.anzahlwiesen;
  KonnektMatrizen m{d.konnektivitaet, d.zielanteil, d.transmission};
  groesseSetzen(m.konnektivitaet, n, n);
  groesseSetzen(m.zielanteil, n, n);
  groesseSetzen(m.transmission, n, n);
  for (std::int32_t i = 1; i < n; ++i) {
    auto& k = m.konnektivitaet[static_cast<std::size_t>(i)];
    for (std::int32_t j = 1; j < n; ++j) {
      k[static_cast<std::size_t>(j)] =
          j == i ? 0.0f : kerngewicht(wiesenabstand(d, i, j), transmissionberechnen(d, i, j));
    }
    float summe = 0.0f;
    for (std::int32_t j = 1; j < n; ++j) summe += k[static_cast<std::size_t>(j)];
    for (std::int32_t j = 1; j < n; ++j) {
      const auto sj = static_cast<std::size_t>(j);
      if (j == i) {
        k[sj] = 1.0f;
        continue;
      }
      const float anteil = k[sj] / summe;
      const auto t = static_cast<float>(transmissionberechnen(d, i, j));
      k[sj] = anteil * t;
      m.zielanteil[static_cast<std::size_t>(i)][sj] = anteil;
      m.transmission[static_cast<std::size_t>(i)][sj] = t;
    }
  }
  return m;
}

// A region with meadows in the corners and on the edges, so that bands leave the map.
std::unique_ptr<Deklarationen> randregion(std::int32_t anzahl, std::uint32_t saat) {
  auto d = test::region(anzahl, saat);
  const std::array<std::array<std::int32_t, 2>, 4> rand{{{0, 0}, {498, 300}, {250, 0}, {0, 150}}};
  for (std::size_t k = 0; k < rand.size(); ++k) {
    d->wiesen[k + 1].x = rand[k][0];
    d->wiesen[k + 1].y = rand[k][1];
  }
  return d;
}

// ---- kernel weight

TEST(Kerngewicht, IsTheInverseSquareDistanceOverTheResistancePerCell) {
  // Expected Singles from exact rational arithmetic: ln t and the quotients in
  // extended precision, q rounded to Double, the weight rounded once to Single.
  const struct {
    double d, t;
    float gewicht;
  } faelle[] = {
      {10.0, 0x1.cf46d99d52b3bp-1, 1.0f},           // t = e^-0.1: (1/100) / 0.01
      {2.0, 0x1.f5dc99badec5bp-1, 25.0f},           // t = e^-0.02: (1/4) / 0.01
      {583.0, 0x1.47ba2a643d2d6p-34, 0x1.348164p-14f},  // t = e^-23.32: (1/583^2) / 0.04
      {0x1.096b26p+8, 0x1.c6c64f9eff642p-11, 0x1.18303p-11f},  // the Single root of 70447
  };
  for (const auto& f : faelle) EXPECT_EQ(kerngewicht(f.d, f.t), f.gewicht) << f.d << " " << f.t;
}

TEST(Kerngewicht, RaisesTheRuntimesFloatingPointFaults) {
  const struct {
    double d, t;
    const char* text;
  } faelle[] = {
      {10.0, 0.0, kDivisionDurchNull},  // no logarithm of 0
      {10.0, 1.0, kDivisionDurchNull},  // no resistance: q = 0
      {10.0, -0.5, kUngueltigeOperation},
      {10.0, std::numeric_limits<double>::quiet_NaN(), kUngueltigeOperation},
      {0.0, 0.5, kDivisionDurchNull},  // one centre
      {0.0, 1.0, kUngueltigeOperation},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(fehlerText([&] { kerngewicht(f.d, f.t); }), f.text) << f.d << " " << f.t;
  }
}

// ---- the three matrices

TEST(Konnektmatrizen, AreBitIdenticalToThePlainComputationOverEveryOrderedPair) {
  auto d = randregion(40, 11);
  const KonnektMatrizen schnell = konnektmatrizenberechnen(*d);
  const KonnektMatrizen plain = jePaar(*d);
  EXPECT_TRUE(gleicheBits(schnell.konnektivitaet, plain.konnektivitaet));
  EXPECT_TRUE(gleicheBits(schnell.zielanteil, plain.zielanteil));
  EXPECT_TRUE(gleicheBits(schnell.transmission, plain.transmission));
}

TEST(Konnektmatrizen, HoldSharesSurvivalsAndTheirProducts) {
  auto d = randregion(24, 5);
  const std::int32_t n = d->anzahlwiesen;
  // Values an earlier loading left: what the computation does not write keeps them.
  d->zielanteil = gefuellt(n, 0.75f);
  d->transmission = gefuellt(n, 0.75f);
  const KonnektMatrizen m = konnektmatrizenberechnen(*d);
  ASSERT_EQ(m.konnektivitaet.size(), static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    const auto si = static_cast<std::size_t>(i);
    ASSERT_EQ(m.konnektivitaet[si].size(), static_cast<std::size_t>(n));
    double summe = 0.0;
    for (std::int32_t j = 0; j < n; ++j) {
      const auto sj = static_cast<std::size_t>(j);
      const float z = m.zielanteil[si][sj];
      const float t = m.transmission[si][sj];
      const float k = m.konnektivitaet[si][sj];
      if (i == 0 || j == 0) {
        EXPECT_EQ(z, 0.75f);
        EXPECT_EQ(t, 0.75f);
        EXPECT_EQ(k, 0.0f);
      } else if (i == j) {
        EXPECT_EQ(z, 0.75f);
        EXPECT_EQ(t, 0.75f);
        EXPECT_EQ(k, 1.0f);
      } else {
        summe += z;
        EXPECT_EQ(k, z * t) << i << " " << j;
        // Survival is the transmission rounded to Single, the same both ways.
        EXPECT_EQ(t, static_cast<float>(transmissionberechnen(*d, i, j))) << i << " " << j;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(t), std::bit_cast<std::uint32_t>(m.transmission[sj][si]));
        EXPECT_GT(z, 0.0f);
      }
    }
    if (i > 0) {
      EXPECT_NEAR(summe, 1.0, n * 0x1p-24) << "row " << i;
    }
  }
  EXPECT_NE(m.zielanteil[1][2], m.zielanteil[2][1]);
}

TEST(Konnektmatrizen, OfAOneClassSceneHoldTheValuesWorkedOutApart) {
  // Five meadows on land of class 2 only, so that every transmission is
  // e^(-0.01 d). The expected Singles come from exact rational arithmetic with
  // every rounding of the computation: d as the extended root rounded to Double
  // for the band and to Single for the weight, T rounded to Double and to Single,
  // q to Double, the weight, the running row sum, the share and the product to
  // Single.
  auto d = test::szene(3);
  test::wiesenSetzen(*d, {{10, 10}, {17, 12}, {40, 31}, {25, 60}, {61, 7}});
  const float zielanteil[5][5] = {
      {0.0f, 0x1.da641p-1f, 0x1.2bfcd8p-5f, 0x1.2741p-6f, 0x1.344362p-6f},
      {0x1.cdb1b2p-1f, 0.0f, 0x1.b7e804p-5f, 0x1.4aac3ep-6f, 0x1.8f4d94p-6f},
      {0x1.92e35p-3f, 0x1.2f8624p-2f, 0.0f, 0x1.fad28ep-3f, 0x1.099eecp-2f},
      {0x1.7d50f6p-3f, 0x1.b6cdb4p-3f, 0x1.e76068p-2f, 0.0f, 0x1.fa4116p-4f},
      {0x1.72223ep-3f, 0x1.eca17ep-3f, 0x1.daf34ap-2f, 0x1.d6ab62p-4f, 0.0f},
  };
  const float transmission[5][5] = {
      {0.0f, 0x1.dc0cep-1f, 0x1.6300ecp-1f, 0x1.2fc81cp-1f, 0x1.332eccp-1f},
      {0x1.dc0cep-1f, 0.0f, 0x1.7beef2p-1f, 0x1.3ab9f4p-1f, 0x1.48d06ep-1f},
      {0x1.6300ecp-1f, 0x1.7beef2p-1f, 0.0f, 0x1.71617cp-1f, 0x1.743224p-1f},
      {0x1.2fc81cp-1f, 0x1.3ab9f4p-1f, 0x1.71617cp-1f, 0.0f, 0x1.0dc8b8p-1f},
      {0x1.332eccp-1f, 0x1.48d06ep-1f, 0x1.743224p-1f, 0x1.0dc8b8p-1f, 0.0f},
  };
  const float konnektivitaet[5][5] = {
      {0x1p+0f, 0x1.b914f4p-1f, 0x1.a000b4p-6f, 0x1.5e5cbap-7f, 0x1.71e528p-7f},
      {0x1.ad46dp-1f, 0x1p+0f, 0x1.466f8cp-5f, 0x1.968776p-7f, 0x1.00704p-6f},
      {0x1.175956p-3f, 0x1.c276e4p-3f, 0x1p+0f, 0x1.6da53ep-3f, 0x1.822ef6p-3f},
      {0x1.c47ce4p-4f, 0x1.0dbb86p-3f, 0x1.5f9dc6p-2f, 0x1p+0f, 0x1.0ac1aap-4f},
      {0x1.bc22bap-4f, 0x1.3c6p-3f, 0x1.594346p-2f, 0x1.f0031ep-5f, 0x1p+0f},
  };
  const KonnektMatrizen m = konnektmatrizenberechnen(*d);
  for (std::size_t i = 1; i <= 5; ++i) {
    for (std::size_t j = 1; j <= 5; ++j) {
      EXPECT_EQ(m.zielanteil[i][j], zielanteil[i - 1][j - 1]) << i << " " << j;
      EXPECT_EQ(m.transmission[i][j], transmission[i - 1][j - 1]) << i << " " << j;
      EXPECT_EQ(m.konnektivitaet[i][j], konnektivitaet[i - 1][j - 1]) << i << " " << j;
    }
  }
}

TEST(Konnektmatrizen, SecondComputationGivesTheSameBits) {
  auto d = randregion(30, 9);
  const KonnektMatrizen erste = konnektmatrizenberechnen(*d);
  d->konnektivitaet = erste.konnektivitaet;
  d->zielanteil = erste.zielanteil;
  d->transmission = erste.transmission;
  const KonnektMatrizen zweite = konnektmatrizenberechnen(*d);
  EXPECT_TRUE(gleicheBits(erste.konnektivitaet, zweite.konnektivitaet));
  EXPECT_TRUE(gleicheBits(erste.zielanteil, zweite.zielanteil));
  EXPECT_TRUE(gleicheBits(erste.transmission, zweite.transmission));
}

TEST(Konnektivitaetberechnen, AFailureLeavesAllThreeMatricesAsTheyWereAndWritesNoFile) {
  const struct {
    const char* fall;
    void (*stoeren)(Deklarationen&);
    const char* text;
  } faelle[] = {
      {"two meadows with one centre",
       [](Deklarationen& d) {
         d.wiesen[6].x = d.wiesen[5].x;
         d.wiesen[6].y = d.wiesen[5].y;
       },
       kUngueltigeOperation},
      {"a band without counted cells",
       [](Deklarationen& d) {
         for (std::int32_t x = 390; x <= 420; ++x) {
           for (std::int32_t y = 190; y <= 210; ++y) d.pixelkarte(x, y) = 0;
         }
         d.wiesen[6] = {6, 0, 400, 200};
         d.wiesen[7] = {7, 0, 410, 200};
       },
       kUngueltigeOperation},
      {"a centre outside the map", [](Deklarationen& d) { d.wiesen[7].x = 501; }, kBereichsfehler},
      {"a patch number outside the table",
       [](Deklarationen& d) { d.pixelkarte(d.wiesen[8].x, d.wiesen[8].y) = 100001; }, kBereichsfehler},
      {"more slots than meadow records", [](Deklarationen& d) { d.anzahlwiesen = 20; }, kBereichsfehler},
  };
  for (const auto& f : faelle) {
    test::Arbeitsordner ordner;
    auto d = test::region(8, 13);
    d->konnektivitaet = gefuellt(9, 0.25f);
    d->zielanteil = gefuellt(9, 0.5f);
    d->transmission = gefuellt(9, 0.5f);
    f.stoeren(*d);
    EXPECT_EQ(fehlerText([&] { konnektivitaetberechnen(*d, ordner / "konnekt.txt"); }), f.text) << f.fall;
    EXPECT_TRUE(gleicheBits(d->konnektivitaet, gefuellt(9, 0.25f))) << f.fall;
    EXPECT_TRUE(gleicheBits(d->zielanteil, gefuellt(9, 0.5f))) << f.fall;
    EXPECT_TRUE(gleicheBits(d->transmission, gefuellt(9, 0.5f))) << f.fall;
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad())) << f.fall;
  }
}

}  // namespace
}  // namespace talvenir
