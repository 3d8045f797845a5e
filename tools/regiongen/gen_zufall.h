#pragma once
// The generator's own random numbers: splitmix64, integers only, so the region
// comes out the same on every machine and compiler.
#include <cstdint>
#include <utility>
#include <vector>

namespace regiongen {

class GenZufall {
 public:
  explicit GenZufall(std::uint64_t saat) : zustand_(saat) {}

  std::uint64_t roh() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in 0..n-1 (n > 0), by the high half of a 64 x 64 bit product.
  int unter(int n) {
    return static_cast<int>((static_cast<unsigned __int128>(roh()) * static_cast<std::uint64_t>(n)) >> 64);
  }

  // Uniform in lo..hi inclusive.
  int zwischen(int lo, int hi) { return lo + unter(hi - lo + 1); }

  // True with probability zaehler / nenner.
  bool chance(int zaehler, int nenner) { return unter(nenner) < zaehler; }

  // A fresh generator for a sub-task, so that adding draws in one stage does
  // not shift every later stage.
  GenZufall zweig(std::uint64_t marke) { return GenZufall(roh() ^ (marke * 0xD1B54A32D192ED03ull)); }

  template <class T>
  void mischen(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[unter(i + 1)]);
  }

 private:
  std::uint64_t zustand_;
};

}  // namespace regiongen
