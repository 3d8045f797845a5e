// The compiled-in meadow records: their loading, the meadow invariant that
// ties them to the map, and the figures of the described region.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "landuse/geladen.h"
#include "platform/zufall.h"

namespace talvenir {
namespace {

using test::region;

// ---------------------------------------------------------------- loading

TEST(WiesenLaden, SizesFillsAndDerivesTheAreas) {
  Deklarationen d;
  // Loading into a fresh Deklarationen: 348 records, meadow 0 plus meadows 1..347, with record 0
  // left all zero.
  wiesenladen(d);
  EXPECT_EQ(d.anzahlwiesen, 348);
  ASSERT_EQ(d.wiesen.size(), 348u);
  const TWiese& null = d.wiesen[0];
  EXPECT_EQ(null.nr, 0);
  EXPECT_EQ(null.patch, 0);
  EXPECT_EQ(null.pixelzahl, 0);
  EXPECT_EQ(null.flaeche, 0.0);
  EXPECT_EQ(null.hoehe, 0);
  for (int i = 1; i < 348; ++i) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    EXPECT_EQ(w.nr, i);
    // The double nearest pixelzahl / 25, bit for bit.
    EXPECT_EQ(w.flaeche, static_cast<double>(w.pixelzahl) / 25.0) << "meadow " << i;
    EXPECT_EQ(w.ertrag, 0);
    EXPECT_EQ(w.regime, 0);
    EXPECT_EQ(w.kostenproha, 0.0);
    EXPECT_EQ(w.kostengesamt, 0.0);
    // All three incidences are expected to be zero, and none of them can be negative, so a zero
    // sum is enough.
    EXPECT_EQ(w.inzidenznausithous + w.inzidenzteleius + w.inzidenzbeide, 0.0);
  }
}

TEST(WiesenLaden, ClearsYieldFlagAndTotalCostButKeepsWhatTheSizingKeeps) {
  // Sizing keeps the records an array already has: the loader clears three
  // fields and leaves the cost per ha and the incidences as they were.
  Deklarationen d;
  // A pre-sized array with nonzero fields; after loading, only ertrag, regime and kostengesamt
  // must be zero.
  d.wiesen.assign(348, TWiese{});
  for (TWiese& w : d.wiesen) {
    w.ertrag = 1;
    w.regime = 1;
    w.kostengesamt = 12.5;
    w.kostenproha = 99.0;
    w.inzidenzbeide = 0.5;
  }
  wiesenladen(d);
  for (int i = 1; i < 348; ++i) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    EXPECT_EQ(w.ertrag, 0);
    EXPECT_EQ(w.regime, 0);
    EXPECT_EQ(w.kostengesamt, 0.0);
    EXPECT_EQ(w.kostenproha, 99.0);
    EXPECT_EQ(w.inzidenzbeide, 0.5);
  }
}

TEST(WiesenFuellen, SetsTheEightRecordFieldsOfMeadowsOneTo347AndNothingElse) {
  TWiese merker;
  // The marker values -5, 9 and -1.0 differ from anything the fill writes, so each field shows
  // whether wiesenfuellen touched it.
  merker.nr = merker.patch = merker.x = merker.y = merker.pixelzahl = merker.hoehe = merker.bodenzahl = -5;
  merker.feuchte = merker.ertrag = merker.regime = 9;
  merker.flaeche = merker.kostenproha = merker.kostengesamt = merker.inzidenzteleius = -1.0;
  TWiesen w(348, merker);
  wiesenfuellen(w);
  // Record 0 keeps its markers, so the fill starts at meadow 1.
  EXPECT_EQ(w[0].nr, -5);
  EXPECT_EQ(w[0].patch, -5);
  EXPECT_EQ(w[0].feuchte, 9);
  for (int i = 1; i < 348; ++i) {
    const TWiese& z = w[static_cast<std::size_t>(i)];
    EXPECT_EQ(z.nr, i);
    EXPECT_EQ(z.patch, region().wiesen[static_cast<std::size_t>(i)].patch);
    EXPECT_EQ(z.hoehe, 100);
    EXPECT_EQ(z.bodenzahl, 35);
    EXPECT_EQ(z.feuchte, 0);
    // flaeche keeps its marker, so the area is derived by the loader and not by the fill.
    EXPECT_EQ(z.flaeche, -1.0);
    EXPECT_EQ(z.ertrag, 9);
    EXPECT_EQ(z.regime, 9);
    EXPECT_EQ(z.kostenproha, -1.0);
    EXPECT_EQ(z.kostengesamt, -1.0);
    EXPECT_EQ(z.inzidenzteleius, -1.0);
  }
}

