#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ergebnisdigest.h"
#include "common/modell_fixture.h"
#include "model/ecolmodel.h"

namespace talvenir {
namespace {

using test::ergebnisDigest;

// Transfer survival between the meadows of the small landscapes: symmetric,
// hand-made.
constexpr float kTransmission[6][6] = {{0, 0, 0, 0, 0, 0},
                                       {0, 0, 0.8f, 0.5f, 0.2f, 0.1f},
                                       {0, 0.8f, 0, 0.6f, 0.3f, 0.15f},
                                       {0, 0.5f, 0.6f, 0, 0.7f, 0.4f},
                                       {0, 0.2f, 0.3f, 0.7f, 0, 0.9f},
                                       {0, 0.1f, 0.15f, 0.4f, 0.9f, 0}};

// A landscape of up to five meadows with the given cell counts: emigrants
// spread evenly over the other meadows, every meadow promoted under
// `gefoerdert`.
struct Modell {
  std::unique_ptr<Deklarationen> d = std::make_unique<Deklarationen>();
  EcolModelZustand m;
  EcolProcedures g;
  PlattformZufall u;
  StillerFortschritt bar;

  Modell(const std::vector<int>& zellen, TMahdregime gefoerdert, int laeufe, int jahre, std::uint32_t saat) {
    const int n = static_cast<int>(zellen.size()) + 1;
    d->anzahlwiesen = n;
    d->wiesen.assign(static_cast<std::size_t>(n), TWiese{});
    groesseSetzen(d->zielanteil, n, n);
    groesseSetzen(d->transmission, n, n);
    for (int i = 1; i < n; ++i) {
      TWiese& w = wiese(i);
      w.nr = i;
      w.pixelzahl = zellen[static_cast<std::size_t>(i - 1)];
      w.flaeche = static_cast<double>(static_cast<long double>(w.pixelzahl) / 25.0L);
      w.regime = 1;
      for (int j = 1; j < n; ++j) {
        if (i == j) continue;
        d->zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1.0f / static_cast<float>(n - 2);
        d->transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = kTransmission[i][j];
      }
    }
    d->mahdregime = gefoerdert;
    d->durchlaeufe = laeufe;
    d->simjahre = jahre;
    u.setzen(saat);
  }

