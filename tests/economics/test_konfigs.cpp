#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/testhilfen.h"
#include "economics/angebot.h"
#include "economics/konfigs.h"
#include "economics/kosten.h"
#include "economics/wiesenhilfe.h"
#include "platform/fehler.h"

namespace talvenir {
namespace {

using test::Arbeitsordner;
using test::dateiLesen;
using test::dateiSchreiben;
using test::fehlerText;
using test::zeilen;

std::size_t offeneDateien() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(Konfigzeile, FixedWidthFields) {
  struct Fall {
    TMahdregime regime;
    std::int32_t budget;
    double gesamt;
    std::int32_t angebot;
    std::string anfang;
  };
  const Fall faelle[] = {
      {{1, 0, -1}, 1000, 203.36, 164, " 1 0 -1    1000     203  164    "},
      {{3, 3, 12}, 400000, 4.5, 3, " 3 8 12  400000       5    3    "},  // halves away from zero
      {{2, 1, 0}, 16000, 5.5, 17, " 2 4  0   16000       6   17    "},
      {{1, 2, 7}, 9000, 2.4999, 1, " 1 6  7    9000       2    1    "},
      {{0, 0, 0}, 4000, 0.0, 0, " 0 0  0    4000       0    0    "},  // no regime chosen
      // Numbers wider than their fields are written whole.
      {{1, 0, 5}, 123456789, 123456789.0, 123456, " 1 0  5123456789123456789123456    "},
  };
  for (const Fall& f : faelle) {
    Deklarationen d;
    test::wiesenMitKosten(d, {{1, 1}, {2, 1}, {3, 1}});
    d.wiesen[2].regime = 1;
    d.mahdregime = f.regime;
    d.budget = f.budget;
    d.gesamtkosten = f.gesamt;
    EXPECT_EQ(konfigzeile(d, f.angebot), f.anfang + " 0 1 0");
  }
}

TEST(Konfigzeile, HoldsOneFlagPerMeadow) {
  Deklarationen d;
  test::wiesenMitZellen(d, std::vector<std::int32_t>(347, 10));
  d.wiesen[0].regime = 1;  // slot 0 is no meadow and has no flag
  d.wiesen[1].regime = 1;
  d.wiesen[347].regime = 1;
  d.mahdregime = {1, 0, 0};
  d.budget = 400000;
  const std::string z = konfigzeile(d, 317);
  ASSERT_EQ(z.size(), 726u);
  EXPECT_EQ(z.substr(32, 4), " 1 0");
  EXPECT_EQ(z.substr(722), " 0 1");
  EXPECT_EQ(std::count(z.begin() + 32, z.end(), '1'), 2);
}

// The window's cost calculation as the sweep sees it: the core calculation
// with a fixed regime reader, and the message the window shows when it stops.
struct Kostenlauf {
  Kostenlauf(Deklarationen& d, TMahdregime regime) : d(d), regime(regime) {}
  Deklarationen& d;
  TMahdregime regime;
  PlattformZufall zufall;
  int aufrufe = 0;
  std::vector<std::string> meldungen;
  void operator()() {
    ++aufrufe;
    if (!kostenberechnen(d, zufall, kKostenStreuung, [this] { return regime; })) {
      meldungen.push_back(kKeineNeuenKosten);
    }
  }
};

TEST(Budgetreihe, WritesTwentyBudgetsOfTenLines) {
  // Two free meadows of 3 and 1 ha and one at 300.5 euros per ha that only
  // sets the cap 301: 1,000 affords 250 euros, every later budget the cap.
  Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  dateiSchreiben(pfad, "alt\r\n");
  Deklarationen d;
  test::wiesenMitKosten(d, {{0.0, 3}, {0.0, 1}, {300.5, 1}});
  d.angebot = 77;
  int aufrufe = 0;
  const auto kosten = [&] {
    ++aufrufe;
    d.mahdregime = {1, 0, 0};
  };
  writekonfig(d, kosten, pfad);

  const auto z = zeilen(dateiLesen(pfad));
  ASSERT_EQ(z.size(), 201u);
  EXPECT_EQ(z[0], "alt");
  EXPECT_EQ(aufrufe, 200);
  for (int k = 1; k <= 20; ++k) {
    std::ostringstream erwartet;
    erwartet << " 1 0  0" << std::setw(8) << k * k * 1000
             << (k == 1 ? "    1000  250" : "    1200  300") << "     1 1 0";
    for (int lauf = 0; lauf < 10; ++lauf) EXPECT_EQ(z[1 + 10 * (k - 1) + lauf], erwartet.str()) << "budget " << k;
  }
  EXPECT_EQ(d.budget, 400000);
  EXPECT_EQ(d.gesamtkosten, 1200.0);
  EXPECT_EQ(d.angebot, 77);
}

TEST(Budgetreihe, RunsTheCostCalculationAndAppendsAgain) {
  Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  dateiSchreiben(pfad, "");
  Deklarationen d;
  test::wiesenMitZellen(d, {29, 3, 60, 18, 1, 44, 7, 25});
  Kostenlauf lauf{d, {1, 0, 0}};
  writekonfig(d, std::ref(lauf), pfad);
  const std::string erste = dateiLesen(pfad);
  writekonfig(d, std::ref(lauf), pfad);
  const std::string beide = dateiLesen(pfad);

  ASSERT_EQ(beide.substr(0, erste.size()), erste);
  EXPECT_EQ(beide.substr(erste.size()), erste);
  const auto z = zeilen(erste);
  ASSERT_EQ(z.size(), 200u);
  EXPECT_EQ(lauf.aufrufe, 400);
  EXPECT_TRUE(lauf.meldungen.empty());
  for (int k = 1; k <= 20; ++k) {
    const std::string& gruppe = z[10 * (k - 1)];
    EXPECT_EQ(gruppe.size(), 32u + 2 * 8);
    EXPECT_EQ(std::stoi(gruppe.substr(7, 8)), k * k * 1000);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(z[10 * (k - 1) + i], gruppe) << "budget " << k;
  }
  // Worked by hand from the table entries (size classes 2, 1, 3, 1, 1, 3, 1, 2 at
  // low yield: 110.162, 167.836, 114.968) plus 100 and the noises r - 50 with
  // r = 10, 10, 53, 35, 67, 79, 83, 77: costs 170.162, 227.836, 217.968,
  // 252.836, 284.836, 243.968, 300.836 and 237.162 per ha. 1,000 affords 237
  // on the first three meadows (3.68 ha: 872.16); from 4,000 on the cap 301
  // stops the search at 300, where only the 300.836 meadow stays out (7.2 ha:
  // 2,160).
  EXPECT_EQ(z.front(), " 1 0  0    1000     872  237     1 1 1 0 0 0 0 0");
  EXPECT_EQ(z[10], " 1 0  0    4000    2160  300     1 1 1 1 1 1 0 1");
  EXPECT_EQ(z.back(), " 1 0  0  400000    2160  300     1 1 1 1 1 1 0 1");
}

TEST(Budgetreihe, WithoutARegimeWritesZerosOnTheOldCosts) {
  Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  dateiSchreiben(pfad, "");
  Deklarationen d;
  test::wiesenMitZellen(d, {25, 50});
  d.wiesen[1].kostenproha = 100.0;
  d.wiesen[2].kostenproha = 200.0;
  d.mahdregime = {2, 1, 3};
  Kostenlauf lauf{d, {0, 0, 0}};
  writekonfig(d, std::ref(lauf), pfad);

  const auto z = zeilen(dateiLesen(pfad));
  ASSERT_EQ(z.size(), 200u);
  EXPECT_EQ(lauf.meldungen.size(), 200u);
  // 1,000 affords 199 on meadow 1 (1 ha) below the cap of 200; so does every larger budget.
  EXPECT_EQ(z.front(), " 0 0  0    1000     199  199     1 0");
  EXPECT_EQ(z.back(), " 0 0  0  400000     199  199     1 0");
  for (const auto& zeile : z) EXPECT_EQ(zeile.substr(0, 7), " 0 0  0");
  EXPECT_EQ(d.wiesen[1].kostenproha, 100.0);
  EXPECT_EQ(d.wiesen[2].kostenproha, 200.0);
}

TEST(Budgetreihe, NeverCreatesTheFile) {
  Arbeitsordner ordner;
  Deklarationen d;
  test::wiesenMitKosten(d, {{10.0, 1}});
  d.wiesen[1].regime = 1;
  d.budget = 5;
  int aufrufe = 0;
  EXPECT_EQ(fehlerText([&] { writekonfig(d, [&] { ++aufrufe; }, ordner / "konfigs.txt"); }), "File not found");
  EXPECT_FALSE(std::filesystem::exists(ordner / "konfigs.txt"));
  EXPECT_EQ(aufrufe, 0);
  EXPECT_EQ(d.budget, 5);
  EXPECT_EQ(d.wiesen[1].regime, 1);
}

TEST(Budgetreihe, AFileThatMayNotBeWrittenIsDenied) {
  Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  dateiSchreiben(pfad, "alt\r\n");
  ::chmod(pfad.c_str(), 0444);
  const int ergebnis = test::ohneSchreibrecht([&] {
    Deklarationen d;
    test::wiesenMitKosten(d, {{10.0, 1}});
    int aufrufe = 0;
    if (fehlerText([&] { writekonfig(d, [&] { ++aufrufe; }, pfad); }) != "File access denied") return 1;
    return aufrufe == 0 ? 0 : 2;
  });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(dateiLesen(pfad), "alt\r\n");
}

TEST(Budgetreihe, AFailedRunIsReportedAndTheFileClosed) {
  Deklarationen d;
  test::wiesenMitKosten(d, {{0.0, 3}, {0.0, 1}, {300.5, 1}});
  const std::size_t vorher = offeneDateien();

  // A write that fails ends the sweep.
  int aufrufe = 0;
  EXPECT_EQ(fehlerText([&] { writekonfig(d, [&] { ++aufrufe; }, "/dev/full"); }), "Disk full");
  EXPECT_EQ(aufrufe, 1);
  EXPECT_EQ(offeneDateien(), vorher);

  // An error inside the cost calculation keeps the lines before it.
  Arbeitsordner ordner;
  const std::string pfad = ordner / "konfigs.txt";
  dateiSchreiben(pfad, "");
  aufrufe = 0;
  const auto abbrechen = [&] {
    if (++aufrufe == 15) throw std::runtime_error("stop");
  };
  EXPECT_THROW(writekonfig(d, abbrechen, pfad), std::runtime_error);
  EXPECT_EQ(zeilen(dateiLesen(pfad)).size(), 14u);
  EXPECT_EQ(offeneDateien(), vorher);
}

}  // namespace
}  // namespace talvenir
