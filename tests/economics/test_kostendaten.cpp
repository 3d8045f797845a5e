#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "economics/kostendaten.h"

namespace talvenir {
namespace {

Kostentabelle gefuellt() {
  Kostentabelle t;
  kostenfuellen(t);
  return t;
}

// Visits every row [g][e][j][z] of the table with its 14 weeks -1..12.
template <typename F>
void jedeZeile(F f) {
  for (int g = 1; g <= 3; ++g)
    for (int e = 0; e <= 1; ++e)
      for (int j = 1; j <= 3; ++j)
        for (int z = 0; z <= 3; ++z) f(g, e, j, z);
}

struct Eintrag {
  int g, e, j, z, w;
  double wert;
};

TEST(Kostentabelle, HoldsTheTellingEntries) {
  const Eintrag faelle[] = {
      {1, 0, 1, 0, -1, 167.836},  {1, 0, 1, 0, 0, 167.836},   {1, 0, 1, 0, 12, 917.393},
      {3, 1, 3, 3, 12, 292.392},  {2, 0, 1, 0, 0, 110.162},   {1, 0, 1, 2, -1, -161.498},
      {1, 0, 3, 1, 7, 862.185},   {1, 0, 3, 2, 7, 862.185},   {1, 0, 3, 3, 7, 860.140},
      {1, 0, 1, 1, 7, 751.768},   {1, 0, 1, 2, 7, 751.768},   {1, 0, 1, 3, 7, 751.768},
      {1, 1, 1, 1, 12, 1422.813}, {2, 1, 2, 3, 5, 280.689},   {3, 0, 2, 1, 1, 152.433},
  };
  const Kostentabelle t = gefuellt();
  for (const Eintrag& f : faelle) {
    EXPECT_EQ(t(f.g, f.e, f.j, f.z, f.w), f.wert) << f.g << f.e << f.j << f.z << " week " << f.w;
  }
  // The first and last entries sit at the ends of memory.
  EXPECT_EQ(t.werte.front(), 167.836);
  EXPECT_EQ(t.werte.back(), 292.392);
}

TEST(Kostentabelle, HasTheShapeOfTheRegimes) {
  const Kostentabelle t = gefuellt();
  int negativ = 0;
  double kleinster = std::numeric_limits<double>::max();
  double groesster = std::numeric_limits<double>::lowest();
  for (double v : t.werte) {
    EXPECT_NE(v, 0.0);
    // At most three decimals: the literal survives a round trip through thousandths.
    EXPECT_EQ(std::nearbyint(v * 1000.0) / 1000.0, v);
    negativ += v < 0.0;
    kleinster = std::min(kleinster, v);
    groesster = std::max(groesster, v);
  }
  EXPECT_EQ(negativ, 34);
  EXPECT_EQ(kleinster, -161.498);
  EXPECT_EQ(groesster, 1422.813);

  jedeZeile([&](int g, int e, int j, int z) {
    SCOPED_TRACE(::testing::Message() << "row " << g << e << j << z);
    EXPECT_EQ(t(g, e, j, z, -1), t(g, e, j, z, 0));
    EXPECT_EQ(t(g, e, j, z, 12), t(g, e, j, z, 11));
    for (int w = -1; w < 12; ++w) EXPECT_LE(t(g, e, j, z, w), t(g, e, j, z, w + 1)) << "week " << w;
    for (int w = -1; w <= 12; ++w) {
      if (e == 1) {
        EXPECT_GE(t(g, 1, j, z, w), t(g, 0, j, z, w)) << "week " << w;
      }
      // Negative only with yearly mowing, a second cut and the first cut by week 4:
      // in size class 1, and in class 2 for low yield, 6 weeks and weeks -1..1.
      const bool darfNegativSein =
          j == 1 && z > 0 && w <= 4 && (g == 1 || (g == 2 && e == 0 && z == 2 && w <= 1));
      if (t(g, e, j, z, w) < 0.0) {
        EXPECT_TRUE(darfNegativSein) << "week " << w;
      }
    }
  });
}

TEST(Kostentabelle, SecondCutRowsMeetFromWeekSeven) {
  const Kostentabelle t = gefuellt();
  for (int g = 1; g <= 3; ++g)
    for (int e = 0; e <= 1; ++e)
      for (int j = 1; j <= 3; ++j)
        for (int w = 7; w <= 12; ++w) {
          SCOPED_TRACE(::testing::Message() << g << e << j << " week " << w);
          EXPECT_EQ(t(g, e, j, 1, w), t(g, e, j, 2, w));
          if (j < 3) {
            EXPECT_EQ(t(g, e, j, 3, w), t(g, e, j, 1, w));
          } else {
            EXPECT_NE(t(g, e, j, 3, w), t(g, e, j, 1, w));
          }
        }
}

// Checksums taken from the published table: the entries in thousandths, plain
// and weighted by their place in memory order, so that a slip in any digit or
// two swapped entries show.
TEST(Kostentabelle, MatchesThePublishedTableDigitForDigit) {
  const Kostentabelle t = gefuellt();
  std::int64_t summe = 0;
  std::int64_t gewichtet = 0;
  for (std::size_t k = 0; k < t.werte.size(); ++k) {
    const std::int64_t tausendstel = std::llround(t.werte[k] * 1000.0);
    summe += tausendstel;
    gewichtet += static_cast<std::int64_t>(k + 1) * tausendstel;
  }
  EXPECT_EQ(summe, 401782929);
  EXPECT_EQ(gewichtet, 154596032856);
}

TEST(Kostentabelle, FillingWritesEveryEntryAndRepeatsExactly) {
  Kostentabelle t;
  t.werte.fill(std::numeric_limits<double>::quiet_NaN());
  kostenfuellen(t);
  for (double v : t.werte) ASSERT_FALSE(std::isnan(v));
  const Kostentabelle erste = t;
  kostenfuellen(t);
  EXPECT_EQ(std::memcmp(erste.werte.data(), t.werte.data(), sizeof t.werte), 0);
}

}  // namespace
}  // namespace talvenir