  TWiese& wiese(int i) { return d->wiesen[static_cast<std::size_t>(i)]; }
  void alleTransmission(float wert) {
    for (int i = 1; i < d->anzahlwiesen; ++i) {
      for (int j = 1; j < d->anzahlwiesen; ++j) {
        if (i != j) d->transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = wert;
      }
    }
  }
  void simulieren() { talvenir::simulieren(*d, m, g, u, bar); }
};

// Regimes of the lists: every year / no second cut / second-last week of May
// leaves the flight season unmown; the cuts of `kDurchgemaeht` cover weeks
// 1..8, so no egg ever reaches the ants.
constexpr TMahdregime kUngemaeht = {1, 0, -1};
constexpr TMahdregime kDurchgemaeht = {1, 1, 5};

// A platform seed whose first real draw lies in [lo, hi).
std::uint32_t saatFuerErsteZiehung(double lo, double hi) {
  for (std::uint32_t saat = 1;; ++saat) {
    PlattformZufall z;
    z.setzen(saat);
    const double wert = z.reell();
    if (wert >= lo && wert < hi) return saat;
  }
}

// ---------------------------------------------------------------------------
// Mowing plan, capacity and threshold

std::vector<int> markierteWochen(const Mahdkalender& k) {
  std::vector<int> wochen;
  for (int w = kErsteKalenderwoche; w <= kLetzteKalenderwoche; ++w) {
    if (k[w] == 1) wochen.push_back(w);
  }
  return wochen;
}

std::vector<int> bereich(int von, int bis, int schritt = 1) {
  std::vector<int> v;
  for (int k = von; k <= bis; k += schritt) v.push_back(k);
  return v;
}

std::vector<int> verbunden(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Mahdplan, RegimesGiveTheirWeeksAndYears) {
  const struct {
    const char* name;
    TMahdregime regime;
    std::int32_t simjahre;
    std::int32_t schnitte;
    std::vector<int> wochen;
    std::vector<int> jahre;
  } faelle[] = {
      {"conventional", {1, 2, 0}, 20, 2, verbunden(bereich(-4, -1), bereich(2, 5)), bereich(1, 20)},
      {"every second year, 100 years", {2, 0, 3}, 100, 1, bereich(-1, 2), bereich(1, 99, 2)},
      {"every third year, 10 years", {3, 1, 5}, 10, 2, bereich(1, 8), {1, 4, 7, 10}},
      {"3rd week of August, second cut after 8 weeks", {1, 3, 12}, 10, 2, verbunden(bereich(8, 11), bereich(16, 19)),
       bereich(1, 10)},
      {"no second cut", {3, 0, -1}, 11, 1, bereich(-5, -2), {1, 4, 7, 10}},
  };
  for (const auto& f : faelle) {
    const Mahdplan plan = mahdplan(f.regime);
    EXPECT_EQ(plan.intervall, f.regime.jahre) << f.name;
    EXPECT_EQ(plan.schnitte, f.schnitte) << f.name;

    Mahdkalender kalender;
    kalender.wochen.fill(1);  // a previous pass's marks are cleared
    mahdkalenderSetzen(plan.mahdwoche, plan.abstand, kalender);
    std::vector<int> wochen = markierteWochen(kalender);
    wochen.erase(std::remove_if(wochen.begin(), wochen.end(), [](int w) { return w > 19; }), wochen.end());
    EXPECT_EQ(wochen, f.wochen) << f.name;

    Jahreszahlen mahdjahr{};
    mahdjahr.fill(1);
    mahdjahreSetzen(plan.intervall, f.simjahre, mahdjahr);
    std::vector<int> jahre;
    for (int y = 1; y <= f.simjahre; ++y) {
      if (mahdjahr[static_cast<std::size_t>(y)] == 1) jahre.push_back(y);
    }
    EXPECT_EQ(jahre, f.jahre) << f.name;
  }
}

TEST(Mahdplan, SetUpGivesConventionalMeadowsTheConventionalRegime) {
  Modell modell({1, 1}, {3, 3, 12}, 2, 12, 1);
  modell.wiese(1).regime = 0;
  auto s = std::make_unique<Simulationsstand>();
  simulationEinrichten(*modell.d, modell.m, *s);
  EXPECT_EQ(modell.d->konventionell, (TMahdregime{1, 2, 0}));
  // Meadow 1 conventional, meadow 2 under the promoted regime.
  EXPECT_EQ(s->intervall[1], 1);
  EXPECT_EQ(s->abstand[1], 6);
  EXPECT_EQ(s->mahdwoche[1], -4);
  EXPECT_EQ(s->intervall[2], 3);
  EXPECT_EQ(s->abstand[2], 8);
  EXPECT_EQ(s->mahdwoche[2], 8);
  EXPECT_EQ(s->mahdjahr[1][12], 1);
  EXPECT_EQ(s->mahdjahr[2][10], 1);
  EXPECT_EQ(s->mahdjahr[2][12], 0);
  // The model arrays get one slot per meadow slot.
  EXPECT_EQ(modell.m.kapazitaet.size(), 3u);
  EXPECT_EQ(modell.m.qualitaet.size(), 3u);
  EXPECT_EQ(modell.m.saat, -1);
}

TEST(Wiesengroesse, CapacityAndOccupancyThreshold) {
  const struct {
    int zellen;
    std::int32_t kapazitaet;
    std::int32_t schwelle;
  } faelle[] = {
      {1, 1000, 1},       // 0.04 ha: 0.4 adults raised to 1
      {3, 3000, 1},       // 1.2
      {4, 4000, 2},       // 1.6
      {25, 25000, 10},    // 1 ha
      {38, 38000, 15},    // 15.2
      {753, 753000, 301}, // 30.12 ha
  };
  for (const auto& f : faelle) {
    const double flaeche = static_cast<double>(static_cast<long double>(f.zellen) / 25.0L);
    EXPECT_EQ(kapazitaetAus(flaeche), f.kapazitaet) << f.zellen;
    EXPECT_EQ(schwelleAus(flaeche), f.schwelle) << f.zellen;
  }
}

// ---------------------------------------------------------------------------
// Formulas of the year

// Expected values from exact rational arithmetic that rounds every operation
// to a 64-bit significand and the stored value to a double; each input is one
// at which plain double arithmetic gives a different last bit.
TEST(Formeln, StoredValuesAreRoundedOnceFromExtendedPrecision) {
  EXPECT_EQ(qualitaetAus(0x1.276f352p-3, 1.0), 0x1.a85f290e66666p-1);
  EXPECT_EQ(ueberwinterungAus(0x1.9a058bc2p-1), 0x1.daa97589c7ae1p-1);
  EXPECT_EQ(adoptionAus(0x1.47ae147ae147bp-7, 0x1.ab347af43e963p-1), 0x1.116944735b416p-7);
  EXPECT_EQ(ratioAus(1907787, 520000, 0.2, 0x1.b77ce078ccccdp-1), 0x1.55ee935f70a94p+4);
  EXPECT_EQ(ratioAus(244134, 464000, 0.3, 0x1.cf8de758f0a3ep-1), 0x1.efe7a29093ec1p+0);
  EXPECT_EQ(pAus(0x1.cead21d8p-2, 0x1.efe7a29093ec1p+0, 3.0), 0x1.186dfaabbaf57p-5);
  EXPECT_EQ(pAus(0x1.27fa16cp-2, 0x1.95a20f3c483d4p+0, 5.0), 0x1.7aaa0961b667p-6);
  // ratio^5 as r * ((r * r) * (r * r)); four multiplications in a row give
  // 0x1.d0a4da370de13p-3 here.
  EXPECT_EQ(pAus(0x1.f3aa4168p-3, 0x1.db98d0babcp-1, 5.0), 0x1.d0a4da370de14p-3);
  // The constants of extended precision (0.2 of the quality, 0.3333 of x, 0.1
  // of the winter) and of double precision (winter 0.9, puppe 0.8), each at an
  // input where the other precision gives a different last bit. The quality
  // with factor 1.0 cannot show its 0.2: for every draw both give the same.
  EXPECT_EQ(qualitaetAus(0x1p-22, 0.6), 0x1.eb8520a3d70a4p-2);
  EXPECT_EQ(xAus(0x1.9e57a392ccccdp-1), 0x1.dd211dcb92de6p-1);
  EXPECT_EQ(xAus(0x1.c0cbd662p-1), 0x1.ea00a3028f901p-1);
  EXPECT_EQ(ueberwinterungAus(0x1.f19a249cp-1), 0x1.e28b501847ae1p-1);
  EXPECT_EQ(ueberwinterungAus(0x1.d8216598p-1), 0x1.e040721a7ae15p-1);
  EXPECT_EQ(qAus(0x1.e54e9bc8p-1), 0x1.f552a4b666667p-1);
}

TEST(Formeln, RangesOfTheFactors) {
  const struct {
    double e;
    double ratio;
    double p;
  } dichte[] = {
      {0.0, 0.0, 0x1.3333333333334p-1},  // low density: [0.6, 1.0), 0.6 one bit up
      {0.5, 0.0, 0.8},
      {0.5, 1.0, 0.2},  // a quarter of it when the nests are full
  };
  for (const auto& f : dichte) {
    EXPECT_EQ(pAus(f.e, f.ratio, 3.0), f.p) << f.e << " " << f.ratio;
    EXPECT_EQ(pAus(f.e, f.ratio, 5.0), f.p) << f.e << " " << f.ratio;
  }
  EXPECT_EQ(qAus(0.0), 0x1.3333333333334p-1);
  EXPECT_EQ(qAus(0.5), 0.8);
  EXPECT_EQ(ueberwinterungAus(0.5), 0.9);
  EXPECT_EQ(ueberwinterungAus(0.0), 0x1.b5c28f5c28f5cp-1);               // 0.855
  EXPECT_EQ(ueberwinterungAus(0.9999999997671694), 0x1.e3d70a3d428f6p-1);  // 0.945 less 2^-32 of 0.09
  EXPECT_EQ(qualitaetAus(0.5, 0.6), static_cast<double>(0.9L * static_cast<long double>(0.6)));
  // Raising to 0.3333, not to 1/3.
  EXPECT_EQ(xAus(0.5), 0x1.966251ab1c303p-1);
  EXPECT_GT(std::fabs(xAus(0.5) - std::cbrt(0.5)), 1e-5);
  EXPECT_LT(xAus(qualitaetAus(0.9999999997671694, 1.0)), 1.0);
  EXPECT_EQ(ganzePotenz(2.0L, 5), 32.0L);
  EXPECT_EQ(ganzePotenz(0.5L, 3), 0.125L);
}

// ---------------------------------------------------------------------------
// The simulated year

TEST(Jahr, PlatformDrawsPerYear) {
  for (int wiesen : {1, 3, 5}) {
    Modell modell(std::vector<int>(static_cast<std::size_t>(wiesen), 10), kUngemaeht, 2, 10, 99);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 3.0);
    for (int i = 1; i <= wiesen; ++i) s->schlupfbereit[static_cast<std::size_t>(i)] = 200;
    const std::uint64_t vorher = modell.u.ziehungen;
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, 1);
    EXPECT_EQ(modell.u.ziehungen - vorher, static_cast<std::uint64_t>(1 + 8 * (1 + wiesen) + 3)) << wiesen;
  }
}

