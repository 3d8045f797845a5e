#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economics/kosten.h"
#include "economics/wiesenhilfe.h"

namespace talvenir {
namespace {

using test::wiesenMitZellen;

constexpr TMahdregime kJaehrlichOhneZweitschnittEndeMai{1, 0, 0};

// A regime reader that always returns `regime` and counts its calls.
struct Leser {
  TMahdregime regime;
  int aufrufe = 0;
  std::function<TMahdregime()> alsFunktion() {
    return [this] {
      ++aufrufe;
      return regime;
    };
  }
};

TEST(Kostenberechnung, GivesEachMeadowItsCostToTheLastBit) {
  struct Fall {
    TMahdregime regime;
    std::int32_t zellen;
    double kostenproha;
    double kostengesamt;
  };
  // Meadow 1 always draws r = 10, a noise of -40. The second and third rows
  // differ from a sum or product rounded to double after every step.
  const Fall faelle[] = {
      {{1, 0, 0}, 29, 170.162, 0x1.8ac69d7342edbp+7},   // 110.162 + 60; 170.162 * 1.16 = 197.38792
      {{1, 0, 1}, 10, 231.239, 0x1.71fb7e90ff973p+6},   // 171.239 + 60; * 0.4 = 92.4956
      {{3, 2, -1}, 54, 240.094, 518.60304},             // 180.094 + 60; * 2.16
      {{2, 3, 12}, 100, 320.498, 1281.992},               // week 12 costs as week 11: 260.498 + 60; * 4
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.regime.jahre << " " << int(f.regime.zweitschnitt) << " " << f.regime.woche);
    Deklarationen d;
    wiesenMitZellen(d, {f.zellen});
    PlattformZufall z;
    Leser leser{f.regime};
    ASSERT_TRUE(kostenberechnen(d, z, kKostenStreuung, leser.alsFunktion()));
    EXPECT_EQ(d.wiesen[1].ertrag, 0);
    EXPECT_EQ(d.wiesen[1].kostenproha, f.kostenproha);
    EXPECT_EQ(d.wiesen[1].kostengesamt, f.kostengesamt);
    EXPECT_EQ(d.mahdregime, f.regime);
  }
}

TEST(Kostenberechnung, DrawsOncePerMeadowFromTheFixedSeed) {
  Deklarationen d;
  wiesenMitZellen(d, {29, 29, 29});
  PlattformZufall z;
  z.setzen(4711);
  z.ganz(1000);
  Leser leser{kJaehrlichOhneZweitschnittEndeMai};
  ASSERT_TRUE(kostenberechnen(d, z, 50, leser.alsFunktion()));
  // r = 10, 10 and 53: noises -40, -40 and +3 on 110.162 + 100.
  EXPECT_EQ(d.wiesen[1].kostenproha, 170.162);
  EXPECT_EQ(d.wiesen[2].kostenproha, 170.162);
  EXPECT_EQ(d.wiesen[3].kostenproha, 213.162);
  EXPECT_EQ(z.ziehungen, 3u);
  // The stream goes on with the fourth draw after the seed.
  EXPECT_EQ(z.ganz(101), 35u);
  EXPECT_EQ(leser.aufrufe, 3);
}

TEST(Kostenberechnung, WithoutNoiseTheCostIsTheEntryPlusOneHundred) {
  // The cell counts on both sides of 0.75 ha and 1.5 ha pick the size class;
  // the generator still advances once per meadow.
  Deklarationen d;
  wiesenMitZellen(d, {18, 19, 37, 38});
  PlattformZufall z;
  Leser leser{kJaehrlichOhneZweitschnittEndeMai};
  ASSERT_TRUE(kostenberechnen(d, z, 0, leser.alsFunktion()));
  const double erwartet[] = {267.836, 210.162, 210.162, 214.968};
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(d.wiesen[i].kostenproha, erwartet[i - 1]) << "meadow " << i;
  EXPECT_EQ(z.ziehungen, 4u);
}

TEST(Kostenberechnung, SizeClassBoundariesBelongToTheUpperClass) {
  const std::pair<double, int> faelle[] = {
      {0.04, 1}, {0.72, 1}, {std::nextafter(0.75, 0.0), 1}, {0.75, 2}, {0.76, 2},
      {1.48, 2}, {std::nextafter(1.5, 0.0), 2}, {1.5, 3}, {1.52, 3}, {30.0, 3},
  };
  for (const auto& [flaeche, klasse] : faelle) EXPECT_EQ(groessenklasse(flaeche), klasse) << flaeche;
}

TEST(Kostenberechnung, YieldClassFollowsSoilAltitudeAndHumidity) {
  struct Fall {
    std::int32_t bodenzahl, hoehe;
    std::uint8_t feuchte, vorher, ertrag;
  };
  const Fall faelle[] = {
      {40, 100, 0, 1, 0},  // poor soil is low yield, whatever else
      {35, 600, 1, 1, 0},
      {41, 249, 1, 0, 1},  // rich soil below 250 m
      {41, 250, 0, 0, 1},  // rich, high and wet
      {41, 250, 1, 0, 0},  // rich, high and dry keeps its class ...
      {41, 250, 1, 1, 1},  // ... whichever it is
  };
  Deklarationen d;
  wiesenMitZellen(d, std::vector<std::int32_t>(std::size(faelle), 29));
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    TWiese& w = d.wiesen[i + 1];
    w.bodenzahl = faelle[i].bodenzahl;
    w.hoehe = faelle[i].hoehe;
    w.feuchte = faelle[i].feuchte;
    w.ertrag = faelle[i].vorher;
  }
  PlattformZufall z;
  Leser leser{kJaehrlichOhneZweitschnittEndeMai};
  ASSERT_TRUE(kostenberechnen(d, z, 0, leser.alsFunktion()));
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    const TWiese& w = d.wiesen[i + 1];
    EXPECT_EQ(w.ertrag, faelle[i].ertrag) << "case " << i;
    // The class picks its half of the table: 110.162 low, 153.520 high.
    EXPECT_EQ(w.kostenproha, faelle[i].ertrag == 1 ? 253.52 : 210.162) << "case " << i;
  }
}