// ------------------------------------------- the meadow invariant

// Rounds a mean sum / n with halves to the even neighbour.
int mittel(long long summe, long long n) {
  // q and rest are the quotient and remainder. Example: 7 / 2 gives q 3 and rest 1, an exact half
  // with odd q, so the result is 4; 5 / 2 gives q 2, already even, so the result is 2. The sums
  // are of coordinates 0 or more, and n is at least 1.
  const long long q = summe / n, rest = summe % n;
  if (2 * rest != n) return static_cast<int>(2 * rest < n ? q : q + 1);
  return static_cast<int>(q % 2 == 0 ? q : q + 1);
}

struct Schwerpunkt {
  long long sx = 0, sy = 0, n = 0;
};

// Sums of the cells of every type-2 patch in the map.
std::map<int, Schwerpunkt> wiesenflaechen() {
  const auto& d = region();
  // Keyed by patch number, so iteration runs in ascending number order, which the meadow numbering
  // follows.
  std::map<int, Schwerpunkt> m;
  for (int x = 0; x < kKartenBreite; ++x)
    for (int y = 0; y < kKartenHoehe; ++y)
      if (d.typ(x, y) == 2) {
        auto& s = m[d.pixelkarte(x, y)];
        s.sx += x;
        s.sy += y;
        ++s.n;
      }
  return m;
}

TEST(Wieseninvariante, RecordsAreExactlyWhatTheMapAndThePatchTableYield) {
  const auto& d = region();
  const auto flaechen = wiesenflaechen();
  // 347 type-2 patches on the map, the inKarte figure for type 2.
  ASSERT_EQ(flaechen.size(), 347u);
  int nr = 0;
  for (const auto& [patch, s] : flaechen) {
    // Meadow i must be the i-th type-2 patch in ascending number, with its cell count and its
    // centre rounded by mittel.
    const TWiese& w = d.wiesen[static_cast<std::size_t>(++nr)];
    EXPECT_EQ(w.patch, patch) << "meadow " << nr;
    EXPECT_EQ(w.pixelzahl, s.n) << "meadow " << nr;
    EXPECT_EQ(w.x, mittel(s.sx, s.n)) << "meadow " << nr;
    EXPECT_EQ(w.y, mittel(s.sy, s.n)) << "meadow " << nr;
    EXPECT_EQ(d.patches[static_cast<std::size_t>(w.patch)].typ, 2) << "meadow " << nr;
    EXPECT_EQ(w.hoehe, 100);
    EXPECT_EQ(w.bodenzahl, 35);
    EXPECT_EQ(w.feuchte, 0);
  }
}

TEST(Wieseninvariante, CentresAreDistinctAndLieOnCountedCells) {
  // The band between two meadows starts and ends on their centre cells; with
  // distinct centres on cells of a type 1..13 the connectivity computation
  // succeeds on every pair.
  const auto& d = region();
  std::set<std::pair<int, int>> mitten;
  for (int i = 1; i < 348; ++i) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    ASSERT_GE(w.x, 0);
    ASSERT_LE(w.x, 500);
    ASSERT_GE(w.y, 0);
    ASSERT_LE(w.y, 300);
    // insert reports false for a centre that is already taken.
    EXPECT_TRUE(mitten.insert({w.x, w.y}).second) << "meadow " << i;
    const int t = d.typ(w.x, w.y);
    EXPECT_TRUE(t >= 1 && t <= 13) << "meadow " << i;
  }
}