TEST(Jahr, AdoptionComesBeforeTheCutOfTheSameWeek) {
  // A cut in weeks 5..8 (first cut in the 5th week of July): with the flight
  // starting in week 1 the ants adopt the eggs of week 1 in week 5, before the
  // cut; a later start loses every cohort to the cut. A cut in weeks 6..9
  // tells a start in week 2 from one in week 3 the same way, so the draws
  // next to 0.2 and 0.8 show where the season starts. A cut in weeks 1..4
  // takes the eggs laid in its own weeks too: from a start in week 1 no adult
  // emerges after it, from a start in week 2 the eggs of week 5 reach the
  // ants in week 9. A meadow mown in the last flight week keeps quality 0.
  const struct {
    TMahdregime regime;
    double lo, hi;  // first draw of the year: the start of the flight season
    bool adoptiert;
    bool zuletztGemaeht;
  } faelle[] = {
      {{1, 0, 9}, 0.0, 0.1, true, true},     // flight from week 1
      {{1, 0, 9}, 0.4, 0.6, false, false},   // from week 2
      {{1, 0, 9}, 0.9, 1.0, false, false},   // from week 3
      {kUngemaeht, 0.4, 0.6, true, false},
      {kDurchgemaeht, 0.0, 0.1, false, true},
      {{1, 0, 9}, 0.19, 0.2, true, true},      // week 1 up to 0.2
      {{1, 0, 9}, 0.2, 0.21, false, false},    // week 2 above it
      {{1, 0, 10}, 0.4, 0.6, true, true},      // week 2
      {{1, 0, 10}, 0.79, 0.8, true, true},     // week 2 below 0.8
      {{1, 0, 10}, 0.8, 0.81, false, false},   // week 3 from 0.8 on
      {{1, 0, 10}, 0.9, 1.0, false, false},
      {{1, 0, 5}, 0.0, 0.1, false, false},     // weeks 1..4 cut, flight weeks 1..8
      {{1, 0, 5}, 0.4, 0.6, true, false},      // flight weeks 2..9
  };
  for (const auto& f : faelle) {
    Modell modell({25, 25}, f.regime, 1, 10, saatFuerErsteZiehung(f.lo, f.hi));
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 5.0);
    s->schlupfbereit[1] = 1000;
    s->schlupfbereit[2] = 1000;
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, 1);
    const bool adoptiert = s->ameisennest[1] > 0 && s->ameisennest[2] > 0;
    const bool keine = s->ameisennest[1] == 0 && s->ameisennest[2] == 0;
    EXPECT_TRUE(f.adoptiert ? adoptiert : keine) << f.regime.woche << " " << f.lo;
    for (std::size_t i = 1; i <= 2; ++i) {
      EXPECT_EQ(modell.m.qualitaet[i] == 0.0, f.zuletztGemaeht) << f.regime.woche << " " << f.lo << " " << i;
      // Adults live one week only.
      EXPECT_EQ(modell.m.falter[i], 0);
    }
  }
}