TEST(Kostenberechnung, NegativeCostsAreClampedToZero) {
  // Size class 1, yearly, second cut after 6 weeks, week -1: -161.498 + 100
  // + 50 stays below 0 for every draw.
  Deklarationen d;
  wiesenMitZellen(d, std::vector<std::int32_t>(12, 10));
  PlattformZufall z;
  Leser leser{{1, 2, -1}};
  ASSERT_TRUE(kostenberechnen(d, z, 50, leser.alsFunktion()));
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(d.wiesen[i].kostenproha, 0.0) << "meadow " << i;
    EXPECT_FALSE(std::signbit(d.wiesen[i].kostenproha));
    EXPECT_EQ(d.wiesen[i].kostengesamt, 0.0) << "meadow " << i;
  }
}

TEST(Kostenberechnung, MaxwertPrefersTheSecondOnATie) {
  EXPECT_EQ(maxwert(0.0, -11.498), 0.0);
  EXPECT_EQ(maxwert(0.0, 5.5), 5.5);
  EXPECT_EQ(maxwert(7.0, 5.5), 7.0);
  EXPECT_TRUE(std::signbit(maxwert(0.0, -0.0)));
}

TEST(Kostenberechnung, RepeatsExactlyAndLeavesThePaymentAlone) {
  Deklarationen d;
  wiesenMitZellen(d, {29, 3, 60, 18, 1});
  d.wiesen[2].regime = 1;
  d.angebot = 77;
  d.budget = 5000;
  d.gesamtkosten = 123.5;
  d.simuliert = true;
  PlattformZufall z;
  Leser leser{{2, 1, 7}};
  ASSERT_TRUE(kostenberechnen(d, z, 50, leser.alsFunktion()));
  std::vector<std::pair<double, double>> erste;
  for (int i = 1; i <= 5; ++i) erste.emplace_back(d.wiesen[i].kostenproha, d.wiesen[i].kostengesamt);

  // Whatever happens in between, the same regime gives the same costs.
  z.setzen(99);
  z.ganz(7);
  for (int i = 1; i <= 5; ++i) d.wiesen[i].kostenproha = -1.0;
  ASSERT_TRUE(kostenberechnen(d, z, 50, leser.alsFunktion()));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(d.wiesen[i].kostenproha, erste[i - 1].first) << "meadow " << i;
    EXPECT_EQ(d.wiesen[i].kostengesamt, erste[i - 1].second) << "meadow " << i;
  }
  EXPECT_EQ(test::flaggen(d), (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_EQ(d.angebot, 77);
  EXPECT_EQ(d.budget, 5000);
  EXPECT_EQ(d.gesamtkosten, 123.5);
  EXPECT_TRUE(d.simuliert);
}

TEST(Kostenberechnung, AMissingChoiceStopsAtTheFirstMeadow) {
  Deklarationen d;
  wiesenMitZellen(d, {29, 29, 29});
  for (int i = 1; i <= 3; ++i) {
    d.wiesen[i].bodenzahl = 50;
    d.wiesen[i].hoehe = 100;
    d.wiesen[i].kostenproha = 1.25 * i;
    d.wiesen[i].kostengesamt = 2.5 * i;
  }
  d.mahdregime = {2, 1, 5};
  d.simuliert = true;
  PlattformZufall z;
  z.setzen(4711);
  z.ganz(10);
  Leser leser{{0, 0, 0}};
  EXPECT_FALSE(kostenberechnen(d, z, 50, leser.alsFunktion()));
  EXPECT_EQ(leser.aufrufe, 1);
  EXPECT_EQ(z.randSeed, kKostenSaat);
  EXPECT_EQ(z.ziehungen, 0u);
  EXPECT_EQ(d.mahdregime, (TMahdregime{0, 0, 0}));
  // Meadow 1 got its yield class before the regime was read; the others did not.
  EXPECT_EQ(d.wiesen[1].ertrag, 1);
  EXPECT_EQ(d.wiesen[2].ertrag, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(d.wiesen[i].kostenproha, 1.25 * i);
    EXPECT_EQ(d.wiesen[i].kostengesamt, 2.5 * i);
  }
  EXPECT_TRUE(d.simuliert);
}

}  // namespace
}  // namespace talvenir
