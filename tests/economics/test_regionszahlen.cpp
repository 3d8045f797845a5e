// The payments of the compiled-in region after costs for "Every year", "No
// second cut", "Last week of May": the figures the region is built to give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/testhilfen.h"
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

  std::vector<int> wiesenMitRegime(int regime) const {
    std::vector<int> nummern;
    for (int i = 1; i < d->anzahlwiesen; ++i) {
      if (d->wiesen[static_cast<std::size_t>(i)].regime == regime) nummern.push_back(i);
    }
    return nummern;
  }
};

// The 347 flags of a sweep line with exactly the listed meadows set to `wert`.
std::string flaggen(const std::vector<int>& wiesen, char wert) {
  std::string text;
  for (int i = 1; i <= 347; ++i) {
    const bool gelistet = std::find(wiesen.begin(), wiesen.end(), i) != wiesen.end();
    text += ' ';
    text += gelistet ? wert : static_cast<char>('0' + '1' - wert);
  }
  return text;
}

// 64-bit FNV-1a over every byte.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3u;
  }
  return h;
}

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
  // The dearest meadows: size class 1 (under 0.75 ha) with the top noise r = 100,
  // 167.836 + 100 + 50 = 317.836 per ha, worked out from the meadow records and
  // the generator's first 347 draws after 13579.
  EXPECT_EQ(r.wiesenMitRegime(0), (std::vector<int>{131, 192, 209}));
  // 317 times the 344 meadows' areas, summed meadow by meadow with the sum rounded
  // to double after each: 251,533.16 in exact arithmetic, 251533.1599999996 here.
  EXPECT_EQ(r.d->gesamtkosten, 0x1.eb46947ae146dp+17);
  // Six significant digits leave no decimals to show.
  EXPECT_EQ(fensterZahl(r.d->gesamtkosten, 2), "251533.00");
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

TEST(Regionszahlen, TheSweepFileHoldsTheLinesWorkedOutApart) {
  test::Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  test::dateiSchreiben(pfad, "");
  Region r;
  const auto kosten = [&] {
    ASSERT_TRUE(kostenberechnen(*r.d, r.zufall, kKostenStreuung, [] { return TMahdregime{1, 0, 0}; }));
  };
  writekonfig(*r.d, kosten, pfad);
  const std::string inhalt = test::dateiLesen(pfad);
  const auto z = test::zeilen(inhalt);
  ASSERT_EQ(z.size(), 200u);
  // 1,000 euros promote meadow 161 alone; from 256,000 on all but the three
  // dearest meadows join at 317.
  EXPECT_EQ(z.front(), " 1 0  0    1000     203  164    " + flaggen({161}, '1'));
  EXPECT_EQ(z.back(), " 1 0  0  400000  251533  317    " + flaggen({131, 192, 209}, '0'));
  // The whole file, 200 lines of 726 characters and CR LF, as an independent
  // recomputation in exact rational arithmetic (the costs from the meadow
  // records, the published table entries and the generator; the search and the
  // totals with every rounding of the routines) writes it.
  EXPECT_EQ(inhalt.size(), 145600u);
  EXPECT_EQ(fnv1a(inhalt), 0xb097e12d7ca6bb21u);
}

}  // namespace
}  // namespace talvenir