TEST(Jahr, BothSpeciesNeedMoreThanOneNausithousAdultNotItsThreshold) {
  // One meadow of 30.12 ha (threshold 301), well occupied by M. teleius.
  const struct {
    std::int32_t jahr;
    std::int32_t falternaus;
    double beide;
    std::int32_t gemeinsamejahre;
    std::int32_t besetztejahre;
  } faelle[] = {
      {6, 2, 30.12, 1, 1},
      {6, 1, 0.0, 0, 1},
      {6, 0, 0.0, 0, 1},
      {5, 2, 30.12, 0, 0},  // the burn-in counts the area, not the years
  };
  for (const auto& f : faelle) {
    Modell modell({753}, kUngemaeht, 1, 10, 4711);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 5.0);
    s->schlupfbereit[1] = 20000;
    s->zweijaehrig[1][static_cast<std::size_t>(f.jahr - 1)] = 5000;
    s->falternaus[1][static_cast<std::size_t>(f.jahr)][1] = f.falternaus;
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, f.jahr);
    ASSERT_GT(s->schlupfbereit[1], 301);
    EXPECT_EQ(s->flaechetel[1][static_cast<std::size_t>(f.jahr)], 30.12);
    EXPECT_EQ(s->flaechebeide[1][static_cast<std::size_t>(f.jahr)], f.beide) << f.jahr << " " << f.falternaus;
    EXPECT_EQ(s->gemeinsamejahre[1], f.gemeinsamejahre) << f.jahr << " " << f.falternaus;
    EXPECT_EQ(s->besetztejahre[1], f.besetztejahre) << f.jahr;
  }
}

TEST(Jahr, LarvaeInTheirSecondWinterAreRoundedFromTheExtendedProduct) {
  // The winter survival of this year, from the 18th platform draw (one
  // meadow: the start of the season, then 8 weeks of weather and eggs).
  PlattformZufall z;
  z.setzen(4711);
  for (int k = 0; k < 17; ++k) z.reell();
  ASSERT_EQ(ueberwinterungAus(z.reell()), 0x1.d1b8dafa8p-1);
  // Initial larvae times that survival, by exact arithmetic: 265252187 u lies
  // just below 241276959.5 and 296063124 u just above 269303002.5, both
  // within the last bit of a double product.
  const struct {
    std::int32_t larven;
    std::int32_t ueberlebt;
  } faelle[] = {{265252187, 241276959}, {296063124, 269303003}, {0, 0}, {1000, 910}};
  for (const auto& f : faelle) {
    Modell modell({753}, kUngemaeht, 1, 10, 4711);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 3.0);
    s->zweijaehrig[1][0] = f.larven;
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, 1);
    // They pupate now; what stays behind is the number after the winter.
    EXPECT_EQ(s->zweijaehrig[1][0], f.ueberlebt) << f.larven;
  }
}

// One meadow has no destination to disperse to, so its year is the life cycle
// alone. The expected numbers come from a reproduction of the year written
// apart from this code, in Python with exact rational arithmetic rounded to a
// 64-bit significand wherever the year works in extended precision: the
// platform generator, the model generator and its binomial deviate (checked
// against the first values the generator tests use) and the steps of the
// year. Small nests make the crowding bite, so the density dependence, the
// split into the one- and two-year paths and both winters show in the counts.
TEST(Jahr, LifeCycleOfOneMeadowDrawByDraw) {
  const struct {
    double art;
    int zellen;
    std::uint32_t saat;
    std::int32_t schlupfbereit;  // adults due at the start of the year
    std::int32_t larven;         // initial larvae, due to pupate this year
    std::int32_t ameisennest;
    std::int32_t einjaehrig;     // after the winter
    std::int32_t zweijaehrig;    // this year's two-year larvae, after the density dependence
    std::int32_t ueberwintert;   // the initial larvae after their second winter
    std::int32_t schlupfbereitDanach;
    std::uint64_t modellziehungen;
  } faelle[] = {
      // M. nausithous in 1, then 2 cells: crowding ratio 1.80 and 0.90.
      {3.0, 1, 4711, 20, 30, 61, 29, 0, 27, 2, 228},
      {3.0, 2, 4711, 20, 30, 61, 29, 5, 27, 8, 237},
      // M. teleius: ratio 0.77, 0.63 and 2.43.
      {5.0, 2, 4711, 20, 30, 1502, 1358, 3, 27, 391, 234},
      {5.0, 3, 2024, 22, 40, 1862, 1681, 14, 37, 966, 260},
      {5.0, 1, 99, 24, 60, 2369, 2137, 0, 55, 4, 238},
  };
  for (const auto& f : faelle) {
    Modell modell({f.zellen}, kUngemaeht, 1, 10, f.saat);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, f.art);
    s->schlupfbereit[1] = f.schlupfbereit;
    s->zweijaehrig[1][0] = f.larven;
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, 1);
    const std::string fall = std::to_string(f.art) + " " + std::to_string(f.zellen) + " " + std::to_string(f.saat);
    EXPECT_EQ(s->ameisennest[1], f.ameisennest) << fall;
    EXPECT_EQ(s->einjaehrig[1], f.einjaehrig) << fall;
    EXPECT_EQ(s->zweijaehrig[1][1], f.zweijaehrig) << fall;
    EXPECT_EQ(s->zweijaehrig[1][0], f.ueberwintert) << fall;
    EXPECT_EQ(s->schlupfbereit[1], f.schlupfbereitDanach) << fall;
    EXPECT_EQ(s->summe, f.schlupfbereitDanach) << fall;
    EXPECT_EQ(modell.g.ziehungen(), f.modellziehungen) << fall;
    EXPECT_EQ(modell.u.ziehungen, 20u) << fall;
  }
}

