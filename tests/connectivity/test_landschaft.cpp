#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "connectivity/band.h"
#include "connectivity/bereichsfehler.h"
#include "connectivity/landschaft.h"
#include "connectivity/testszene.h"

namespace talvenir {
namespace {

using test::fehlerText;
using test::szene;
using test::wiesenSetzen;
using Zelle = std::array<std::int32_t, 2>;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// ---- distance between meadow centres

TEST(Wiesenabstand, IsTheSingleNearestTheExactDistanceInBothDirections) {
  const struct {
    Zelle a, b;
    double erwartet;
  } faelle[] = {
      {{10, 7}, {250, 7}, 240.0},                     // one row
      {{3, 10}, {3, 290}, 280.0},                     // one column
      {{0, 0}, {3, 4}, 5.0},
      {{7, 9}, {8, 10}, 1.4142135381698608},          // the Single of sqrt 2, not the Double
      {{0, 0}, {500, 300}, 583.09521484375},          // the largest distance on the map
      {{42, 0}, {0, 75}, static_cast<float>(std::sqrt(7389.0))},
  };
  for (const auto& f : faelle) {
    auto d = szene();
    wiesenSetzen(*d, {f.a, f.b});
    const float hin = wiesenabstand(*d, 1, 2);
    EXPECT_EQ(static_cast<double>(hin), f.erwartet) << f.a[0] << "," << f.a[1] << " " << f.b[0] << "," << f.b[1];
    EXPECT_EQ(std::bit_cast<std::uint32_t>(hin), std::bit_cast<std::uint32_t>(wiesenabstand(*d, 2, 1)));
    EXPECT_EQ(wiesenabstand(*d, 2, 2), 0.0f);
  }
}

TEST(Wiesenabstand, RejectsMeadowNumbersOutsideTheRecords) {
  auto d = szene();
  wiesenSetzen(*d, {{1, 1}, {5, 5}});
  for (const std::int32_t falsch : {0, -1, 3, 1000}) {
    EXPECT_EQ(fehlerText([&] { wiesenabstand(*d, falsch, 1); }), kBereichsfehler) << falsch;
    EXPECT_EQ(fehlerText([&] { wiesenabstand(*d, 1, falsch); }), kBereichsfehler) << falsch;
  }
  d->anzahlwiesen = 10;  // more slots than records
  EXPECT_EQ(fehlerText([&] { wiesenabstand(*d, 1, 5); }), kBereichsfehler);
}

// ---- resistance classes of map cells

TEST(Pixelzaehlen, RaisesExactlyTheClassOfTheCellsType) {
  const struct {
    std::int32_t typ;
    Tklassenzaehler erwartet;
  } faelle[] = {
      {2, {8, 0, 3, 2}},  {3, {7, 1, 3, 2}},  {4, {7, 1, 3, 2}},  {6, {7, 1, 3, 2}},  {7, {7, 1, 3, 2}},
      {8, {7, 1, 3, 2}},  {10, {7, 1, 3, 2}}, {11, {7, 1, 3, 2}}, {12, {7, 1, 3, 2}}, {13, {7, 1, 3, 2}},
      {1, {7, 0, 4, 2}},  {5, {7, 0, 4, 2}},  {9, {7, 0, 3, 3}},  {0, {7, 0, 3, 2}},  {14, {7, 0, 3, 2}},
      {99, {7, 0, 3, 2}}, {-1, {7, 0, 3, 2}}, {-7, {7, 0, 3, 2}},
  };
  auto d = szene();
  d->pixelkarte(4, 4) = 500;
  const Tklassenzaehler vorher{7, 0, 3, 2};
  for (const auto& f : faelle) {
    d->patches[500].typ = f.typ;
    EXPECT_EQ(pixelzaehlen(*d, 4, 4, vorher), f.erwartet) << "typ " << f.typ;
  }
  d->patches[500].typ = 2;
  EXPECT_EQ(pixelzaehlen(*d, 4, 4, Tklassenzaehler{}), (Tklassenzaehler{1, 0, 0, 0}));
}

TEST(Pixelzaehlen, ReadsTheMapXMajorAndCountsPatchNumbersZeroAndTheLast) {
  auto d = szene(3);
  d->pixelkarte(1, 2) = 9;
  EXPECT_EQ(pixelzaehlen(*d, 1, 2, {}), (Tklassenzaehler{0, 0, 0, 1}));
  EXPECT_EQ(pixelzaehlen(*d, 2, 1, {}), (Tklassenzaehler{0, 1, 0, 0}));

  d->patches[0].typ = 9;
  d->patches[100000].typ = 2;
  d->pixelkarte(0, 0) = 0;
  d->pixelkarte(500, 300) = 100000;
  EXPECT_EQ(pixelzaehlen(*d, 0, 0, {}), (Tklassenzaehler{0, 0, 0, 1}));
  EXPECT_EQ(pixelzaehlen(*d, 500, 300, {}), (Tklassenzaehler{1, 0, 0, 0}));
}

TEST(Pixelzaehlen, RejectsCellsOutsideTheMapAndPatchNumbersOutsideTheTable) {
  auto d = szene(3);
  for (const Zelle z : {Zelle{-1, 0}, Zelle{501, 0}, Zelle{0, -1}, Zelle{0, 301}, Zelle{-1, 301}}) {
    EXPECT_EQ(fehlerText([&] { pixelzaehlen(*d, z[0], z[1], {}); }), kBereichsfehler) << z[0] << "," << z[1];
  }
  d->pixelkarte(3, 3) = -1;
  d->pixelkarte(4, 4) = 100001;
  EXPECT_EQ(fehlerText([&] { pixelzaehlen(*d, 3, 3, {}); }), kBereichsfehler);
  EXPECT_EQ(fehlerText([&] { pixelzaehlen(*d, 4, 4, {}); }), kBereichsfehler);
  d->patches.clear();  // table not loaded
  EXPECT_EQ(fehlerText([&] { pixelzaehlen(*d, 5, 5, {}); }), kBereichsfehler);
}

// ---- the band between two centres

std::vector<Zelle> bandzellen(Zelle a, Zelle b) {
  const std::int32_t w = band::halbbreite(band::entfernung(a[0], a[1], b[0], b[1]));
  std::vector<Zelle> zellen;
  band::laufen(a[0], a[1], b[0], b[1], w, [&](std::int32_t x, std::int32_t y) { zellen.push_back({x, y}); });
  return zellen;
}

TEST(Band, HalfWidthIsASixthOfTheDistanceRoundedToEvenAtMostFive) {
  const struct {
    double d;
    std::int32_t w;
  } faelle[] = {{1.0, 0},   {3.0, 0},  {std::sqrt(10.0), 1}, {8.99, 1}, {9.0, 2},  {15.0, 2},  {15.01, 3},
                {20.99, 3}, {21.0, 4}, {27.0, 4},            {27.01, 5}, {33.0, 5}, {583.1, 5}};
  for (const auto& f : faelle) EXPECT_EQ(band::halbbreite(f.d), f.w) << f.d;
}

TEST(Band, CentreLineRoundsExactHalvesToEven) {
  const struct {
    std::int32_t zaehler, nenner, erwartet;
  } faelle[] = {{1, 2, 0},  {3, 2, 2},   {5, 2, 2},  {-1, 2, 0}, {-3, 2, -2}, {7, 3, 2},
                {-7, 3, -2}, {5, 3, 2},  {-5, 3, -2}, {0, 7, 0},  {20, 4, 5},  {-20, 4, -5}};
  for (const auto& f : faelle) {
    EXPECT_EQ(band::rundeBruch(f.zaehler, f.nenner), f.erwartet) << f.zaehler << "/" << f.nenner;
  }
}

TEST(Band, WalksTheCellsOfTheWorkedExamplesInOrder) {
  const struct {
    Zelle a, b;
    std::vector<Zelle> zellen;
  } faelle[] = {
      // Three cells apart on one row: w = 0, the four cells of the row.
      {{20, 7}, {23, 7}, {{20, 7}, {21, 7}, {22, 7}, {23, 7}}},
      // d = sqrt 5, w = 0: the middle cell's half is added to 3 before rounding.
      {{10, 3}, {12, 4}, {{10, 3}, {11, 4}, {12, 4}}},
      // One column, d = 4, w = 1: walks along y, three cells across each inner step.
      {{5, 5},
       {5, 9},
       {{5, 5}, {4, 6}, {5, 6}, {6, 6}, {4, 7}, {5, 7}, {6, 7}, {4, 8}, {5, 8}, {6, 8}, {5, 9}}},
      // A diagonal walks along x.
      {{5, 5},
       {9, 9},
       {{5, 5}, {6, 5}, {6, 6}, {6, 7}, {7, 6}, {7, 7}, {7, 8}, {8, 7}, {8, 8}, {8, 9}, {9, 9}}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(bandzellen(f.a, f.b), f.zellen) << f.a[0] << "," << f.a[1];
    // The reverse pair starts at the same centre and walks the same cells.
    EXPECT_EQ(bandzellen(f.b, f.a), f.zellen) << f.a[0] << "," << f.a[1];
  }
}

TEST(Band, WideStepsAddTheStartAfterRoundingAndTakeCellsAlongTheMinorAxis) {
  // d = sqrt 401, w = 3; at x = 110 q = 0.5, so the centre line is Round(0.5) + 51 = 51.
  std::vector<std::int32_t> beiX110;
  for (const Zelle z : bandzellen({100, 51}, {120, 52})) {
    if (z[0] == 110) beiX110.push_back(z[1]);
  }
  EXPECT_EQ(beiX110, (std::vector<std::int32_t>{48, 49, 50, 51, 52, 53, 54}));
}

TEST(Band, LeavesOutCellsBeyondTheMapEdge) {
  // Along the top row with w = 5: every step keeps only its rows 0..w'.
  const std::vector<Zelle> zellen = bandzellen({0, 0}, {30, 0});
  EXPECT_EQ(zellen.size(), 156u);
  for (const Zelle z : zellen) EXPECT_TRUE(band::inKarte(z[0], z[1])) << z[0] << "," << z[1];
  // Along the right edge, walking along y.
  for (const Zelle z : bandzellen({500, 100}, {498, 160})) {
    EXPECT_TRUE(band::inKarte(z[0], z[1])) << z[0] << "," << z[1];
  }
}

// ---- transmission along the band

TEST(Band, TransmissionRoundsWhereTheRoutineStores) {
  // Expected Doubles from exact rational arithmetic: each share, path length and
  // partial exponent rounded to Double in class order 1..4 from extended
  // values, e to that exponent in extended precision rounded to Double. A share,
  // path length or exponent kept in extended precision, a class order reversed,
  // a product rounded straight to Double or a Single resistance each gives
  // another Double for these counts.
  const struct {
    double entfernung;
    Tklassenzaehler zaehler;
    double t;
  } faelle[] = {
      {0x1.6137d2f95a48fp+8, {37, 34, 8, 23}, 0x1.9848ebf17747bp-9},  // d = sqrt 124763
      {0x1.34765a4cbac4ep+8, {4, 46, 37, 11}, 0x1.594b585386667p-8},  // d = sqrt 95149
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(bits(band::transmissionAusZaehler(f.entfernung, f.zaehler)), bits(f.t)) << f.entfernung;
  }
}

TEST(Transmissionberechnen, OneClassGivesTheExponentialOfDistanceTimesItsResistance) {
  auto d = szene(3);
  wiesenSetzen(*d, {{20, 20}, {30, 20}});
  // The exponent 10 * 0.01 rounds to the Double just above 0.1, so T is the
  // Double just below the one nearest e^-0.1 (0x1.cf46d99d52b3bp-1).
  EXPECT_EQ(bits(transmissionberechnen(*d, 1, 2)), bits(0x1.cf46d99d52b3ap-1));
  EXPECT_EQ(transmissionberechnen(*d, 1, 1), 0.0);
}

TEST(Transmissionberechnen, NeighboursCountOnlyTheirTwoCentreCells) {
  auto d = szene(13);
  wiesenSetzen(*d, {{40, 40}, {41, 40}});
  d->pixelkarte(40, 40) = 2;
  d->pixelkarte(41, 40) = 9;
  // e^-((1/150 + 0.04) / 2), with the roundings of the routine worked out exactly.
  EXPECT_EQ(bits(transmissionberechnen(*d, 1, 2)), bits(0x1.f4310ee234a52p-1));
}

TEST(Transmissionberechnen, WeighsTheClassSharesOfTheBandCellsOnly) {
  // Everything around the band resists most; the band (5,5)-(5,9) has 11
  // cells: 8 meadow cells, one of class 3 and two of class 4.
  auto d = szene(9);
  wiesenSetzen(*d, {{5, 5}, {5, 9}});
  for (const Zelle z : bandzellen({5, 5}, {5, 9})) d->pixelkarte(z[0], z[1]) = 2;
  d->pixelkarte(5, 7) = 5;
  d->pixelkarte(4, 7) = 9;
  d->pixelkarte(6, 7) = 9;
  // e^(-4 (8/11 / 150 + 1/11 * 0.02 + 2/11 * 0.04)), rounded as the routine stores.
  EXPECT_EQ(bits(transmissionberechnen(*d, 1, 2)), bits(0x1.e43bc0f8c94b3p-1));
  EXPECT_EQ(bits(transmissionberechnen(*d, 2, 1)), bits(0x1.e43bc0f8c94b3p-1));
}

TEST(Transmissionberechnen, TakesSharesOverTheCellsInsideTheMap) {
  // The last row of every column is of class 4: a band along the top row that
  // read beyond row 0 would reach it through the x-major layout.
  auto d = szene(3);
  for (std::int32_t x = 0; x < kKartenBreite; ++x) d->pixelkarte(x, 300) = 9;
  wiesenSetzen(*d, {{0, 0}, {30, 0}});
  EXPECT_EQ(bits(transmissionberechnen(*d, 1, 2)), bits(0x1.7b4c869c37c05p-1));  // e^-0.3
}

TEST(Transmissionberechnen, HoldsTheDistanceAsTheExtendedRootRoundedToDouble) {
  // For 42^2 + 149^2 the Double square root differs from the extended one
  // rounded to Double, and here that reaches the transmission.
  auto d = szene(3);
  wiesenSetzen(*d, {{10, 10}, {52, 159}});
  auto mitAbstand = [](double entfernung) {
    const auto summe = static_cast<double>(0.0L - static_cast<long double>(entfernung) * 0.01L);
    return static_cast<double>(expl(static_cast<long double>(summe)));
  };
  const double richtig = mitAbstand(static_cast<double>(sqrtl(23965.0L)));
  const double falsch = mitAbstand(std::sqrt(23965.0));
  ASSERT_NE(richtig, falsch);
  EXPECT_EQ(bits(transmissionberechnen(*d, 1, 2)), bits(richtig));
}

TEST(Transmissionberechnen, IsTheSameForBothDirectionsBitForBit) {
  auto d = test::region(40, 3);
  // Some meadows on the map's edges and corners.
  d->wiesen[1].x = 0;
  d->wiesen[1].y = 0;
  d->wiesen[2].x = 498;
  d->wiesen[2].y = 300;
  d->wiesen[3].x = 250;
  d->wiesen[3].y = 0;
  for (std::int32_t i = 1; i < d->anzahlwiesen; ++i) {
    for (std::int32_t j = i + 1; j < d->anzahlwiesen; ++j) {
      const double hin = transmissionberechnen(*d, i, j);
      ASSERT_EQ(bits(hin), bits(transmissionberechnen(*d, j, i))) << i << " " << j;
      const double entfernung = band::entfernung(d->wiesen[i].x, d->wiesen[i].y, d->wiesen[j].x, d->wiesen[j].y);
      ASSERT_GT(hin, std::exp(-0.04 * entfernung) * (1 - 1e-15)) << i << " " << j;
      ASSERT_LT(hin, std::exp(-entfernung / 150.0) * (1 + 1e-15)) << i << " " << j;
    }
  }
}

TEST(Transmissionberechnen, ReportsWhatItCannotCompute) {
  const struct {
    const char* fall;
    std::int32_t hintergrund;
    Zelle a, b;
    std::int32_t i, j;
    const char* text;
  } faelle[] = {
      {"one centre for two meadows", 3, {7, 7}, {7, 7}, 1, 2, kUngueltigeOperation},
      {"no cell of the band has a class", 0, {7, 7}, {30, 12}, 1, 2, kUngueltigeOperation},
      {"only types beyond 13 in the band", 14, {7, 7}, {30, 12}, 2, 1, kUngueltigeOperation},
      {"meadow number 0", 3, {7, 7}, {30, 12}, 0, 1, kBereichsfehler},
      {"meadow number beyond the count", 3, {7, 7}, {30, 12}, 1, 3, kBereichsfehler},
      {"centre right of the map", 3, {501, 7}, {30, 12}, 1, 2, kBereichsfehler},
      {"centre above the map", 3, {7, -1}, {30, 12}, 2, 1, kBereichsfehler},
  };
  for (const auto& f : faelle) {
    auto d = szene(f.hintergrund);
    wiesenSetzen(*d, {f.a, f.b});
    EXPECT_EQ(fehlerText([&] { transmissionberechnen(*d, f.i, f.j); }), f.text) << f.fall;
  }
  // A band that meets a patch number outside the table.
  auto d = szene(3);
  wiesenSetzen(*d, {{7, 7}, {30, 7}});
  d->pixelkarte(15, 7) = 200000;
  EXPECT_EQ(fehlerText([&] { transmissionberechnen(*d, 1, 2); }), kBereichsfehler);
}

}  // namespace
}  // namespace talvenir
