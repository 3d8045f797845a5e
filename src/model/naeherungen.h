#pragma once
// Fast double approximations that let the binomial deviate decide most of its
// comparisons without the extended-precision library functions. Each comes
// with a bound on its error; a caller decides a comparison from an
// approximation only when the bound keeps it clear of the threshold, and
// computes the exact value otherwise, so results never depend on them.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace talvenir::naeherung {

// e^x for -700 <= x <= 700, with a relative error below 5e-15.
//
// Bound: x = k ln 2 + r with k = nearest(x log2 e), so |r| <= 0.3466 (a
// misrounded k moves r by at most one ulp of x log2 e times ln 2). ln 2 is
// split into kLn2Hi, whose 33-bit significand makes k kLn2Hi exact for
// |k| < 2^20, and kLn2Lo (|ln 2 - kLn2Hi - kLn2Lo| < 2^-88); x - k kLn2Hi is
// exact (both lie within a factor 2 of each other when k != 0), so r carries
// one rounding of its own and of k kLn2Lo (< 1e-16 absolute). The Taylor polynomial of degree 13 leaves
// |r|^14 / 14! e^|r| < 7e-18. Horner's scheme rounds 13 times; since the terms
// alternate at worst for r < 0, their absolute sum is at most e^(2|r|) = 2
// times the value, so rounding adds at most 2 * 14 * 2^-53 < 3.2e-15. Scaling
// by 2^k is exact (k >= -1010 keeps the result normal). In all < 3.3e-15.
inline double exp(double x) {
  constexpr double kLog2e = 1.4426950408889634;
  constexpr double kLn2Hi = 0x1.62e42fefp-1;
  constexpr double kLn2Lo = 0x1.473de6af278edp-34;
  const double k = std::nearbyint(x * kLog2e);
  const double r = (x - k * kLn2Hi) - k * kLn2Lo;
  double p = 1.0 / 6227020800.0;  // 1/13!
  p = p * r + 1.0 / 479001600.0;
  p = p * r + 1.0 / 39916800.0;
  p = p * r + 1.0 / 3628800.0;
  p = p * r + 1.0 / 362880.0;
  p = p * r + 1.0 / 40320.0;
  p = p * r + 1.0 / 5040.0;
  p = p * r + 1.0 / 720.0;
  p = p * r + 1.0 / 120.0;
  p = p * r + 1.0 / 24.0;
  p = p * r + 1.0 / 6.0;
  p = p * r + 0.5;
  p = p * r + 1.0;
  p = p * r + 1.0;
  // 2^k built directly: k lies in -1010..1010.
  const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(k) + 1023) << 52;
  double zweiHochK;
  std::memcpy(&zweiHochK, &bits, sizeof zweiHochK);
  return p * zweiHochK;
}
inline constexpr double kExpFehler = 5e-15;
inline constexpr double kExpUntergrenze = -700.0;
inline constexpr double kExpObergrenze = 700.0;

// The tangent of the angle that a table value v (0..3,999,999) gives the
// binomial deviate, pi' v / 4,000,000 with pi' = 3.141592654, from the double
// library's tan. The exact angle is that product formed in extended
// precision from the uniform and rounded to double, and its tangent is taken
// as sinl / cosl in extended precision and rounded to double. The two differ
// by less than kTanFehler (1 + y^2) for the approximation y: the angles
// differ by a few ulp (< 2e-15, scaled by the derivative 1 + y^2), both
// tangents carry about one ulp of their own. The domain is finite, and a test
// checks the bound against the exact tangent for every one of the 4,000,000
// table values.
inline double tangens(std::int32_t v) {
  constexpr double kWinkelJeWert = 3.141592654 / 4000000.0;
  return std::tan(static_cast<double>(v) * kWinkelJeWert);
}
inline constexpr double kTanFehler = 1e-14;

}  // namespace talvenir::naeherung
