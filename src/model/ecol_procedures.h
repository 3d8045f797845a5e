#pragma once
// The model's own random numbers: Knuth's subtractive generator with a table of
// 55 values (modulus 4,000,000), ln Gamma by the Lanczos series, and a binomial
// deviate built on both. Every binomial draw of the simulated year and of the
// weekly dispersal comes from `binomial`.
#include <array>
#include <cstdint>

namespace talvenir {

class EcolProcedures {
 public:
  // The next uniform value in [0, 1): a table value times 2.5e-7. A negative
  // seed re-initialises the table first and is then set to 1.
  double zufallszahl(std::int32_t& saat);

  // ln Gamma(xx) for xx > 0.
  static double lngamma(double xx);

  // Number of successes in n trials with probability pp, as a whole number
  // held in a double.
  double binomial(double pp, std::int32_t n, std::int32_t& saat);

  // Uniforms drawn since construction; tests and benchmarks count with it.
  std::uint64_t ziehungen = 0;

  // Module state, zero when the program starts.
  std::array<double, 56> zufallstabelle{};  // [1..55]
  std::int32_t zufallsindex1 = 0;
  std::int32_t zufallsindex2 = 0;

  // The cache of `binomial`.
  struct Binomialspeicher {
    std::int32_t n = 0;
    double en = 0.0;
    double lngammaN = 0.0;  // ln Gamma(n + 1)
    double p = 0.0;
    double pc = 0.0;     // 1 - p
    double plog = 0.0;   // ln p
    double pclog = 0.0;  // ln(1 - p)
  } binomialspeicher;
};

}  // namespace talvenir
