#pragma once
// What the generator needs of the cost calculation and the payment search, to
// choose meadow sizes that reproduce the region's payments. The program's own
// economics module computes the same from the loaded meadows; the tests there
// check these figures again.
#include <array>
#include <cstdint>
#include <vector>

namespace regiongen {

inline constexpr int kWiesen = 347;

// The base cost per ha of a low-yield meadow mown every year without a second
// cut, first cut in the last week of May, by size class 1..3.
inline constexpr std::array<double, 4> kGrundkosten{0.0, 167.836, 110.162, 114.968};

// Size class of a meadow of `zellen` cells: below 0.75 ha, below 1.5 ha, above.
int groessenklasse(int zellen);

// The cost noise r_i (0..100) of meadows 1..347 ([0] unused): the runtime
// generator set to 13579, one draw below 101 per meadow.
std::array<int, kWiesen + 1> kostenrauschen();

// Cost per ha of every meadow for the regime above, from cell counts [1..347].
std::vector<double> kostenProHa(const std::vector<int>& zellen);

struct Angebot {
  std::int32_t zahlung = 0;
  double gesamt = 0.0;
  int gefoerdert = 0;
  std::int64_t deckel = 0;
};

// The payment search over meadows 1..347 for one budget.
Angebot angebotSuchen(const std::vector<double>& kosten, const std::vector<int>& zellen, double budget);

// The payments the region's budget sweep shows, budget k * k * 1000 for k = 1..20.
inline constexpr std::array<int, 20> kSweepZahlungen{164, 166, 169, 174, 184, 195, 199, 204, 212, 224,
                                                     231, 238, 249, 261, 286, 317, 317, 317, 317, 317};

}  // namespace regiongen
