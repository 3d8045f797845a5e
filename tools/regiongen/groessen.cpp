/*
 * Finds a cell count for every meadow. Fixed sizes are set first, then class slots and per-class
 * sizes are drawn at random and nudged until each class's cell sum is exact. A simulated annealing
 * search then swaps or shifts sizes to drive a penalty to zero. Zustand holds that penalty: cells
 * of meadows cheaper than each sweep payment measured against area bounds, plus counts of
 * single-cell meadows, noise-100 class-1 meadows, the one cheap meadow and too-small
 * outside-centre meadows. Its per-threshold sums are kept incrementally, so each size change must
 * sit between beitrag(-1) and beitrag(+1).
 */
#include "groessen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "oekonomie.h"

namespace regiongen {
namespace {

constexpr int kEinzelne = 58;
// Indexed by size class 1..3, with index 0 unused: the meadow count and cell sum the search must
// reach, and the size bounds that balancing and annealing moves keep to.
constexpr std::array<int, 4> kKlassenAnzahl{0, 169, 48, 130};
constexpr std::array<int, 4> kKlassenZellen{0, 877, 1346, 17638};
constexpr std::array<int, 4> kUnten{0, 1, 19, 38};
constexpr std::array<int, 4> kOben{0, 18, 37, 592};  // 593 and 753 belong to meadows 90 and 4
constexpr int kMindestAussen = 7;

// Payments whose area sum matters: p and p + 1 of every sweep step.
struct Schwelle {
  int zahlung;
  long long grenze;  // 25 * budget: the area bound in cells times the payment
  bool hoechstens;   // zahlung * cells <= grenze - 1, else (zahlung) * cells >= grenze + 1
};

// For sweep step k the bound is 25000·k², so k = 2 gives 100000. Payment p must keep its
// cheaper-meadow area at most the bound minus one. Payment p + 1, added only while p is below 317,
// must reach at least the bound plus one.
std::vector<Schwelle> schwellen() {
  std::vector<Schwelle> s;
  for (int k = 1; k <= 20; ++k) {
    const long long b = 1000LL * k * k * 25;
    const int p = kSweepZahlungen[k - 1];
    s.push_back({p, b, true});
    if (p < 317) s.push_back({p + 1, b, false});
  }
  return s;
}

}  // namespace

const std::map<int, int>& festeGroessen() {
  static const std::map<int, int> m{{1, 29},  {2, 114}, {3, 1},   {4, 753},   {5, 47},    {9, 8},
                                    {66, 377}, {78, 2},  {90, 593}, {97, 4}, {346, 1}, {347, 1}};
  return m;
}

const std::vector<int>& mittelpunktAussen() {
  static const std::vector<int> v{66, 79, 81, 90, 105, 113, 122, 162, 214, 215, 219, 263, 287, 304};
  return v;
}

namespace {

// The sums in summe must match what beitrag would build from s; zustandAus sets them up, and every
// move keeps them by removing and re-adding the changed meadows.
struct Zustand {
  std::vector<int> s;                  // cells per meadow
  std::vector<std::array<double, 4>> kosten;  // cost per class
  std::vector<Schwelle> sw;
  std::vector<long long> summe;        // cells below each threshold payment
  std::array<int, kWiesen + 1> r{};
  std::vector<char> aussen;

  bool unter(int i, int klasse, int p) const { return kosten[i][klasse] < p; }

  // Adds (+1) or removes (-1) meadow i's cells from the sum of every threshold whose payment
  // exceeds its cost in the class of its current size.
  void beitrag(int i, int vorzeichen) {
    const int k = groessenklasse(s[i]);
    for (size_t t = 0; t < sw.size(); ++t)
      if (unter(i, k, sw[t].zahlung)) summe[t] += vorzeichen * s[i];
  }

