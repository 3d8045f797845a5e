#include <gtest/gtest.h>

#include <cmath>

#include "model/ecol_procedures.h"

namespace talvenir {
namespace {

// A generator right after the simulation's reset.
struct Zurueckgesetzt {
  EcolProcedures g;
  std::int32_t saat = -1;
};

TEST(Zufallszahl, FirstDrawsAfterAReset) {
  Zurueckgesetzt z;
  EXPECT_EQ(z.g.zufallszahl(z.saat), static_cast<double>(134118.0L * 2.5e-7L));
  EXPECT_EQ(z.saat, 1);
  EXPECT_EQ(z.g.zufallszahl(z.saat), static_cast<double>(927393.0L * 2.5e-7L));
  EXPECT_EQ(z.g.zufallszahl(z.saat), static_cast<double>(3638192.0L * 2.5e-7L));
  EXPECT_DOUBLE_EQ(0.0335295, static_cast<double>(134118.0L * 2.5e-7L));
  EXPECT_DOUBLE_EQ(0.23184825, static_cast<double>(927393.0L * 2.5e-7L));
  EXPECT_DOUBLE_EQ(0.909548, static_cast<double>(3638192.0L * 2.5e-7L));
  EXPECT_EQ(z.g.ziehungen(), 3u);
}

TEST(Zufallszahl, DrawsAfterAResetAcrossTheTableWraps) {
  // Table values and uniforms from an exact-integer rerun of the generator
  // with each uniform rounded to 64 then 53 bits. Draw 25 is the first to
  // subtract an entry that was itself replaced, draw 56 the first to replace
  // one a second time. Draws 2 and 3 change in the last bit with the scale
  // taken as the double nearest 2.5e-7, draw 4609 with a division by
  // 4,000,000 in double.
  const struct {
    std::uint64_t ziehung;
    std::int32_t tabellenwert;
    double gleichverteilt;
  } faelle[] = {
      {1, 134118, 0x1.12ac753e707e1p-5},      {2, 927393, 0x1.dad3415b1422dp-3},
      {3, 3638192, 0x1.d1b0468448cf8p-1},     {24, 3700718, 0x1.d9b1209edbf8cp-1},
      {25, 3540506, 0x1.c52f4cf4a558fp-1},    {31, 3994198, 0x1.ff41e14bdfd26p-1},
      {32, 60486, 0x1.ef8055fbb517ap-7},      {55, 833934, 0x1.aaf965b20b806p-3},
      {56, 73632, 0x1.2d98bf7f06706p-6},      {57, 2776642, 0x1.6369014b599aap-1},
      {1000, 2879815, 0x1.709dc725c3deep-1},  {4609, 2780362, 0x1.63e2e6ea85448p-1},
      {100000, 688196, 0x1.605b39e279dd4p-3},
  };
  Zurueckgesetzt z;
  for (const auto& f : faelle) {
    double u = 0.0;
    while (z.g.ziehungen() < f.ziehung) u = z.g.zufallszahl(z.saat);
    EXPECT_EQ(u, f.gleichverteilt) << f.ziehung;
    EXPECT_EQ(std::round(u * 4000000.0), f.tabellenwert) << f.ziehung;
  }
}

TEST(Zufallszahl, EveryResetGivesTheSameSequence) {
  EcolProcedures g;
  std::int32_t saat = -1;
  std::vector<double> erste;
  for (int i = 0; i < 200; ++i) erste.push_back(g.zufallszahl(saat));
  saat = -1;
  for (int i = 0; i < 200; ++i) ASSERT_EQ(g.zufallszahl(saat), erste[static_cast<std::size_t>(i)]) << i;
}

TEST(Zufallszahl, TableValuesAreWholeNumbersBelowTheModulus) {
  Zurueckgesetzt z;
  for (int i = 0; i < 100000; ++i) {
    const double u = z.g.zufallszahl(z.saat);
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
  for (int i = 1; i <= 55; ++i) {
    const double v = z.g.zustand().zufallstabelle[static_cast<std::size_t>(i)];
    EXPECT_EQ(v, std::floor(v));
    EXPECT_LT(v, 4000000.0);
  }
}

TEST(Zufallszahl, ScaleIsAnExtendedProductNotADivision) {
  // Some table values give a different last bit when divided in double.
  int unterschiede = 0;
  for (int k = 0; k < 4000000; ++k) {
    const double produkt = static_cast<double>(static_cast<long double>(k) * 2.5e-7L);
    if (produkt != static_cast<double>(k) / 4000000.0) ++unterschiede;
  }
  EXPECT_GT(unterschiede, 0);
}

TEST(Lngamma, WholeNumbersGiveLogFactorials) {
  double lnFakultaet = 0.0;
  for (int n = 1; n <= 170; ++n) {
    EXPECT_NEAR(EcolProcedures::lngamma(n), lnFakultaet, 1e-9 * std::max(1.0, lnFakultaet)) << n;
    lnFakultaet += std::log(static_cast<double>(n));
  }
}

TEST(Lngamma, SeriesValuesToTheLastBit) {
  // From exact arithmetic that rounds each extended operation to 64 bits and
  // x, tmp, ser and the result to 53. Each value moves when one of the
  // extended constants is written as a double or when tmp or ser is kept
  // unrounded; at 1 and 2 the series' own error shows instead of 0.
  const struct {
    double xx;
    double erwartet;
  } faelle[] = {
      {1.0, -0x1.2c44114000000p-35},  // c1, c3, scale, tmp, ser
      {2.0, -0x1.57e0536000000p-34},  // scale, tmp, ser
      {1.5, -0x1.eeb95b0d3c0dep-4},   // c2
      {2.5, 0x1.2383e807fddd1p-2},
      {9.0, 0x1.5358e82fb060cp+3},    // tmp
      {16.0, 0x1.be636a63eed2fp+4},   // scale
      {101.0, 0x1.6bbd47b76636dp+8},
      {1000001.0, 0x1.87193cc4f1ea6p+23},
  };
  for (const auto& f : faelle) EXPECT_EQ(EcolProcedures::lngamma(f.xx), f.erwartet) << f.xx;
}

struct BinomialFall {
  double p;
  std::int32_t n;
  double erwartet;
  std::uint64_t ziehungen;
  std::uint64_t vorher = 0;  // uniforms drawn after the reset before the call
};

TEST(Binomial, WorkedValuesAfterAReset) {
  const BinomialFall faelle[] = {
      {0.5, 10, 6.0, 10},  // direct trials
      {0.3, 10, 5.0, 10},
      {0.7, 10, 5.0, 10},  // mirrored: 10 - 5
      {0.01, 50, 0.0, 1},  // small mean
      {0.5, 100, 50.0, 2},  // rejection: one angle, one test
      // Small mean with the product of the first two uniforms (draws 39991
      // and 39992) equal to g = exp(-am): it does not stop there, the third
      // does. Formed as a double product, or compared with <=, it would stop
      // one uniform early. From exact arithmetic with 64-bit roundings.
      {0x1.aba6ad344cc99p-6, 25, 2.0, 3, 39990},
      // The same meeting where only the extended exp(-am) rounds down to the
      // product (draws 29706 and 29707); the double exp rounds up.
      {0x1.1d3675f6312f4p-5, 25, 2.0, 3, 29705},
      // The same where n p rounds to 64 bits onto a tie that goes to the even
      // am; a double product would round to the am one ulp below, whose
      // exp(-am) exceeds the product of draws 13 and 14.
      {0x1.fb579e2bca3d7p-21, 1048726, 2.0, 3, 12},
      // Rejection, the first angle after draw 18 gives em = 41.0 = n + 1
      // exactly: out of range, a new angle, with no acceptance draw.
      {0x1.afea492447ba6p-2, 40, 22.0, 3, 18},
      // Rejection, the acceptance uniform (draw 99) equals t exactly: accepted.
      // t moves by an ulp, and the call takes another angle, with pi or 1.2 as
      // doubles, with sq or the tangent formed in double, or with u >= t.
      {0x1.5703b8e64c388p-4, 100, 3.0, 2, 97},
      // Another such tie (draw 388), which 1.2 * sq formed in double moves.
      {0x1.0395cf514f307p-4, 100, 2.0, 2, 386},
  };
  for (const auto& f : faelle) {
    Zurueckgesetzt z;
    for (std::uint64_t k = 0; k < f.vorher; ++k) z.g.zufallszahl(z.saat);
    EXPECT_EQ(z.g.binomial(f.p, f.n, z.saat), f.erwartet) << f.p << " " << f.n;
    EXPECT_EQ(z.g.ziehungen() - f.vorher, f.ziehungen) << f.p << " " << f.n;
  }
}

TEST(Binomial, SecondRejectionCallReusesTheCache) {
  Zurueckgesetzt z;
  EXPECT_EQ(z.g.binomial(0.5, 100, z.saat), 50.0);
  EXPECT_EQ(z.g.binomial(0.5, 100, z.saat), 47.0);
  EXPECT_EQ(z.g.ziehungen(), 4u);
}

TEST(Binomial, EdgesOfTheBranches) {
  Zurueckgesetzt z;
  EXPECT_EQ(z.g.binomial(0.3, 0, z.saat), 0.0);
  EXPECT_EQ(z.g.ziehungen(), 0u);  // no trial, no draw
  EXPECT_EQ(z.g.binomial(0.0, 20, z.saat), 0.0);
  EXPECT_EQ(z.g.ziehungen(), 20u);  // p = 0 still uses n draws below 25
  EXPECT_EQ(z.g.binomial(1.0, 20, z.saat), 20.0);
  EXPECT_EQ(z.g.ziehungen(), 40u);
  EXPECT_EQ(z.g.binomial(0.0, 1000, z.saat), 0.0);
  EXPECT_EQ(z.g.ziehungen(), 41u);  // one draw at or above 25
  EXPECT_EQ(z.g.binomial(1.0, 1000, z.saat), 1000.0);
  EXPECT_EQ(z.g.ziehungen(), 42u);
}

TEST(Binomial, MeanOfOneTakesTheRejectionBranch) {
  // n p = 1.0 with n >= 25 is rejection: the cache then holds n.
  Zurueckgesetzt z;
  z.g.binomial(0.04, 25, z.saat);
  EXPECT_EQ(z.g.binomialspeicher.n, 25);
  EXPECT_EQ(z.g.binomialspeicher.p, 0.04);
  // Just below a mean of 1 is the product of uniforms: the cache is untouched.
  Zurueckgesetzt w;
  w.g.binomial(0.039, 25, w.saat);
  EXPECT_EQ(w.g.binomialspeicher.n, 0);
  // Below 25 trials the direct trials are used whatever p is.
  Zurueckgesetzt v;
  v.g.binomial(0.5, 24, v.saat);
  EXPECT_EQ(v.g.ziehungen(), 24u);
}

TEST(Binomial, CacheRecomputesOnlyWhatChanged) {
  Zurueckgesetzt z;
  z.g.binomial(0.5, 100, z.saat);
  const double lnGammaN = z.g.binomialspeicher.lngammaN;
  z.g.binomial(0.25, 100, z.saat);
  EXPECT_EQ(z.g.binomialspeicher.lngammaN, lnGammaN);
  EXPECT_EQ(z.g.binomialspeicher.p, 0.25);
  EXPECT_EQ(z.g.binomialspeicher.plog, static_cast<double>(logl(0.25)));
  z.g.binomial(0.25, 200, z.saat);
  EXPECT_EQ(z.g.binomialspeicher.n, 200);
  EXPECT_EQ(z.g.binomialspeicher.p, 0.25);
}

TEST(Binomial, StaysWithinZeroToNAndHasTheRightMean) {
  Zurueckgesetzt z;
  const struct {
    double p;
    std::int32_t n;
  } faelle[] = {{0.5, 30}, {0.05, 100}, {0.9, 1000}, {0.3, 5000}, {0.999, 40}, {0.02, 60}};
  for (const auto& f : faelle) {
    double summe = 0.0;
    const int wiederholungen = 20000;
    for (int k = 0; k < wiederholungen; ++k) {
      const double b = z.g.binomial(f.p, f.n, z.saat);
      ASSERT_GE(b, 0.0);
      ASSERT_LE(b, f.n);
      ASSERT_EQ(b, std::floor(b));
      summe += b;
    }
    const double mittel = summe / wiederholungen;
    const double sd = std::sqrt(f.n * f.p * (1 - f.p) / wiederholungen);
    EXPECT_NEAR(mittel, f.n * f.p, 5 * sd + 1e-9) << f.p << " " << f.n;
  }
}

}  // namespace
}  // namespace talvenir