TEST(Jahr, QualityFollowsTheHabitatFactorOfTheRegime) {
  // Meadow 2 is conventional (factor 1.0) and, like meadow 1, unmown in the
  // last flight week: the quality left from that week is the same weather
  // times each meadow's factor.
  const struct {
    TMahdregime regime;
    double faktor;
  } faelle[] = {
      {{1, 0, -1}, 1.0}, {{2, 0, -1}, 1.0}, {{3, 0, -1}, 0.6}, {{1, 1, -1}, 1.0}, {{2, 1, -1}, 1.0},
      {{3, 1, -1}, 1.0},
  };
  for (const auto& f : faelle) {
    Modell modell({25, 25}, f.regime, 1, 10, 99);
    modell.wiese(2).regime = 0;
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 3.0);
    jahrSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1, 1);
    ASSERT_GT(modell.m.qualitaet[2], 0.0);
    EXPECT_NEAR(modell.m.qualitaet[1] / modell.m.qualitaet[2], f.faktor, 1e-15)
        << f.regime.jahre << " " << static_cast<int>(f.regime.zweitschnitt);
  }
}

// ---------------------------------------------------------------------------
// Runs, early ends and results

TEST(Simulation, SpeciesPassesTakeTheirOwnParameters) {
  const struct {
    double art;
    double einjahresanteil;
    Regimetabelle eignung;
  } faelle[] = {
      {3.0, 0.5, {{{0, 0, 0, 0}, {0, 0.05, 0.2, 0.4}, {0, 0.01, 0.05, 0.2}}}},
      {5.0, 0.99, {{{0, 0, 0, 0}, {0, 1.0, 0.6, 0.3}, {0, 0.2, 1.0, 0.6}}}},
  };
  for (const auto& f : faelle) {
    Modell modell({1, 753}, kUngemaeht, 1, 10, 1);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, f.art);
    EXPECT_EQ(s->einjahresanteil, f.einjahresanteil) << f.art;
    EXPECT_EQ(s->eignung, f.eignung) << f.art;
    EXPECT_EQ(modell.m.kapazitaet[1], 1000) << f.art;
    EXPECT_EQ(modell.m.kapazitaet[2], 753000) << f.art;
  }
}

TEST(Simulation, RunGoesOnOnlyWhileMoreThanOneAdultIsDue) {
  // One meadow of 0.12 ha (threshold 1) whose eggs never reach the ants: year
  // 1 lives on the initial larvae, which its small nests nearly wipe out, and
  // year 2 leaves no adult due. The platform seeds give 0, 1 and 2 adults due
  // after year 1.
  const struct {
    std::uint32_t saat;
    double summe;
    std::int32_t letztesJahr;
    double flaeche;
  } faelle[] = {
      {9, 0.0, 1, 0.0},
      {35, 1.0, 1, 0.0},   // one adult due ends the run
      {1, 2.0, 2, 0.12},   // two go on, and occupy the meadow
  };
  for (const auto& f : faelle) {
    Modell einjahr({3}, kDurchgemaeht, 1, 1, f.saat);
    auto s1 = std::make_unique<Simulationsstand>();
    simulationEinrichten(*einjahr.d, einjahr.m, *s1);
    artEinrichten(*einjahr.d, einjahr.m, *s1, 3.0);
    laufSimulieren(*einjahr.d, einjahr.m, einjahr.g, einjahr.u, *s1, 1);
    ASSERT_EQ(s1->summe, f.summe) << f.saat;

    Modell modell({3}, kDurchgemaeht, 1, 10, f.saat);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, 3.0);
    EXPECT_EQ(laufSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1), f.letztesJahr) << f.saat;
    // Two initial draws, then 1 + 8 * 2 + 3 per year.
    EXPECT_EQ(modell.u.ziehungen, static_cast<std::uint64_t>(2 + 20 * f.letztesJahr)) << f.saat;
    EXPECT_EQ(s->flaechenaus[1][1], f.flaeche) << f.saat;
  }
}

TEST(Simulation, RunStartsFromTwoDrawsPerMeadow) {
  // The first two draws of seed 4711 are 0.83089... and 0.59981...: 133
  // larvae due to pupate and 220 adults due; of seed 2024 0.51299... and
  // 0.28048...: 101 and 156; of seed 7 0.21965... and 0.83905...: 72 and 268
  // (a factor 199 for the adults would give 267). What the one year on a 1 ha
  // meadow makes of them comes from the independent reproduction of the year
  // described above.
  const struct {
    double art;
    std::uint32_t saat;
    std::int32_t ameisennest;
    std::int32_t ueberwintert;  // the initial larvae after the winter
    std::int32_t schlupfbereit;
    std::uint64_t modellziehungen;
  } faelle[] = {
      {3.0, 4711, 574, 116, 188, 99},
      {5.0, 2024, 11399, 93, 5267, 70},
      {3.0, 7, 919, 67, 162, 89},
  };
  for (const auto& f : faelle) {
    Modell modell({25}, kUngemaeht, 1, 1, f.saat);
    auto s = std::make_unique<Simulationsstand>();
    simulationEinrichten(*modell.d, modell.m, *s);
    artEinrichten(*modell.d, modell.m, *s, f.art);
    EXPECT_EQ(laufSimulieren(*modell.d, modell.m, modell.g, modell.u, *s, 1), 1) << f.saat;
    EXPECT_EQ(s->ameisennest[1], f.ameisennest) << f.saat;
    EXPECT_EQ(s->zweijaehrig[1][0], f.ueberwintert) << f.saat;
    EXPECT_EQ(s->schlupfbereit[1], f.schlupfbereit) << f.saat;
    EXPECT_EQ(modell.g.ziehungen(), f.modellziehungen) << f.saat;
    EXPECT_EQ(modell.u.ziehungen, 22u) << f.saat;
  }
}