  long long strafe() const {
    long long st = 0;
    for (size_t t = 0; t < sw.size(); ++t) {
      const long long wert = sw[t].zahlung * summe[t];
      if (sw[t].hoechstens) {
        // The excess becomes whole cells by ceiling division: payment 200, bound 100000 and 501
        // cells give 100200, an excess of 201, so 2 cells.
        if (wert > sw[t].grenze - 1) st += (wert - sw[t].grenze + 1 + sw[t].zahlung - 1) / sw[t].zahlung;
      } else {
        if (wert < sw[t].grenze + 1) st += (sw[t].grenze + 1 - wert + sw[t].zahlung - 1) / sw[t].zahlung;
      }
    }
    // These terms are counted from scratch on each call: single-cell meadows against 58, class-1
    // meadows with noise 100 against 3, exactly one meadow cheaper than 164 and that one of 31
    // cells, and the shortfalls of the outside-centre meadows.
    int einzelne = 0, hundert = 0, billig = 0, billig31 = 0, klein = 0;
    for (int i = 1; i <= kWiesen; ++i) {
      if (s[i] == 1) ++einzelne;
      const int k = groessenklasse(s[i]);
      if (r[i] == 100 && k == 1) ++hundert;
      if (kosten[i][k] < 164) {
        ++billig;
        if (s[i] == 31) ++billig31;
      }
      if (aussen[i] && s[i] < kMindestAussen) klein += kMindestAussen - s[i];
    }
    st += 40LL * std::abs(einzelne - kEinzelne);
    st += 200LL * std::abs(hundert - 3);
    st += 200LL * (std::abs(billig - 1) + (billig31 == 1 ? 0 : 1));
    st += 40LL * klein;
    return st;
  }
};

Zustand zustandAus(const std::vector<int>& zellen) {
  Zustand z;
  z.s = zellen;
  z.r = kostenrauschen();
  z.sw = schwellen();
  z.kosten.assign(kWiesen + 1, {});
  z.aussen.assign(kWiesen + 1, 0);
  for (int i : mittelpunktAussen()) z.aussen[i] = 1;
  for (int i = 1; i <= kWiesen; ++i)
    for (int k = 1; k <= 3; ++k) {
      std::vector<int> probe(kWiesen + 1, 1);
      // The cost meadow i would have in class k: the base cost of k plus its noise r[i] plus 50.
      z.kosten[i][k] = static_cast<double>(static_cast<long double>(kGrundkosten[k]) + 100 + z.r[i] - 50);
    }
  z.summe.assign(z.sw.size(), 0);
  for (int i = 1; i <= kWiesen; ++i) z.beitrag(i, +1);
  return z;
}

}  // namespace

long long groessenAbweichung(const std::vector<int>& zellen) {
  long long st = zustandAus(zellen).strafe();
  std::array<int, 4> anzahl{}, summe{};
  for (int i = 1; i <= kWiesen; ++i) {
    const int k = groessenklasse(zellen[i]);
    ++anzahl[k];
    summe[k] += zellen[i];
  }
  for (int k = 1; k <= 3; ++k) st += std::abs(anzahl[k] - kKlassenAnzahl[k]) + std::abs(summe[k] - kKlassenZellen[k]);
  return st;
}

std::vector<int> groessenSuchen(GenZufall& zufall) {
  const auto r = kostenrauschen();
  const auto& fest = festeGroessen();
  std::vector<int> s(kWiesen + 1, 0);
  std::vector<int> klasse(kWiesen + 1, 0);
  std::array<int, 4> frei = kKlassenAnzahl;
  std::array<int, 4> zellenFrei = kKlassenZellen;
  for (auto [i, n] : fest) {
    s[i] = n;
    klasse[i] = groessenklasse(n);
    --frei[klasse[i]];
    zellenFrei[klasse[i]] -= n;
  }
  // Start: the cheapest class-2 meadow is one with r <= 3, the three r = 100
  // meadows of class 1; the rest shuffled into the free class slots.
  std::vector<int> offen;
  for (int i = 1; i <= kWiesen; ++i)
    if (!fest.count(i)) offen.push_back(i);
  auto setze = [&](int i, int k) {
    klasse[i] = k;
    --frei[k];
    offen.erase(std::find(offen.begin(), offen.end(), i));
  };
  // Meadow 161 is pinned to class 2 with 31 cells and skipped by size drawing and balancing, for
  // the billig31 term of strafe.
  setze(161, 2);
  s[161] = 31;
  zellenFrei[2] -= 31;
  for (int i : {131, 192, 209}) setze(i, 1);
  for (int i = 1; i <= kWiesen; ++i)
    if (!fest.count(i) && r[i] <= 3 && klasse[i] == 0) setze(i, 3);
  for (int i : mittelpunktAussen())
    if (klasse[i] == 0) setze(i, 3);
  zufall.mischen(offen);
  // Each remaining meadow, in shuffled order, takes the first class with a slot left, so class 1
  // fills first.
  for (int i : offen)
    for (int k = 1; k <= 3; ++k)
      if (frei[k] > 0) {
        klasse[i] = k;
        --frei[k];
        break;
      }
  // Sizes inside each class, then the class sums made exact.
  int einzelneNoch = kEinzelne;
  for (auto [i, n] : fest)
    if (n == 1) --einzelneNoch;
  for (int i = 1; i <= kWiesen; ++i) {
    if (fest.count(i) || i == 161) continue;
    const int k = klasse[i];
    if (k == 1) {
      if (einzelneNoch > 0 && r[i] != 100 && zufall.chance(1, 2)) {
        s[i] = 1;
        --einzelneNoch;
      } else {
        s[i] = zufall.zwischen(2, 14);
      }
    } else if (k == 2) {
      s[i] = zufall.zwischen(19, 37);
    } else {
      // Many small meadows, a few large ones.
      int n = 38 + zufall.unter(40);
      while (zufall.chance(3, 5) && n < 500) n += zufall.unter(n / 2 + 1);
      s[i] = std::min(n, kOben[3]);
    }
  }
  for (int k = 1; k <= 3; ++k) {
    auto summeK = [&] {
      int z = 0;
      for (int i = 1; i <= kWiesen; ++i)
        if (klasse[i] == k && !fest.count(i) && i != 161) z += s[i];
      return z;
    };
    int abw = summeK() - zellenFrei[k];
    // Random meadows of the class move one cell toward the target until the sum is exact. Fixed
    // meadows, 161 and class-1 singles are skipped, and class 1 stays at 2 or more, so the single
    // count is untouched.
    while (abw != 0) {
      const int i = 1 + zufall.unter(kWiesen);
      if (klasse[i] != k || fest.count(i) || i == 161) continue;
      if (k == 1 && s[i] == 1) continue;
      const int schritt = abw > 0 ? -1 : +1;
      if (s[i] + schritt < std::max(kUnten[k], k == 1 ? 2 : 0) || s[i] + schritt > kOben[k]) continue;
      s[i] += schritt;
      abw += schritt;
    }
  }

  Zustand z = zustandAus(s);
  std::vector<int> beweglich;
  for (int i = 1; i <= kWiesen; ++i)
    if (!fest.count(i)) beweglich.push_back(i);
  long long st = z.strafe();
  const long long schritte = 4000000;
  for (long long t = 0; t < schritte && st > 0; ++t) {
    // Temperature in 1/1000 cells, falling geometrically from 20 to 0.01.
    const double temp = 20.0 * static_cast<double>(schritte - t) / static_cast<double>(schritte) + 0.01;
    const int i = beweglich[zufall.unter(static_cast<int>(beweglich.size()))];
    const int j = beweglich[zufall.unter(static_cast<int>(beweglich.size()))];
    if (i == j) continue;
    const int alt_i = z.s[i], alt_j = z.s[j];
    int neu_i, neu_j;
    // A swap keeps every class count and sum; the shift below stays within one class and keeps its
    // sum.
    if (zufall.chance(1, 3)) {
      neu_i = alt_j;
      neu_j = alt_i;
    } else {
      const int k = groessenklasse(alt_i);
      if (groessenklasse(alt_j) != k) continue;
      const int d = 1 + zufall.unter(k == 3 ? 40 : 4);
      neu_i = alt_i - d;
      neu_j = alt_j + d;
      if (neu_i < kUnten[k] || neu_j > kOben[k]) continue;
    }
    // Both meadows are taken out of the threshold sums before the change and added back after,
    // since their classes may change.
    z.beitrag(i, -1);
    z.beitrag(j, -1);
    z.s[i] = neu_i;
    z.s[j] = neu_j;
    z.beitrag(i, +1);
    z.beitrag(j, +1);
    const long long neu = z.strafe();
    const long long delta = neu - st;
    // Accept worse states with probability exp(-delta / temp), approximated
    // without transcendental functions: 1 / (1 + delta / temp)^2.
    bool annehmen = delta <= 0;
    if (!annehmen) {
      const double q = 1.0 + static_cast<double>(delta) / temp;
      // Accepts with chance 1/q² on a 2^30 scale: delta 40 at temp 20 gives q = 3, about one in
      // nine.
      annehmen = zufall.unter(1 << 30) < static_cast<int>((1 << 30) / (q * q));
    }
    if (annehmen) {
      st = neu;
    } else {
      z.beitrag(i, -1);
      z.beitrag(j, -1);
      z.s[i] = alt_i;
      z.s[j] = alt_j;
      z.beitrag(i, +1);
      z.beitrag(j, +1);
    }
  }
  return z.s;
}

}  // namespace regiongen
