// The fast dispersal and simulation against the plain ones: every count,
// every result and the state of both random sources must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/modell_fixture.h"
#include "connectivity/konnektdaten.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "model/vergleich.h"

namespace talvenir {
namespace {

using test::gleicheBits;
using test::gleicherZustand;

// ---------------------------------------------------------------------------
// Dispersal

// One landscape and its model state, dispersed by the fast and the plain
// routine from the same generator states.
struct Wochenpaar {
  // One set of declarations serves both routines, so both disperse over the same matrices; only
  // the model states and the generators are kept apart.
  std::unique_ptr<Deklarationen> d = std::make_unique<Deklarationen>();
  // Filled by ausbreitungVorbereiten from the matrices in d and passed only to the fast routine,
  // so it must be prepared after the matrices are set and before the first week.
  Ausbreitungstafeln tafeln;
  EcolModelZustand schnellM, einfachM;
  EcolProcedures schnell;
  einfach::EcolProcedures einfach;

  // Sizes everything for meadows 1..wiesen plus an unused slot 0. It also sets the seed of both
  // states to -1, which the single-meadow test expects to stay unchanged when nothing is drawn.
  void landschaft(int wiesen) {
    d->anzahlwiesen = wiesen + 1;
    groesseSetzen(d->zielanteil, wiesen + 1, wiesen + 1);
    groesseSetzen(d->transmission, wiesen + 1, wiesen + 1);
    for (EcolModelZustand* m : {&schnellM, &einfachM}) {
      m->falter.assign(static_cast<std::size_t>(wiesen + 1), 0);
      m->qualitaet.assign(static_cast<std::size_t>(wiesen + 1), 1.0);
      m->saat = -1;
    }
  }

  // Both routines on the current week; the marker shows untouched slots.
  ::testing::AssertionResult woche() {
    // The week's input is copied into both states before each run, so neither routine starts from
    // what the other one left.
    schnellM.falter = einfachM.falter = falter;
    schnellM.qualitaet = einfachM.qualitaet = qualitaet;
    Wiesenzahlen abS, zuS, abE, zuE;
    // Every slot starts at -7, so a slot that one routine writes and the other leaves alone shows
    // up as a difference.
    for (Wiesenzahlen* a : {&abS, &zuS, &abE, &zuE}) a->fill(-7);
    ausbreitung(*d, schnellM, schnell, abS, zuS, tafeln);
    einfach::ausbreitung(*d, einfachM, einfach, abE, zuE);
    if (abS != abE) return ::testing::AssertionFailure() << "emigrants differ";
    if (zuS != zuE) return ::testing::AssertionFailure() << "immigrants differ";
    if (schnellM.saat != einfachM.saat) return ::testing::AssertionFailure() << "seed differs";
    // Compared last: the draw count, the indices, the table and the binomial cache of both
    // generators.
    return gleicherZustand(schnell, einfach);
  }

  // Only the seeds are set back to -1. The generators keep their state, so the next week tests how
  // each routine reacts to a seed that is no longer set.
  void zuruecksetzen() {
    schnellM.saat = -1;
    einfachM.saat = -1;
  }

