// The payments of the compiled-in region after costs for "Every year", "No
// second cut", "Last week of May": the figures the region is built to give.
#include <gtest/gtest.h>

#include <memory>

#include "economics/angebot.h"
#include "economics/konfigs.h"
#include "economics/kostendaten.h"
#include "economics/kosten.h"
#include "meadows/wiesen.h"
#include "platform/zahltext.h"

namespace talvenir {
namespace {

struct Region {
  std::unique_ptr<Deklarationen> d = std::make_unique<Deklarationen>();
  PlattformZufall zufall;

  Region() {
    wiesenladen(*d);
    kostenfuellen(d->kostentabelle);
    const bool berechnet = kostenberechnen(*d, zufall, 50, [] { return TMahdregime{1, 0, 0}; });
    EXPECT_TRUE(berechnet);
  }

  int gefoerdert() const {
    int n = 0;
    for (int i = 1; i < d->anzahlwiesen; ++i) n += d->wiesen[static_cast<std::size_t>(i)].regime;
    return n;
  }
};

TEST(Regionszahlen, BudgetOfAThousandAffordsOneMeadowAt164) {
  Region r;
  std::int32_t angebot = 0;
  angebotberechnen(*r.d, angebot, r.d->gesamtkosten, 1000.0);
  EXPECT_EQ(angebot, 164);
  EXPECT_EQ(r.gefoerdert(), 1);
  EXPECT_EQ(fensterZahl(r.d->gesamtkosten, 2), "203.36");
}

TEST(Regionszahlen, AMillionStopsOneBelowTheCapWith344Meadows) {
  Region r;
  std::int32_t angebot = 0;
  angebotberechnen(*r.d, angebot, r.d->gesamtkosten, 1000000.0);
  EXPECT_EQ(angebot, 317);
  EXPECT_EQ(r.gefoerdert(), 344);
  // Six significant digits leave no decimals to show.
  EXPECT_EQ(fensterZahl(r.d->gesamtkosten, 2).substr(fensterZahl(r.d->gesamtkosten, 2).size() - 3), ".00");
}

TEST(Regionszahlen, TheBudgetSweepFindsThePaymentsOfItsTwentyBudgets) {
  const std::int32_t erwartet[] = {164, 166, 169, 174, 184, 195, 199, 204, 212, 224,
                                   231, 238, 249, 261, 286, 317, 317, 317, 317, 317};
  Region r;
  for (int k = 1; k <= 20; ++k) {
    std::int32_t angebot = 0;
    angebotberechnen(*r.d, angebot, r.d->gesamtkosten, k * k * 1000.0);
    EXPECT_EQ(angebot, erwartet[k - 1]) << "budget " << k * k * 1000;
    if (k == 1) {
      r.d->budget = 1000;
      EXPECT_EQ(konfigzeile(*r.d, angebot).substr(0, 32), " 1 0  0    1000     203  164    ");
    }
  }
}

}  // namespace
}  // namespace talvenir
