#pragma once
// A digest of every result a simulation leaves, so that golden values and
// benchmarks notice a change in any bit of them.
#include <cstdint>
#include <cstring>

#include "model/deklarationen.h"

namespace talvenir::test {

// FNV-1a over the bytes of the incidences, the yearly means and the shares by
// area, in that order.
inline std::uint64_t ergebnisDigest(const Deklarationen& d) {
  std::uint64_t h = 14695981039346656037ull;
  const auto dazu = [&h](double wert) {
    unsigned char bytes[sizeof(double)];
    std::memcpy(bytes, &wert, sizeof wert);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  };
  for (int i = 1; i < d.anzahlwiesen; ++i) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    dazu(w.inzidenznausithous);
    dazu(w.inzidenzteleius);
    dazu(w.inzidenzbeide);
  }
  for (int y = 1; y <= d.simjahre; ++y) {
    dazu(d.flaechebesetztnaus[static_cast<std::size_t>(y)]);
    dazu(d.flaechebesetzttel[static_cast<std::size_t>(y)]);
    dazu(d.flaechebesetztbeide[static_cast<std::size_t>(y)]);
  }
  for (int a = 1; a <= kMaxFlaeche; ++a) {
    dazu(d.extinktionflaechenaus[static_cast<std::size_t>(a)]);
    dazu(d.extinktionflaechetel[static_cast<std::size_t>(a)]);
    dazu(d.extinktionflaechebeide[static_cast<std::size_t>(a)]);
  }
  return h;
}

}  // namespace talvenir::test