  std::vector<std::int32_t> falter;
  std::vector<double> qualitaet;
};

class Zahlen {
 public:
  explicit Zahlen(std::uint64_t saat) : z_(saat) {}
  // The top 53 bits of a 64-bit draw times 2^-53 give a double in [0, 1).
  double reell() { return static_cast<double>(z_() >> 11) * 0x1p-53; }
  // The result is the draw modulo the width of the range. For example, ganz(1, 14) is 1 plus a
  // value in 0..13, so it lies in 1..14 with both ends included.
  std::int32_t ganz(std::int32_t lo, std::int32_t hi) {
    return lo + static_cast<std::int32_t>(z_() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::mt19937_64 z_;
};

// Adults of a meadow: none, a few (direct trials), many, or very many.
std::int32_t falterZiehen(Zahlen& z) {
  switch (z.ganz(0, 5)) {
    case 0:
      return 0;
    case 1:
      return z.ganz(1, 24);
    case 2:
      return z.ganz(25, 200);
    case 3:
      return z.ganz(200, 20000);
    case 4:
      return z.ganz(20000, 200000);
    default:
      // This last case also yields counts from -3 to 30, so zero and negative counts reach the
      // routines as well.
      return z.ganz(-3, 30);
  }
}

double qualitaetZiehen(Zahlen& z) {
  // The values include 0.2 and the double just below it, so both routines must treat this adjacent
  // pair alike.
  const double werte[] = {0.0, 0.19999999999999998, 0.2, 0.9, 1.0};
  return werte[z.ganz(0, 4)];
}

// A matrix entry: zero, small, of four decimals, large, or one.
float anteilZiehen(Zahlen& z) {
  switch (z.ganz(0, 5)) {
    case 0:
      return 0.0f;
    case 1:
      return static_cast<float>(z.ganz(1, 50) / 10000.0);
    case 2:
      return static_cast<float>(z.ganz(0, 10000) / 10000.0);
    case 3:
      return static_cast<float>(z.reell());
    case 4:
      return 1.0f;
    default:
      // This gives a value in [0.5, 1).
      return static_cast<float>(0.5 + z.reell() / 2);
  }
}

TEST(VergleichAusbreitung, MatchesThePlainDispersalOnRandomWeeks) {
  Zahlen z(11);
  // 60 landscapes by default; TALVENIR_VERGLEICHE multiplies this number.
  const std::uint64_t landschaften = 60 * test::vergleichsfaktor();
  for (std::uint64_t l = 0; l < landschaften; ++l) {
    Wochenpaar w;
    const int wiesen = z.ganz(1, 14);
    w.landschaft(wiesen);
    for (int i = 1; i <= wiesen; ++i) {
      for (int j = 1; j <= wiesen; ++j) {
        // The diagonal is never read; give it values that would show.
        w.d->zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = anteilZiehen(z);
        w.d->transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = anteilZiehen(z);
      }
    }
    // Prepared once per landscape; the 40 weeks below reuse the tables while the generators carry
    // on from week to week.
    ausbreitungVorbereiten(*w.d, w.tafeln);
    for (int woche = 0; woche < 40; ++woche) {
      // About one week in ten clears the seeds mid-stream.
      if (z.ganz(0, 9) == 0) w.zuruecksetzen();
      // Slot 0 keeps no adults and quality 0.0; only meadows 1..wiesen are drawn.
      w.falter.assign(static_cast<std::size_t>(wiesen + 1), 0);
      w.qualitaet.assign(static_cast<std::size_t>(wiesen + 1), 0.0);
      for (int i = 1; i <= wiesen; ++i) {
        w.falter[static_cast<std::size_t>(i)] = falterZiehen(z);
        w.qualitaet[static_cast<std::size_t>(i)] = qualitaetZiehen(z);
      }
      ASSERT_TRUE(w.woche()) << "landscape " << l << " (" << wiesen << " meadows), week " << woche;
    }
  }
}

// With one meadow there is no other meadow to go to, so 500 adults must leave the generator
// untouched.
TEST(VergleichAusbreitung, ASingleMeadowDrawsNothingAndLeavesTheSeed) {
  Wochenpaar w;
  w.landschaft(1);
  ausbreitungVorbereiten(*w.d, w.tafeln);
  w.falter = {0, 500};
  w.qualitaet = {0.0, 0.0};
  ASSERT_TRUE(w.woche());
  EXPECT_EQ(w.schnellM.saat, -1);  // no draw, so no re-initialisation
  EXPECT_EQ(w.schnell.ziehungen(), 0u);
}

TEST(VergleichAusbreitung, MatchesThePlainDispersalOnTheRegion) {
  Wochenpaar w;
  // The seeds are set below by hand, because landschaft() is not used for the region.
  patchesladen(*w.d);
  PixelLaden(*w.d);
  wiesenladen(*w.d);
  konnektladen(*w.d);
  const int wiesen = w.d->anzahlwiesen - 1;
  for (EcolModelZustand* m : {&w.schnellM, &w.einfachM}) m->saat = -1;
  ausbreitungVorbereiten(*w.d, w.tafeln);
  Zahlen z(12);
  const std::uint64_t wochen = 12 * test::vergleichsfaktor();
  for (std::uint64_t woche = 0; woche < wochen; ++woche) {
    // From a few occupied meadows to all of them.
    const int besetzt = z.ganz(0, 3);
    w.falter.assign(static_cast<std::size_t>(wiesen + 1), 0);
    w.qualitaet.assign(static_cast<std::size_t>(wiesen + 1), 0.0);
    for (int i = 1; i <= wiesen; ++i) {
      if (z.ganz(0, 3) < besetzt || besetzt == 3) w.falter[static_cast<std::size_t>(i)] = falterZiehen(z);
      w.qualitaet[static_cast<std::size_t>(i)] = qualitaetZiehen(z);
    }
    ASSERT_TRUE(w.woche()) << "week " << woche;
  }
}

// ---------------------------------------------------------------------------
// Whole simulations

// The same declarations twice, one simulated fast and one plain.
struct Simulationspaar {
  // Each routine writes its results into its own declarations, which gleicheErgebnisse then
  // compares field by field.
  std::unique_ptr<Deklarationen> schnellD = std::make_unique<Deklarationen>();
  std::unique_ptr<Deklarationen> einfachD = std::make_unique<Deklarationen>();
  EcolModelZustand schnellM, einfachM;
  EcolProcedures schnell;
  einfach::EcolProcedures einfach;
  // The platform generators and the progress bars are compared too, so both routines must draw
  // from them and report progress in the same way.
  PlattformZufall schnellU, einfachU;
  StillerFortschritt schnellBar, einfachBar;

  // The setup must be deterministic, because it runs once for each side. kleineLandschaft takes
  // its own seed for this reason.
  void fuerBeide(const std::function<void(Deklarationen&)>& setzen) {
    setzen(*schnellD);
    setzen(*einfachD);
  }

  ::testing::AssertionResult simulieren(std::uint32_t plattformSaat) {
    // Both platform generators get the same seed before every simulation, but the model states and
    // the procedure generators carry over from any earlier call.
    schnellU.setzen(plattformSaat);
    einfachU.setzen(plattformSaat);
    talvenir::simulieren(*schnellD, schnellM, schnell, schnellU, schnellBar);
    einfach::simulieren(*einfachD, einfachM, einfach, einfachU, einfachBar);
    return gleicheErgebnisse();
  }

  ::testing::AssertionResult gleicheErgebnisse() const {
    const Deklarationen& a = *schnellD;
    const Deklarationen& b = *einfachD;
    // Slot 0 is skipped; meadows are numbered from 1.
    for (int i = 1; i < a.anzahlwiesen; ++i) {
      const TWiese& x = a.wiesen[static_cast<std::size_t>(i)];
      const TWiese& y = b.wiesen[static_cast<std::size_t>(i)];
      if (!gleicheBits(x.inzidenznausithous, y.inzidenznausithous) ||
          !gleicheBits(x.inzidenzteleius, y.inzidenzteleius) || !gleicheBits(x.inzidenzbeide, y.inzidenzbeide)) {
        return ::testing::AssertionFailure() << "incidences of meadow " << i << " differ";
      }
    }
    // The upper bounds are included, so kMaxJahre + 1 years and kMaxFlaeche + 1 area classes are
    // checked.
    for (std::size_t k = 0; k <= kMaxJahre; ++k) {
      if (!gleicheBits(a.flaechebesetztnaus[k], b.flaechebesetztnaus[k]) ||
          !gleicheBits(a.flaechebesetzttel[k], b.flaechebesetzttel[k]) ||
          !gleicheBits(a.flaechebesetztbeide[k], b.flaechebesetztbeide[k])) {
        return ::testing::AssertionFailure() << "mean area of year " << k << " differs";
      }
    }
    for (std::size_t k = 0; k <= kMaxFlaeche; ++k) {
      if (!gleicheBits(a.extinktionflaechenaus[k], b.extinktionflaechenaus[k]) ||
          !gleicheBits(a.extinktionflaechetel[k], b.extinktionflaechetel[k]) ||
          !gleicheBits(a.extinktionflaechebeide[k], b.extinktionflaechebeide[k])) {
        return ::testing::AssertionFailure() << "share of runs for " << k << " ha differs";
      }
    }
    if (!(a.konventionell == b.konventionell)) return ::testing::AssertionFailure() << "conventional regime";
    if (schnellU.randSeed != einfachU.randSeed || schnellU.ziehungen != einfachU.ziehungen) {
      return ::testing::AssertionFailure() << "platform generator differs";
    }
    // Only the sizes of the quality vectors are compared here. Their entries are compared bit by
    // bit below, because == would match -0.0 with 0.0 and would never match two NaNs.
    if (schnellM.saat != einfachM.saat || schnellM.kapazitaet != einfachM.kapazitaet ||
        schnellM.falter != einfachM.falter || schnellM.qualitaet.size() != einfachM.qualitaet.size()) {
      return ::testing::AssertionFailure() << "model state differs";
    }
    for (std::size_t i = 0; i < schnellM.qualitaet.size(); ++i) {
      if (!gleicheBits(schnellM.qualitaet[i], einfachM.qualitaet[i])) {
        return ::testing::AssertionFailure() << "quality of meadow " << i << " differs";
      }
    }
    if (schnellBar.position != einfachBar.position || schnellBar.max != einfachBar.max) {
      return ::testing::AssertionFailure() << "progress bar differs";
    }
    return gleicherZustand(schnell, einfach);
  }
};

// A landscape of a few meadows with the given cell counts, uniform
// destination shares and transfer survival from a small generator.
void kleineLandschaft(Deklarationen& d, const std::vector<int>& zellen, std::uint64_t saat) {
  Zahlen z(saat);
  // Slot 0 is extra, so with three meadows n is 4.
  const int n = static_cast<int>(zellen.size()) + 1;
  d.anzahlwiesen = n;
  d.wiesen.assign(static_cast<std::size_t>(n), TWiese{});
  groesseSetzen(d.zielanteil, n, n);
  groesseSetzen(d.transmission, n, n);
  for (int i = 1; i < n; ++i) {
    TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    w.nr = i;
    w.pixelzahl = zellen[static_cast<std::size_t>(i - 1)];
    // Area is cells / 25; 40 cells give 1.6.
    w.flaeche = static_cast<double>(static_cast<long double>(w.pixelzahl) / 25.0L);
    // Regime 1 for three meadows in four, since the draw 0..3 must not be 0.
    w.regime = static_cast<std::uint8_t>(z.ganz(0, 3) != 0);
    for (int j = 1; j < n; ++j) {
      if (i == j) continue;
      // Each meadow sends an equal share to each of the n - 2 others; with three meadows that is
      // 1/2 each. With one meadow the loop body never runs, so 1/(n - 2) is never computed.
      d.zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 1.0f / static_cast<float>(n - 2);
      d.transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          static_cast<float>(z.ganz(0, 10000) / 10000.0);
    }
  }
}

TEST(VergleichSimulation, MatchesThePlainSimulationOnSmallLandscapes) {
  Zahlen z(13);
  const std::uint64_t faelle = 24 * test::vergleichsfaktor();
  for (std::uint64_t f = 0; f < faelle; ++f) {
    std::vector<int> zellen(static_cast<std::size_t>(z.ganz(1, 6)));
    // One meadow in three gets 1 to 5 cells, the rest 6 to 800.
    for (int& c : zellen) c = z.ganz(0, 2) == 0 ? z.ganz(1, 5) : z.ganz(6, 800);
    const TMahdregime regime = {z.ganz(1, 3), static_cast<std::uint8_t>(z.ganz(0, 3)), z.ganz(-1, 12)};
    const int laeufe = z.ganz(1, 4);
    const int jahre = z.ganz(1, 25);
    // The same seed for both sides, so kleineLandschaft builds identical landscapes.
    const std::uint64_t landschaft = z.ganz(0, 1000000);
    Simulationspaar paar;
    paar.fuerBeide([&](Deklarationen& d) {
      kleineLandschaft(d, zellen, landschaft);
      d.mahdregime = regime;
      d.durchlaeufe = laeufe;
      d.simjahre = jahre;
    });
    const auto saat = static_cast<std::uint32_t>(z.ganz(0, 1 << 30));
    ASSERT_TRUE(paar.simulieren(saat)) << "case " << f;
    // A second simulation continues the platform stream, with the model
    // state and caches the first one left.
    ASSERT_TRUE(paar.simulieren(saat + 1)) << "case " << f << ", second simulation";
  }
}

TEST(VergleichSimulation, MatchesThePlainSimulationOnTheFixtureLandscape) {
  Simulationspaar paar;
  paar.fuerBeide([](Deklarationen& d) {
    test::modellLandschaft(d);
    d.mahdregime = {3, 1, 6};
    // Meadows 1, 3, 5 and so on get regime 1; the even ones keep what modellLandschaft gave them.
    for (int i = 1; i < d.anzahlwiesen; i += 2) d.wiesen[static_cast<std::size_t>(i)].regime = 1;
    d.durchlaeufe = 1;
    d.simjahre = 6;
  });
  ASSERT_TRUE(paar.simulieren(13579));
}

TEST(VergleichSimulation, MatchesThePlainSimulationOnTheRegion) {
  // Every meadow promoted under a regime in which both species spread over
  // nearly the whole region. By hand, TALVENIR_VERGLEICHE=n runs n runs of
  // 20 years instead.
  const std::uint64_t faktor = test::vergleichsfaktor();
  Simulationspaar paar;
  paar.fuerBeide([&](Deklarationen& d) {
    patchesladen(d);
    PixelLaden(d);
    wiesenladen(d);
    konnektladen(d);
    d.mahdregime = {3, 1, 6};
    for (int i = 1; i < d.anzahlwiesen; ++i) d.wiesen[static_cast<std::size_t>(i)].regime = 1;
    // By default one run of 7 years; a factor above 1 gives min(factor, 100) runs of 20 years.
    d.durchlaeufe = faktor > 1 ? static_cast<std::int32_t>(std::min<std::uint64_t>(faktor, 100)) : 1;
    d.simjahre = faktor > 1 ? 20 : 7;
  });
  ASSERT_TRUE(paar.simulieren(13579));
  // This checks that the comparison really covered a widespread population and not one that died
  // out.
  EXPECT_GT(paar.schnellD->flaechebesetzttel[static_cast<std::size_t>(paar.schnellD->simjahre)], 100.0);
}

}  // namespace
}  // namespace talvenir
