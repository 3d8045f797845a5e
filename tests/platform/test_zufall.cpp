/*
 * Checks PlattformZufall, a 32-bit linear congruential generator. setzen seeds randSeed, weiter
 * steps it by s*134775813+1 modulo 2^32, reell returns the new state divided by 2^32, and ganz(n)
 * returns the upper half of state*n. ziehungen counts the draws.
 */
#include <gtest/gtest.h>

#include "platform/zufall.h"

namespace talvenir {
namespace {

TEST(PlattformZufall, IntegerDrawsAfterTheCostSeed) {
  PlattformZufall z;
  z.setzen(13579);
  const std::uint32_t erwartet[] = {10, 10, 53, 35, 67, 79, 83, 77, 98, 85, 67, 51};
  for (std::uint32_t e : erwartet) EXPECT_EQ(z.ganz(101), e);
  EXPECT_EQ(z.ziehungen, 12u);
}

TEST(PlattformZufall, StateFollowsTheCongruence) {
  PlattformZufall z;
  z.setzen(0);
  // reell steps the state before reading it: seed 0 becomes 0*134775813+1 = 1, giving 2^-32.
  EXPECT_EQ(z.reell(), 0x1p-32);  // s = 1
  EXPECT_EQ(z.randSeed, 1u);
  z.setzen(0xFFFFFFFFu);
  z.weiter();
  EXPECT_EQ(z.randSeed, static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST(PlattformZufall, RealDrawIsTheStateTimesTwoToTheMinus32) {
  PlattformZufall z;
  z.setzen(13579);
  const double u = z.reell();
  EXPECT_EQ(u, static_cast<double>(z.randSeed) / 4294967296.0);
  EXPECT_GE(u, 0.0);
  EXPECT_LT(u, 1.0);
}

TEST(PlattformZufall, IntegerDrawIsTheUpperHalfOfTheProduct) {
  PlattformZufall z;
  z.setzen(987654321u);
  // ganz also steps first, which the copy repeats with weiter. The result stays below n because
  // the state stays below 2^32.
  for (std::uint32_t n : {1u, 2u, 101u, 1000u, 0x80000000u}) {
    PlattformZufall kopie = z;
    kopie.weiter();
    const std::uint32_t erwartet = static_cast<std::uint32_t>((static_cast<std::uint64_t>(kopie.randSeed) * n) >> 32);
    EXPECT_EQ(z.ganz(n), erwartet);
    EXPECT_LT(erwartet, n);
  }
}

// 86400000 is the number of milliseconds in a day.
TEST(PlattformZufall, ClockSeedIsMillisecondsOfTheDay) { EXPECT_LT(PlattformZufall::uhrSaat(), 86400000u); }

}  // namespace
}  // namespace talvenir
