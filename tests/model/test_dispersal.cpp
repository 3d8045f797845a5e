#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "model/dispersal_procedures.h"

namespace talvenir {
namespace {

constexpr std::int32_t kUnberuehrt = -7;

// A few meadows with hand-made matrices, every meadow at full quality and
// without adults, the model generator right after its reset, and both output
// arrays filled with a marker.
struct Woche {
  std::unique_ptr<Deklarationen> d = std::make_unique<Deklarationen>();
  EcolModelZustand m;
  EcolProcedures g;
  Wiesenzahlen abwanderer;
  Wiesenzahlen zuwanderer;

  explicit Woche(int wiesen) {
    const int n = wiesen + 1;
    d->anzahlwiesen = n;
    groesseSetzen(d->zielanteil, n, n);
    groesseSetzen(d->transmission, n, n);
    m.falter.assign(static_cast<std::size_t>(n), 0);
    m.qualitaet.assign(static_cast<std::size_t>(n), 1.0);
    m.saat = -1;
    abwanderer.fill(kUnberuehrt);
    zuwanderer.fill(kUnberuehrt);
  }
  float& ziel(int i, int j) { return d->zielanteil[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
  float& trans(int i, int j) { return d->transmission[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
  std::int32_t& falter(int i) { return m.falter[static_cast<std::size_t>(i)]; }
  double& qualitaet(int i) { return m.qualitaet[static_cast<std::size_t>(i)]; }
  void ausbreiten() { ausbreitung(*d, m, g, abwanderer, zuwanderer); }
  std::int32_t ab(int i) const { return abwanderer[static_cast<std::size_t>(i)]; }
  std::int32_t zu(int i) const { return zuwanderer[static_cast<std::size_t>(i)]; }
};

TEST(Ausbreitung, WorkedExampleCapsTheSecondDestination) {
  Woche w(3);
  w.falter(1) = 5;
  w.qualitaet(1) = 0.0;  // no flowers: nine tenths emigrate
  w.ziel(1, 2) = 0.5f;
  w.ziel(1, 3) = 0.5f;
  w.trans(1, 2) = 0.8f;
  w.trans(1, 3) = 0.4f;
  w.ausbreiten();
  // Meadow 2 is drawn 3, of whom 2 arrive; meadow 3 is drawn 3 but gets the
  // remaining 2, of whom none arrives: 5 + 3 + 5 + 2 uniforms.
  EXPECT_EQ(w.ab(1), 5);
  EXPECT_EQ(w.ab(2), 0);
  EXPECT_EQ(w.ab(3), 0);
  EXPECT_EQ(w.zu(1), 0);
  EXPECT_EQ(w.zu(2), 2);
  EXPECT_EQ(w.zu(3), 0);
  EXPECT_EQ(w.g.ziehungen(), 15u);
  // Slot 0 and the slots beyond the meadows are not touched.
  EXPECT_EQ(w.ab(0), kUnberuehrt);
  EXPECT_EQ(w.zu(0), kUnberuehrt);
  for (int k = 4; k <= kMaxWiesen; ++k) {
    ASSERT_EQ(w.ab(k), kUnberuehrt) << k;
    ASSERT_EQ(w.zu(k), kUnberuehrt) << k;
  }
}

TEST(Ausbreitung, AWeekWithoutAdultsClearsBothArraysAndDrawsNothing) {
  Woche w(4);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      if (i != j) {
        w.ziel(i, j) = 1.0f / 3.0f;
        w.trans(i, j) = 0.5f;
      }
    }
  }
  w.falter(2) = -3;  // nothing to send from a meadow at or below zero
  w.ausbreiten();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.ab(i), 0) << i;
    EXPECT_EQ(w.zu(i), 0) << i;
  }
  EXPECT_EQ(w.g.ziehungen(), 0u);
}

TEST(Ausbreitung, EmigrationRateFollowsTheQuality) {
  // The emigrants right after the reset, from an exact rerun of the binomial
  // deviate: one draw on all 10,000 adults with p = rate (the share is 1).
  const struct {
    double qualitaet;
    double rate;
    std::int32_t abwanderer;
  } faelle[] = {{0.0, 0.9, 8996}, {0.19999999999999998, 0.9, 8996}, {0.2, 0.1, 1004}, {1.0, 0.1, 1004}};
  for (const auto& f : faelle) {
    Woche w(2);
    w.falter(1) = 10000;
    w.qualitaet(1) = f.qualitaet;
    w.ziel(1, 2) = 1.0f;
    w.trans(1, 2) = 1.0f;
    w.ausbreiten();
    const double sd = std::sqrt(10000 * f.rate * (1 - f.rate));
    EXPECT_NEAR(w.ab(1), 10000 * f.rate, 5 * sd) << f.qualitaet;
    EXPECT_EQ(w.ab(1), f.abwanderer) << f.qualitaet;
    EXPECT_EQ(w.zu(2), w.ab(1)) << f.qualitaet;  // every transfer survives
  }
}

TEST(Ausbreitung, EmigrationProbabilityIsTheDoubleRateTimesTheShare) {
  // One adult and one destination; the emigration draw is the given one after
  // the reset, and its uniform equals the share times the rate taken exactly
  // (18,750 / 4,000,000 = 0.1 x 6/128, 365,625 / 4,000,000 = 0.9 x 13/128).
  // The Double rate makes the probability one ulp larger, so the adult
  // leaves; with the rate held in extended precision it would stay. From
  // exact arithmetic.
  const struct {
    std::uint64_t ziehung;
    double qualitaet;
    float anteil;
  } faelle[] = {{27313, 1.0, 6.0f / 128.0f}, {186621, 0.0, 13.0f / 128.0f}};
  for (const auto& f : faelle) {
    Woche w(2);
    for (std::uint64_t k = 1; k < f.ziehung; ++k) w.g.zufallszahl(w.m.saat);
    w.falter(1) = 1;
    w.qualitaet(1) = f.qualitaet;
    w.ziel(1, 2) = f.anteil;
    w.trans(1, 2) = 1.0f;
    w.ausbreiten();
    EXPECT_EQ(w.ab(1), 1) << f.ziehung;
    EXPECT_EQ(w.zu(2), 1) << f.ziehung;
    EXPECT_EQ(w.g.ziehungen(), f.ziehung + 1) << f.ziehung;  // and the survival draw
  }
}

TEST(Ausbreitung, DrawsOnTheFullCountAndStopsOnceAllAreSent) {
  // Every destination share 1.0: each draw alone takes about nine tenths of
  // the source, so the second destination gets the rest and the third none.
  Woche mitDritter(4);
  Woche ohneDritte(3);
  for (Woche* w : {&mitDritter, &ohneDritte}) {
    w->falter(1) = 100;
    w->qualitaet(1) = 0.0;
    for (int j = 2; j <= w->d->anzahlwiesen - 1; ++j) {
      w->ziel(1, j) = 1.0f;
      w->trans(1, j) = 1.0f;
    }
    w->ausbreiten();
  }
  const Woche& w = mitDritter;
  EXPECT_EQ(w.ab(1), 100);
  EXPECT_GT(w.zu(2), 50);  // far more than the rest a shared draw would leave
  EXPECT_EQ(w.zu(2) + w.zu(3), 100);
  EXPECT_EQ(w.zu(4), 0);
  // The destination after the cap costs no random numbers.
  EXPECT_EQ(w.g.ziehungen(), ohneDritte.g.ziehungen());
  EXPECT_EQ(w.zu(2), ohneDritte.zu(2));
}

TEST(Ausbreitung, AZeroShareStillSpendsTheDrawsOfAnEmptyBinomial) {
  const struct {
    std::int32_t falter;
    std::uint64_t ziehungen;  // one per adult below 25 adults, one otherwise
  } faelle[] = {{1, 1}, {10, 10}, {24, 24}, {25, 1}, {1000, 1}};
  for (const auto& f : faelle) {
    Woche w(2);
    w.falter(1) = f.falter;
    w.trans(1, 2) = 1.0f;
    w.ausbreiten();
    EXPECT_EQ(w.ab(1), 0) << f.falter;
    EXPECT_EQ(w.zu(2), 0) << f.falter;
    EXPECT_EQ(w.g.ziehungen(), f.ziehungen) << f.falter;
  }
}

TEST(Ausbreitung, TransferSurvivalDecidesWhoArrives) {
  // Four meadows, all with adults, all sending to each other.
  const float ziele[5][5] = {{0, 0, 0, 0, 0},
                             {0, 0, 0.6f, 0.3f, 0.1f},
                             {0, 0.5f, 0, 0.25f, 0.25f},
                             {0, 0.2f, 0.5f, 0, 0.3f},
                             {0, 0.1f, 0.2f, 0.7f, 0}};
  // Emigrants, immigrants and uniforms from an exact rerun of the week, one
  // binomial draw after the other, right after the reset; the sources run
  // through direct trials (7 and 30 adults), the product of uniforms and the
  // rejection branch, and the source of 30 reaches its cap.
  const struct {
    float transmission;
    bool alleKommenAn;
    std::array<std::int32_t, 4> abwanderer;
    std::array<std::int32_t, 4> zuwanderer;
    std::uint64_t ziehungen;
  } faelle[] = {{1.0f, true, {43, 30, 2, 1083}, {118, 262, 774, 4}, 159},
                {0.0f, false, {43, 30, 2, 1083}, {0, 0, 0, 0}, 159},
                {0.6f, false, {43, 30, 2, 1093}, {69, 153, 481, 2}, 164}};
  for (const auto& f : faelle) {
    Woche w(4);
    const std::int32_t falter[5] = {0, 400, 30, 7, 1200};
    for (int i = 1; i <= 4; ++i) {
      w.falter(i) = falter[i];
      w.qualitaet(i) = (i % 2 == 0) ? 0.0 : 1.0;
      for (int j = 1; j <= 4; ++j) {
        w.ziel(i, j) = ziele[i][j];
        if (i != j) w.trans(i, j) = f.transmission;
      }
    }
    w.ausbreiten();
    std::int32_t weg = 0;
    std::int32_t an = 0;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_GE(w.ab(i), 0);
      EXPECT_LE(w.ab(i), falter[i]);
      weg += w.ab(i);
      an += w.zu(i);
    }
    EXPECT_GT(weg, 0);
    // All arrive at 1, none at 0; in between the rerun decides.
    if (f.alleKommenAn || f.transmission == 0.0f) {
      EXPECT_EQ(an, f.alleKommenAn ? weg : 0) << f.transmission;
    }
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(w.ab(i), f.abwanderer[static_cast<std::size_t>(i - 1)]) << f.transmission << " " << i;
      EXPECT_EQ(w.zu(i), f.zuwanderer[static_cast<std::size_t>(i - 1)]) << f.transmission << " " << i;
    }
    EXPECT_EQ(w.g.ziehungen(), f.ziehungen) << f.transmission;
  }
}

TEST(Ausbreitung, TheDiagonalIsNeverRead) {
  // The same week with the diagonal 0 and with the diagonal 1: identical.
  std::vector<std::int32_t> ergebnis[2];
  std::uint64_t ziehungen[2] = {};
  for (int k = 0; k < 2; ++k) {
    Woche w(3);
    for (int i = 1; i <= 3; ++i) {
      w.falter(i) = 40 * i;
      for (int j = 1; j <= 3; ++j) {
        w.ziel(i, j) = (i == j) ? static_cast<float>(k) : 0.5f;
        w.trans(i, j) = (i == j) ? static_cast<float>(k) : 0.7f;
      }
    }
    w.qualitaet(2) = 0.0;
    w.ausbreiten();
    for (int i = 1; i <= 3; ++i) {
      ergebnis[k].push_back(w.ab(i));
      ergebnis[k].push_back(w.zu(i));
    }
    ziehungen[k] = w.g.ziehungen();
  }
  EXPECT_EQ(ergebnis[0], ergebnis[1]);
  EXPECT_EQ(ziehungen[0], ziehungen[1]);
}

}  // namespace
}  // namespace talvenir
