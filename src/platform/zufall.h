#pragma once
// The runtime's uniform generator: a 32-bit linear congruential generator.
// Every uniform draw of the program comes from it (cost noise, and in the
// simulation the flight start, weather, egg factor, season factors and the
// initial numbers of each run).
#include <cstdint>

namespace talvenir {

class PlattformZufall {
 public:
  // The state s; each draw replaces it by s * 134775813 + 1 mod 2^32.
  std::uint32_t randSeed = 0;
  // Draws made since the last `setzen`; tests and benchmarks count with it.
  std::uint64_t ziehungen = 0;

  void setzen(std::uint32_t saat) {
    randSeed = saat;
    ziehungen = 0;
  }

  void weiter() {
    randSeed = randSeed * 134775813u + 1u;
    ++ziehungen;
  }

  // An integer draw below n: the upper 32 bits of s * n.
  std::uint32_t ganz(std::uint32_t n) {
    weiter();
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(randSeed) * n) >> 32);
  }

  // A real draw in [0, 1): s * 2^-32, exact in a double.
  double reell() {
    weiter();
    return static_cast<double>(randSeed) * 0x1p-32;
  }

  // Milliseconds since midnight UTC of the current day, the start-up seed.
  static std::uint32_t uhrSaat();
};

}  // namespace talvenir