TEST(Simulation, ProgressBarStepsOncePerRunOfEitherSpecies) {
  class Aufzeichnung : public Fortschritt {
   public:
    explicit Aufzeichnung(const PlattformZufall& u) : u_(u) {}
    std::vector<std::string> log;
    std::vector<std::uint64_t> ziehungenBeimSchritt;
    int position = 0, max = 0, step = 0;
    void setMax(int w) override {
      max = w;
      log.push_back("Max " + std::to_string(w));
    }
    void setMin(int w) override { log.push_back("Min " + std::to_string(w)); }
    void setPosition(int w) override {
      position = w;
      log.push_back("Position " + std::to_string(w));
    }
    void setStep(int w) override {
      step = w;
      log.push_back("Step " + std::to_string(w));
    }
    void stepIt() override {
      position = std::min(position + step, max);
      log.push_back("StepIt " + std::to_string(position));
      ziehungenBeimSchritt.push_back(u_.ziehungen);
    }

   private:
    const PlattformZufall& u_;
  };

  // Every run lasts two years here, so the platform draws show where each
  // step falls.
  Modell modell({1, 4, 25, 40}, kDurchgemaeht, 2, 10, 5);
  Aufzeichnung bar(modell.u);
  simulieren(*modell.d, modell.m, modell.g, modell.u, bar);
  const std::vector<std::string> erwartet = {"Max 5",    "Min 1",    "Position 1", "Step 1",
                                             "StepIt 2", "StepIt 3", "StepIt 4",   "StepIt 5"};
  EXPECT_EQ(bar.log, erwartet);
  const std::uint64_t lauf = 2 * 4 + 2 * (1 + 8 * (1 + 4) + 3);
  EXPECT_EQ(bar.ziehungenBeimSchritt, (std::vector<std::uint64_t>{lauf, 2 * lauf, 3 * lauf, 4 * lauf}));
}

TEST(Simulation, RunsEndingByTheBurnInLeaveEveryIncidenceAtZero) {
  // No egg reaches the ants: year 1 lives on the initial larvae, year 2
  // leaves no adult due, and every run ends there.
  Modell modell({1, 4, 25, 40}, kDurchgemaeht, 3, 10, 77);
  modell.d->flaechebesetztnaus[11] = 42.0;  // beyond the years: kept
  modell.d->flaechebesetztnaus[5] = 42.0;   // within them: cleared first
  modell.d->flaechebesetzttel[5] = 42.0;
  modell.d->flaechebesetztbeide[5] = 42.0;
  modell.simulieren();
  const std::uint64_t lauf = 2 * 4 + 2 * (1 + 8 * (1 + 4) + 3);
  EXPECT_EQ(modell.u.ziehungen, 2 * 3 * lauf);
  EXPECT_GT(modell.d->flaechebesetztnaus[1], 0.0);  // occupied in year 1
  EXPECT_GT(modell.d->flaechebesetzttel[1], 0.0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(modell.wiese(i).inzidenznausithous, 0.0) << i;
    EXPECT_EQ(modell.wiese(i).inzidenzteleius, 0.0) << i;
    EXPECT_EQ(modell.wiese(i).inzidenzbeide, 0.0) << i;
  }
  for (int y = 2; y <= 10; ++y) {
    EXPECT_EQ(modell.d->flaechebesetztnaus[static_cast<std::size_t>(y)], 0.0) << y;
    EXPECT_EQ(modell.d->flaechebesetzttel[static_cast<std::size_t>(y)], 0.0) << y;
    EXPECT_EQ(modell.d->flaechebesetztbeide[static_cast<std::size_t>(y)], 0.0) << y;
  }
  EXPECT_EQ(modell.d->flaechebesetztnaus[11], 42.0);
  for (int a = 1; a <= kMaxFlaeche; ++a) {
    ASSERT_EQ(modell.d->extinktionflaechenaus[static_cast<std::size_t>(a)], 0.0) << a;
    ASSERT_EQ(modell.d->extinktionflaechetel[static_cast<std::size_t>(a)], 0.0) << a;
    ASSERT_EQ(modell.d->extinktionflaechebeide[static_cast<std::size_t>(a)], 0.0) << a;
  }
}

// Three meadows whose M. teleius runs die out when the flight starts in week 3
// (the cut of weeks 6..9 then takes every cohort): with this platform seed and
// 2 runs of 20 years, run 1 lasts all 20 years and run 2 ends after year 12.
struct Grenzfall : Modell {
  Grenzfall() : Modell({1, 4, 25}, {1, 0, 10}, 2, 20, 2931) { alleTransmission(0.5f); }
};