// ------------------------------------------- the described region's figures

TEST(Wiesenbestand, TellingRecords) {
  struct Satz {
    int nr, patch, x, y, zellen;
  };
  const Satz saetze[] = {{1, 9195, 363, 4, 29},     {2, 9259, 338, 2, 114},    {3, 9367, 39, 0, 1},
                         {4, 9398, 303, 10, 753},   {5, 9509, 478, 4, 47},     {9, 9669, 484, 3, 8},
                         {66, 11279, 432, 73, 377}, {78, 11453, 8, 67, 2},     {90, 11574, 425, 83, 593},
                         {97, 11716, 50, 78, 4},    {346, 17263, 166, 299, 1}, {347, 17280, 154, 300, 1}};
  for (const auto& s : saetze) {
    const TWiese& w = region().wiesen[static_cast<std::size_t>(s.nr)];
    EXPECT_EQ(std::vector<int>({w.patch, w.x, w.y, w.pixelzahl}), std::vector<int>({s.patch, s.x, s.y, s.zellen}))
        << "meadow " << s.nr;
  }
  // 1 cell gives 1 / 25 = 0.04 and 753 cells give 30.12, compared exactly as the doubles nearest
  // those values.
  EXPECT_EQ(region().wiesen[3].flaeche, 0.04);
  EXPECT_EQ(region().wiesen[4].flaeche, 30.12);
}

TEST(Wiesenbestand, SizesAndSizeClasses) {
  std::array<int, 4> meadows{}, zellen{};
  int einzelne = 0, summe = 0, groesste = 0, zweite = 0;
  double flaeche = 0.0;
  for (int i = 1; i < 348; ++i) {
    const TWiese& w = region().wiesen[static_cast<std::size_t>(i)];
    // Size classes: under 0.75 ha (at most 18 cells), under 1.5 ha (at most 37 cells), or larger;
    // index 0 stays unused.
    const int klasse = w.flaeche < 0.75 ? 1 : w.flaeche < 1.5 ? 2 : 3;
    ++meadows[static_cast<std::size_t>(klasse)];
    zellen[static_cast<std::size_t>(klasse)] += w.pixelzahl;
    einzelne += w.pixelzahl == 1;
    summe += w.pixelzahl;
    flaeche += w.flaeche;
    // Tracks the two largest sizes; a value equal to the current largest falls into the else
    // branch and can become zweite.
    if (w.pixelzahl > groesste) {
      zweite = groesste;
      groesste = w.pixelzahl;
    } else {
      zweite = std::max(zweite, w.pixelzahl);
    }
  }
  EXPECT_EQ(meadows, (std::array<int, 4>{0, 169, 48, 130}));
  EXPECT_EQ(zellen, (std::array<int, 4>{0, 877, 1346, 17638}));
  EXPECT_EQ(einzelne, 58);
  EXPECT_EQ(summe, 19861);
  // 19,861 cells / 25 = 794.44 ha.
  EXPECT_NEAR(flaeche, 794.44, 1e-9);
  EXPECT_EQ(groesste, 753);
  EXPECT_EQ(zweite, 593);
  EXPECT_EQ(region().wiesen[1].patch, 9195);
  EXPECT_EQ(region().wiesen[347].patch, 17280);
}

TEST(Wiesenbestand, CentresOffTheirOwnPatchAndExactHalves) {
  const auto& d = region();
  const auto flaechen = wiesenflaechen();
  std::vector<int> daneben;
  int haelften = 0;
  int nr = 0;
  for (const auto& [patch, s] : flaechen) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(++nr)];
    // A rounded mean can land on a cell of another patch.
    if (d.pixelkarte(w.x, w.y) != patch) daneben.push_back(nr);
    // A mean is an exact half when twice the sum modulo 2n equals n; these are the cases where
    // mittel rounds to the even neighbour.
    haelften += (2 * s.sx) % (2 * s.n) == s.n;
    haelften += (2 * s.sy) % (2 * s.n) == s.n;
  }
  EXPECT_EQ(daneben, (std::vector<int>{66, 79, 81, 90, 105, 113, 122, 162, 214, 215, 219, 263, 287, 304}));
  // Meadow 66's centre (432, 73) lies on meadow 90's patch.
  EXPECT_EQ(d.pixelkarte(432, 73), d.wiesen[90].patch);
  EXPECT_EQ(haelften, 49);
}

