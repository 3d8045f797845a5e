#pragma once
// Helpers for comparing the fast model routines with the plain ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/ecol_procedures.h"
#include "model/einfach.h"

namespace talvenir::test {

// The randomized comparisons are sized to run in seconds; the environment
// variable TALVENIR_VERGLEICHE multiplies their number for longer runs by
// hand.
inline std::uint64_t vergleichsfaktor() {
  const char* wert = std::getenv("TALVENIR_VERGLEICHE");
  if (wert == nullptr || *wert == '\0') return 1;
  const long faktor = std::strtol(wert, nullptr, 10);
  return faktor > 1 ? static_cast<std::uint64_t>(faktor) : 1;
}

// Bitwise equality, so that -0.0 and 0.0, or two NaNs, are told apart or
// matched as stored.
template <class T>
bool gleicheBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Generator state and cache of a fast and a plain generator that should have
// made the same draws.
inline ::testing::AssertionResult gleicherZustand(const EcolProcedures& schnell,
                                                  const einfach::EcolProcedures& einfach) {
  const Zufallszustand a = schnell.zustand();
  const Zufallszustand b = einfach.zustand();
  if (a.ziehungen != b.ziehungen) {
    return ::testing::AssertionFailure() << "draws " << a.ziehungen << " != " << b.ziehungen;
  }
  if (a.zufallsindex1 != b.zufallsindex1 || a.zufallsindex2 != b.zufallsindex2) {
    return ::testing::AssertionFailure() << "indices " << a.zufallsindex1 << "/" << a.zufallsindex2
                                         << " != " << b.zufallsindex1 << "/" << b.zufallsindex2;
  }
  for (std::size_t i = 0; i < a.zufallstabelle.size(); ++i) {
    if (!gleicheBits(a.zufallstabelle[i], b.zufallstabelle[i])) {
      return ::testing::AssertionFailure() << "table entry " << i << ": " << a.zufallstabelle[i]
                                           << " != " << b.zufallstabelle[i];
    }
  }
  const Binomialspeicher& c = schnell.binomialspeicher;
  const Binomialspeicher& d = einfach.binomialspeicher;
  if (c.n != d.n || !gleicheBits(c.en, d.en) || !gleicheBits(c.lngammaN, d.lngammaN) || !gleicheBits(c.p, d.p) ||
      !gleicheBits(c.pc, d.pc) || !gleicheBits(c.plog, d.plog) || !gleicheBits(c.pclog, d.pclog)) {
    return ::testing::AssertionFailure() << "binomial cache differs (n " << c.n << " / " << d.n << ", p " << c.p
                                         << " / " << d.p << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace talvenir::test