TEST(Simulation, IncidencesCountOnlyTheYearsTheRunsSimulated) {
  Grenzfall modell;
  modell.simulieren();
  // T = 15 + 7 = 22 evaluated years; meadow 3 was occupied in all but the
  // last year of run 2, which ended the run.
  EXPECT_EQ(modell.wiese(3).inzidenzteleius, static_cast<double>(21.0L / 22.0L));
  for (int i = 1; i <= 3; ++i) {
    const long double k = modell.wiese(i).inzidenzteleius * 22.0L;
    EXPECT_NEAR(k, std::nearbyint(k), 1e-12L) << i;
  }

  // The same simulation step by step shows the run lengths behind it.
  Grenzfall schritte;
  auto s = std::make_unique<Simulationsstand>();
  simulationEinrichten(*schritte.d, schritte.m, *s);
  artEinrichten(*schritte.d, schritte.m, *s, 3.0);
  for (std::int32_t r = 1; r <= 2; ++r) laufSimulieren(*schritte.d, schritte.m, schritte.g, schritte.u, *s, r);
  inzidenzenSchreiben(*schritte.d, *s);
  artEinrichten(*schritte.d, schritte.m, *s, 5.0);
  EXPECT_EQ(laufSimulieren(*schritte.d, schritte.m, schritte.g, schritte.u, *s, 1), 20);
  EXPECT_EQ(laufSimulieren(*schritte.d, schritte.m, schritte.g, schritte.u, *s, 2), 12);
  EXPECT_EQ(s->auswertungsjahre, 22.0);
  EXPECT_EQ(s->besetztejahre[3], 21);
  inzidenzenSchreiben(*schritte.d, *s);
  ergebnisseBerechnen(*schritte.d, *s);
  EXPECT_EQ(ergebnisDigest(*schritte.d), ergebnisDigest(*modell.d));

  // Run 2 has no area from its last year on; the mean still divides by both
  // runs, and in the last year only run 1 can reach a threshold.
  for (std::size_t y = 12; y <= 20; ++y) {
    EXPECT_EQ(s->flaechetel[2][y], 0.0) << y;
    EXPECT_EQ(modell.d->flaechebesetzttel[y], s->flaechetel[1][y] / 2) << y;
  }
  ASSERT_GE(s->flaechetel[1][20], 1.0);
  EXPECT_EQ(modell.d->extinktionflaechetel[1], 0.5);
}

TEST(Simulation, SamePlatformStateGivesTheSameResults) {
  Modell erste({3, 12, 40, 150, 753}, {3, 1, 6}, 3, 12, 13579);
  Modell zweite({3, 12, 40, 150, 753}, {3, 1, 6}, 3, 12, 13579);
  // The model generator is reset at every entry, whatever state it is in.
  std::int32_t saat = -1;
  for (int k = 0; k < 1000; ++k) zweite.g.zufallszahl(saat);
  erste.simulieren();
  zweite.simulieren();
  EXPECT_EQ(ergebnisDigest(*erste.d), ergebnisDigest(*zweite.d));
  EXPECT_EQ(erste.u.randSeed, zweite.u.randSeed);
  EXPECT_EQ(erste.g.ziehungen(), zweite.g.ziehungen() - 1000);
  // A further simulation continues the platform stream and differs.
  const std::uint64_t vorher = ergebnisDigest(*erste.d);
  erste.simulieren();
  EXPECT_NE(ergebnisDigest(*erste.d), vorher);
}

TEST(Simulation, GoldenResultsOfASmallLandscape) {
  // Pins the whole routine: a change of any draw or rounding shows here.
  Modell modell({3, 12, 40, 150, 753}, {3, 1, 6}, 3, 12, 13579);
  modell.wiese(2).regime = 0;
  modell.simulieren();
  EXPECT_EQ(ergebnisDigest(*modell.d), 18262142722562671983u);
  EXPECT_EQ(modell.g.ziehungen(), 76976u);
  EXPECT_EQ(modell.u.ziehungen, 3804u);
}

TEST(Simulation, GoldenResultsOfTheFullLandscape) {
  auto d = std::make_unique<Deklarationen>();
  test::modellLandschaft(*d);
  d->mahdregime = {3, 1, 6};
  for (int i = 1; i < d->anzahlwiesen; i += 2) d->wiesen[static_cast<std::size_t>(i)].regime = 1;
  d->durchlaeufe = 1;
  d->simjahre = 6;
  EcolModelZustand m;
  EcolProcedures g;
  PlattformZufall u;
  u.setzen(13579);
  StillerFortschritt bar;
  simulieren(*d, m, g, u, bar);
  EXPECT_EQ(ergebnisDigest(*d), 10411290042432834927u);
  EXPECT_EQ(g.ziehungen(), 19694193u);
  EXPECT_EQ(u.ziehungen, 34844u);
}

// ---------------------------------------------------------------------------
// Results from hand-made runs

TEST(Ergebnisse, MeanAreaAddsEachRunDividedByTheRuns) {
  Modell modell({1}, kUngemaeht, 6, 1, 1);
  auto s = std::make_unique<Simulationsstand>();
  const int zellen[] = {7110, 8453, 14292, 9864, 13800, 16621};
  for (std::size_t r = 1; r <= 6; ++r) {
    s->flaechenaus[r][1] = static_cast<double>(static_cast<long double>(zellen[r - 1]) / 25.0L);
  }
  ergebnisseBerechnen(*modell.d, *s);
  // Plain double sums give 0x1.d399999999999p+8.
  EXPECT_EQ(modell.d->flaechebesetztnaus[1], 0x1.d39999999999ap+8);
}