// The payment search over the compiled-in meadows, written out here
// independently of the economics module: costs for "Every year", "No second
// cut", "Last week of May" (low yield), noise from the runtime generator set
// to 13579.
struct Zahlung {
  int angebot, gefoerdert;
  double gesamt;
};

Zahlung suchen(const std::vector<double>& kosten, double budget) {
  const auto& w = region().wiesen;
  long long deckel = 0;
  // deckel ends as the ceiling of the highest cost under the default rounding mode: 167.3 gives
  // 166.799999, which rounds to 167, plus 1 makes 168; a cost of exactly 167 gives 167.
  for (int i = 1; i < 348; ++i)
    if (deckel < kosten[static_cast<std::size_t>(i)])
      deckel = std::llrintl(static_cast<long double>(kosten[static_cast<std::size_t>(i)]) - 0.500001L) + 1;
  // The total paid at offer p per ha: every meadow whose cost lies strictly below p receives p
  // times its area, accumulated in long double and rounded to double at each step.
  auto summe = [&](int p, int* anzahl) {
    double s = 0.0;
    for (int i = 1; i < 348; ++i)
      if (kosten[static_cast<std::size_t>(i)] < p) {
        s = static_cast<double>(s + static_cast<long double>(p) * w[static_cast<std::size_t>(i)].flaeche);
        if (anzahl) ++*anzahl;
      }
    return s;
  };
  int p = 0;
  // The offer rises until the total exceeds the budget or reaches deckel, then drops back one
  // step. If the cap stops it, the result is deckel - 1, which is why large budgets all give 317.
  do ++p;
  while (!(summe(p, nullptr) > budget || p == deckel));
  --p;
  Zahlung z{p, 0, 0.0};
  z.gesamt = summe(p, &z.gefoerdert);
  return z;
}

TEST(Wiesenbestand, PaymentsOfTheRegion) {
  // Base costs per ha of that regime by size class (entries of the base cost table).
  const double grund[4] = {0.0, 167.836, 110.162, 114.968};
  PlattformZufall z;
  z.setzen(13579);
  std::vector<double> kosten(348, 0.0);
  for (int i = 1; i < 348; ++i) {
    const double f = region().wiesen[static_cast<std::size_t>(i)].flaeche;
    const int klasse = f < 0.75 ? 1 : f < 1.5 ? 2 : 3;
    // Cost per ha is the class base plus 100 plus generator noise from the seed 13579, and is
    // clamped at 0.
    const long double c = static_cast<long double>(grund[klasse]) + 100 + z.ganz(101) - 50;
    kosten[static_cast<std::size_t>(i)] = static_cast<double>(c > 0 ? c : 0.0L);
  }
  const Zahlung tausend = suchen(kosten, 1000.0);
  EXPECT_EQ(tausend.angebot, 164);
  EXPECT_EQ(tausend.gefoerdert, 1);
  // One meadow funded at 164 per ha: 203.36 / 164 = 1.24 ha, which is 31 cells.
  EXPECT_NEAR(tausend.gesamt, 203.36, 1e-9);
  const Zahlung million = suchen(kosten, 1000000.0);
  EXPECT_EQ(million.angebot, 317);
  EXPECT_EQ(million.gefoerdert, 344);
  const int sweep[20] = {164, 166, 169, 174, 184, 195, 199, 204, 212, 224, 231, 238, 249, 261, 286, 317, 317, 317, 317, 317};
  // The budgets run 1,000 × k² for k = 1..20, and the offer stays at 317 from 256,000 upward.
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(suchen(kosten, 1000.0 * k * k).angebot, sweep[k - 1]) << "budget " << k * k * 1000;
}

}  // namespace
}  // namespace talvenir
