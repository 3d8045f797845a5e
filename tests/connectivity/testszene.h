#pragma once
// Hand-made scenes for the connectivity tests and benchmarks: a patch table in
// which patch number p (0..13) has land-use type p, so that a map cell's value
// names its type, and meadows placed at chosen centres.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/deklarationen.h"
#include "common/testhilfen.h"

namespace talvenir::test {

// Every cell holds patch `typ`, which has type `typ`; no meadows yet.
inline std::unique_ptr<Deklarationen> szene(std::int32_t typ = 3) {
  auto d = std::make_unique<Deklarationen>();
  d->patches.assign(kPatchnummern, Tpatch{});
  for (std::int32_t p = 0; p <= 13; ++p) d->patches[static_cast<std::size_t>(p)].typ = p;
  d->pixelkarte.zellen.fill(typ);
  return d;
}

// Meadows 1..n at the given centres (x, y); anzahlwiesen n + 1. Meadow k has
// k cells, so its area is k / 25 ha.
inline void wiesenSetzen(Deklarationen& d, const std::vector<std::array<std::int32_t, 2>>& mitten) {
  d.anzahlwiesen = static_cast<std::int32_t>(mitten.size()) + 1;
  d.wiesen.assign(mitten.size() + 1, TWiese{});
  for (std::size_t k = 1; k <= mitten.size(); ++k) {
    TWiese& w = d.wiesen[k];
    w.nr = static_cast<std::int32_t>(k);
    w.x = mitten[k - 1][0];
    w.y = mitten[k - 1][1];
    w.pixelzahl = static_cast<std::int32_t>(k);
    w.flaeche = w.pixelzahl / 25.0;
  }
}

// A small deterministic generator, so scenes are the same everywhere.
class Folge {
 public:
  explicit Folge(std::uint32_t saat) : s_(saat) {}
  std::uint32_t unter(std::uint32_t n) {
    s_ = s_ * 1664525u + 1013904223u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(s_) * n) >> 32);
  }

 private:
  std::uint32_t s_;
};

// A region of full size: a map of small blocks of types 1..13 and `anzahl`
// meadows at distinct centres (x 0..498, y 0..300) with 1..753 cells each.
inline std::unique_ptr<Deklarationen> region(std::int32_t anzahl = 347, std::uint32_t saat = 7) {
  auto d = szene();
  Folge folge(saat);
  std::vector<std::int32_t> bloecke(72 * 61);
  for (auto& b : bloecke) b = static_cast<std::int32_t>(folge.unter(13)) + 1;
  for (std::int32_t x = 0; x < kKartenBreite; ++x) {
    for (std::int32_t y = 0; y < kKartenHoehe; ++y) {
      d->pixelkarte(x, y) = bloecke[static_cast<std::size_t>((x / 7) * 61 + y / 5)];
    }
  }
  std::set<std::pair<std::int32_t, std::int32_t>> belegt;
  std::vector<std::array<std::int32_t, 2>> mitten;
  while (static_cast<std::int32_t>(mitten.size()) < anzahl) {
    const auto x = static_cast<std::int32_t>(folge.unter(499));
    const auto y = static_cast<std::int32_t>(folge.unter(301));
    if (belegt.insert({x, y}).second) mitten.push_back({x, y});
  }
  wiesenSetzen(*d, mitten);
  for (std::size_t k = 1; k < d->wiesen.size(); ++k) {
    d->wiesen[k].pixelzahl = static_cast<std::int32_t>(folge.unter(753)) + 1;
    d->wiesen[k].flaeche = d->wiesen[k].pixelzahl / 25.0;
  }
  return d;
}


}  // namespace talvenir::test