TEST(Ergebnisse, SharesOfRunsByAreaInTheLastYear) {
  Modell modell({1}, kUngemaeht, 7, 10, 1);
  auto s = std::make_unique<Simulationsstand>();
  for (std::size_t r = 1; r <= 7; ++r) {
    s->flaechenaus[r][10] = 794.44;  // the whole landscape
    s->flaechenaus[r][9] = 800.0;    // not the last year
  }
  s->flaechenaus[7][10] = 3.0;  // each species has a run at exactly a whole threshold
  s->flaechetel[3][10] = 12.0;
  s->flaechebeide[5][10] = 11.96;
  s->flaechebeide[6][10] = 2.0;
  modell.d->extinktionflaechetel[13] = 42.0;  // every threshold is rewritten
  modell.d->extinktionflaechenaus[800] = 42.0;
  ergebnisseBerechnen(*modell.d, *s);
  // Sums of sevenths, each rounded to a double as it is stored; seven of them
  // make exactly 1 (not so in double arithmetic).
  const double siebtel = 0x1.2492492492492p-3;
  const double zweiSiebtel = 0x1.2492492492492p-2;
  const double sechsSiebtel = 0x1.b6db6db6db6dcp-1;
  for (std::size_t a = 1; a <= kMaxFlaeche; ++a) {
    EXPECT_EQ(modell.d->extinktionflaechenaus[a], a <= 3 ? 1.0 : a <= 794 ? sechsSiebtel : 0.0) << a;
    EXPECT_EQ(modell.d->extinktionflaechetel[a], a <= 12 ? siebtel : 0.0) << a;
    EXPECT_EQ(modell.d->extinktionflaechebeide[a], a <= 2 ? zweiSiebtel : a <= 11 ? siebtel : 0.0) << a;
  }
}

TEST(Ergebnisse, IncidenceIsTheShareOfTheEvaluatedYears) {
  Modell modell({1, 1, 1}, kUngemaeht, 1, 10, 1);
  auto s = std::make_unique<Simulationsstand>();
  s->art = 5.0;
  s->auswertungsjahre = 2051.0;
  s->besetztejahre = {0, 115, 2051, 0};
  s->gemeinsamejahre = {0, 0, 2050, 1};
  inzidenzenSchreiben(*modell.d, *s);
  // 115 / 2051 divided in extended precision and rounded once; a division in
  // double gives 0x1.cb53c097c7155p-5.
  EXPECT_EQ(modell.wiese(1).inzidenzteleius, 0x1.cb53c097c7156p-5);
  EXPECT_EQ(modell.wiese(1).inzidenzbeide, 0.0);
  EXPECT_EQ(modell.wiese(2).inzidenzteleius, 1.0);
  EXPECT_EQ(modell.wiese(2).inzidenzbeide, 0x1.ffc017f7035ecp-1);
  EXPECT_EQ(modell.wiese(3).inzidenzteleius, 0.0);
  EXPECT_EQ(modell.wiese(3).inzidenzbeide, 0x1.ff4047e50a1c3p-12);
  EXPECT_EQ(modell.wiese(1).inzidenznausithous, 0.0);  // another pass's field
}

// ---------------------------------------------------------------------------
// Inputs outside the fixed bounds

TEST(Simulation, RefusesStatesBeyondTheFixedBounds) {
  const struct {
    const char* name;
    void (*aendern)(Modell&);
  } faelle[] = {
      {"no runs", [](Modell& m) { m.d->durchlaeufe = 0; }},
      {"101 runs", [](Modell& m) { m.d->durchlaeufe = 101; }},
      {"no years", [](Modell& m) { m.d->simjahre = 0; }},
      {"101 years", [](Modell& m) { m.d->simjahre = 101; }},
      {"501 meadows", [](Modell& m) {
         m.d->anzahlwiesen = 502;
         m.d->wiesen.resize(502);
         groesseSetzen(m.d->zielanteil, 502, 502);
         groesseSetzen(m.d->transmission, 502, 502);
       }},
      {"too few meadow records", [](Modell& m) { m.d->wiesen.resize(2); }},
      {"matrix too small", [](Modell& m) { m.d->transmission[2].resize(3); }},
      {"no regime read", [](Modell& m) { m.d->mahdregime = {}; }},
      {"first cut out of range", [](Modell& m) { m.d->mahdregime.woche = 13; }},
  };
  for (const auto& f : faelle) {
    Modell modell({1, 4, 25}, kUngemaeht, 2, 10, 1);
    f.aendern(modell);
    modell.d->flaechebesetztnaus[1] = 42.0;
    EXPECT_THROW(modell.simulieren(), std::invalid_argument) << f.name;
    EXPECT_EQ(modell.d->flaechebesetztnaus[1], 42.0) << f.name;
    EXPECT_EQ(modell.u.ziehungen, 0u) << f.name;
    EXPECT_EQ(modell.bar.position, 0) << f.name;
  }
  // Without a promoted meadow the promoted regime is not used.
  Modell konventionell({1, 4, 25}, {}, 2, 10, 1);
  for (int i = 1; i <= 3; ++i) konventionell.wiese(i).regime = 0;
  EXPECT_NO_THROW(konventionell.simulieren());
}

}  // namespace
}  // namespace talvenir
