#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "economics/angebot.h"
#include "economics/wiesenhilfe.h"

namespace talvenir {
namespace {

using test::flaggen;
using test::KostenUndFlaeche;
using test::wiesenMitKosten;

struct Suche {
  std::int32_t angebot = -1;
  double gesamt = -1.0;
};

// Runs the search with every flag set beforehand, so that a flag the search
// forgets to clear shows.
Suche suchen(Deklarationen& d, double budget) {
  for (auto& w : d.wiesen) w.regime = 1;
  Suche s;
  angebotberechnen(d, s.angebot, s.gesamt, budget);
  return s;
}

TEST(Angebotssuche, WorkedExamples) {
  struct Fall {
    const char* name;
    std::vector<KostenUndFlaeche> wiesen;
    double budget;
    std::int32_t angebot;
    double gesamt;
    std::vector<int> flaggen;
  };
  const std::vector<KostenUndFlaeche> drei = {{100.0, 2}, {150.5, 1}, {200.25, 4}};
  const Fall faelle[] = {
      {"budget ends the search", drei, 500, 166, 498, {1, 1, 0}},
      {"cap ends the search", drei, 100000, 200, 600, {1, 1, 0}},
      {"the dearest meadow never joins", {{200.0, 1}}, 100000, 199, 0, {0}},
      {"a payment of 1 is too dear", {{0.0, 3}, {50.0, 1}}, 2, 0, 0, {0, 0}},
      {"no cost above 0", {{0.0, 3}, {0.0, 1}}, 10, 2, 8, {1, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Deklarationen d;
    wiesenMitKosten(d, f.wiesen);
    const Suche s = suchen(d, f.budget);
    EXPECT_EQ(s.angebot, f.angebot);
    EXPECT_EQ(s.gesamt, f.gesamt);
    EXPECT_EQ(flaggen(d), f.flaggen);
    EXPECT_EQ(d.wiesen[0].regime, 1) << "slot 0 is no meadow and keeps its flag";
    // The payment edit, given a found payment, arrives at the same total and flags.
    if (s.angebot > 0) {
      angebotanwenden(d, s.angebot);
      EXPECT_EQ(d.gesamtkosten, s.gesamt);
      EXPECT_EQ(flaggen(d), f.flaggen);
    }
  }
}

TEST(Angebotssuche, TotalsRiseWithThePayment) {
  // The totals of the first worked example, as the payment edit computes them.
  const std::pair<std::int32_t, double> faelle[] = {{1, 0}, {100, 0}, {101, 202}, {151, 453}, {166, 498}, {167, 501}};
  for (const auto& [angebot, gesamt] : faelle) {
    Deklarationen d;
    wiesenMitKosten(d, {{100.0, 2}, {150.5, 1}, {200.25, 4}});
    angebotanwenden(d, angebot);
    EXPECT_EQ(d.gesamtkosten, gesamt) << "payment " << angebot;
  }
}

TEST(Angebotssuche, CapIsTheHighestCostRoundedUp) {
  // One meadow of 1 ha and a budget that the cap, not the money, ends: the
  // payment is the cap less 1.
  const std::pair<double, std::int32_t> faelle[] = {
      {200.0, 199},
      {200.25, 200},
      {200.0000005, 199},  // less than 0.000001 above 200 counts as 200
      {200.0000015, 200},
      {3.000001, 3},       // a double subtraction would land on 2.5 and round to 2
      {10.000001, 9},      // stored just below 10.000001
      {0.5, 0},            // cap 1
      {1e-6, 0},           // the constant is extended: cap 1, not 0
  };
  for (const auto& [kosten, angebot] : faelle) {
    Deklarationen d;
    wiesenMitKosten(d, {{kosten, 1.0}});
    EXPECT_EQ(suchen(d, 1000).angebot, angebot) << "cost " << kosten;
  }
  // The highest of several costs sets the cap, wherever it stands.
  Deklarationen d;
  wiesenMitKosten(d, {{150.2, 1}, {200.7, 1}, {100.0, 1}});
  const Suche s = suchen(d, 1000);
  EXPECT_EQ(s.angebot, 200);
  EXPECT_EQ(flaggen(d), (std::vector<int>{1, 0, 1}));
}

TEST(Angebotssuche, AMeadowCostingThePaymentStaysOutAndTheBudgetMayBeMet) {
  Deklarationen d;
  wiesenMitKosten(d, {{0.0, 1}, {5.0, 1}, {9.5, 1}});
  const Suche s = suchen(d, 5);
  EXPECT_EQ(s.angebot, 5);
  EXPECT_EQ(s.gesamt, 5);
  EXPECT_EQ(flaggen(d), (std::vector<int>{1, 0, 0}));
}

TEST(Angebotssuche, TotalsAreRoundedAfterEveryMeadow) {
  // Five meadows of 0.2 ha: 37 * 0.2 added five times, each sum rounded to
  // double, ends just above 37, so a budget of 37 affords only 36.
  {
    Deklarationen d;
    wiesenMitKosten(d, std::vector<KostenUndFlaeche>(5, {0.0, 0.2}));
    const Suche s = suchen(d, 37);
    EXPECT_EQ(s.angebot, 36);
    EXPECT_EQ(s.gesamt, 36.0);
  }
  // Five single-cell meadows at 10 euros sum to just below 2; the sixth meadow
  // only sets the cap.
  std::vector<KostenUndFlaeche> wiesen(5, {0.0, 0.04});
  wiesen.push_back({10.5, 1.0});
  Deklarationen d;
  wiesenMitKosten(d, wiesen);
  const Suche s = suchen(d, 1000);
  EXPECT_EQ(s.angebot, 10);
  EXPECT_EQ(s.gesamt, std::nextafter(2.0, 0.0));
  angebotanwenden(d, 10);
  EXPECT_EQ(d.gesamtkosten, std::nextafter(2.0, 0.0));
}

TEST(Angebotseingabe, PromotesTheCheaperMeadowsAndDemotesNone) {
  Deklarationen d;
  wiesenMitKosten(d, {{100.0, 2}, {150.5, 1}, {200.25, 4}});
  d.wiesen[3].regime = 1;
  angebotanwenden(d, 101);
  EXPECT_EQ(flaggen(d), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(d.gesamtkosten, 202.0);
}

TEST(Angebotseingabe, RefusesBudgetsAndPaymentsTooSmall) {
  for (std::int32_t budget : {1, 0, -5}) EXPECT_TRUE(budgetZuKlein(budget)) << budget;
  EXPECT_FALSE(budgetZuKlein(2));
  for (std::int32_t angebot : {0, -1}) EXPECT_TRUE(angebotZuKlein(angebot)) << angebot;
  // A search hands over 1 only when 1 fits the budget; it is used as it is.
  for (std::int32_t angebot : {1, 60}) EXPECT_FALSE(angebotZuKlein(angebot)) << angebot;
}

TEST(Angebotseingabe, Captions) {
  EXPECT_EQ(angebotBeschriftung(164), "=> Payment per hectare = \xE2\x82\xAC" "164");
  EXPECT_EQ(angebotBeschriftung(0), "=> Payment per hectare = \xE2\x82\xAC" "0");
  EXPECT_EQ(gesamtkostenBeschriftung(203.36, ","), "Gesamtkosten sind: 203,36 \xE2\x82\xAC");
  EXPECT_EQ(gesamtkostenBeschriftung(0.0, "."), "Gesamtkosten sind: 0.00 \xE2\x82\xAC");
  // Six significant digits leave no decimals to a total in the hundred thousands.
  EXPECT_EQ(gesamtkostenBeschriftung(256789.128, "."), "Gesamtkosten sind: 256789.00 \xE2\x82\xAC");
}

}  // namespace
}  // namespace talvenir
