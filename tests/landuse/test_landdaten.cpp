// The compiled-in land-use map and patch table: their loading, what every
// data set must satisfy, and the figures of the described region the data
// reproduce.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "landuse/geladen.h"

namespace talvenir {
namespace {

using test::region;

// ---------------------------------------------------------------- loading

TEST(PatchesLaden, SizesTheTableToZeroRecordsAndFillsEveryType) {
  // patchesladen must size the empty table to 100,001 records, one per patch number from 0 through
  // 100000 inclusive.
  Deklarationen d;
  ASSERT_TRUE(d.patches.empty());
  patchesladen(d);
  ASSERT_EQ(d.patches.size(), 100001u);
  int mitTyp = 0;
  // Every record must come back with frei 0 and a type within 0..13; mitTyp counts the records
  // with a nonzero type, which must total 2,361.
  for (const Tpatch& p : d.patches) {
    EXPECT_EQ(p.frei, 0);
    EXPECT_GE(p.typ, 0);
    EXPECT_LE(p.typ, 13);
    mitTyp += p.typ != 0;
  }
  EXPECT_EQ(mitTyp, 2361);
}

TEST(PatchesLaden, FillWritesEveryTypeZerosIncludedAndNoOtherField) {
  // Each record starts with frei 7 and a nonzero type; the loop expects frei still 7 and every
  // type equal to the loaded region's, so patchesfuellen must also write the zero types and must
  // leave frei alone.
  Tpatches vorher(100001, Tpatch{7, 99});
  patchesfuellen(vorher);
  for (std::size_t p = 0; p < vorher.size(); ++p) {
    ASSERT_EQ(vorher[p].frei, 7) << "patch " << p;
    ASSERT_EQ(vorher[p].typ, region().patches[p].typ) << "patch " << p;
  }
}

TEST(PatchesLaden, SecondLoadChangesNothing) {
  Deklarationen d;
  patchesladen(d);
  // A copy of the first load: the second call must neither grow the table nor alter any frei or
  // typ.
  const Tpatches erst = d.patches;
  patchesladen(d);
  ASSERT_EQ(d.patches.size(), 100001u);
  EXPECT_TRUE(std::equal(erst.begin(), erst.end(), d.patches.begin(),
                         [](const Tpatch& a, const Tpatch& b) { return a.frei == b.frei && a.typ == b.typ; }));
}

TEST(PixelLaden, FillOverwritesEveryCellWhateverTheMapHeld) {
  auto d = std::make_unique<Deklarationen>();
  // -1 is no patch number, so any cell that PixelLaden does not write would show up in the
  // comparison.
  d->pixelkarte.zellen.fill(-1);
  PixelLaden(*d);
  EXPECT_EQ(d->pixelkarte.zellen, region().pixelkarte.zellen);
  // A second load into a map that is already filled must give the same cells.
  PixelLaden(*d);
  EXPECT_EQ(d->pixelkarte.zellen, region().pixelkarte.zellen);
}

TEST(PixelLaden, StoresInXMajorOrder) {
  // The corner cells tell the order apart: (0, 300) is element 300, (500, 0) element 150,500.
  const auto& k = region().pixelkarte;
  // These read zellen directly rather than through k(x, y), so they fix the storage order as index
  // = x * 301 + y; the last corner (500, 300) is element 150,800.
  EXPECT_EQ(k.zellen[0], 9545);
  EXPECT_EQ(k.zellen[300], 4);
  EXPECT_EQ(k.zellen[500 * 301], 9533);
  EXPECT_EQ(k.zellen[500 * 301 + 300], 17225);
}

// ------------------------------------------- requirements of any data set

TEST(Landdaten, EveryCellHoldsAPatchOfATypeFrom1To13) {
  const auto& d = region();
  for (int x = 0; x < kKartenBreite; ++x)
    for (int y = 0; y < kKartenHoehe; ++y) {
      // Every cell's patch number must be a valid index into the 100,001-record table, and its
      // type must be 1..13 but not 8; type 0 never appears on the map.
      const std::int32_t p = d.pixelkarte(x, y);
      ASSERT_GE(p, 0) << x << "," << y;
      ASSERT_LE(p, 100000) << x << "," << y;
      // p has just been checked against 0..100000, so this index stays inside the table.
      const std::int32_t t = d.patches[static_cast<std::size_t>(p)].typ;
      ASSERT_GE(t, 1) << x << "," << y;
      ASSERT_LE(t, 13) << x << "," << y;
      ASSERT_NE(t, 8) << x << "," << y;
    }
}

TEST(Landdaten, TypesStayWithin0To13AndTypeEightNowhere) {
  // Across the whole table, type 0 is allowed for numbers that no cell uses, but type 8 occurs
  // nowhere.
  for (const Tpatch& p : region().patches) {
    EXPECT_GE(p.typ, 0);
    EXPECT_LE(p.typ, 13);
    EXPECT_NE(p.typ, 8);
  }
}

TEST(Landdaten, TellingRowsOfThePatchTableKeepTheirTypes) {
  struct Zeile {
    int patch, typ;
  };
  // Rows chosen at both ends of the table (0 and 100000) and at the lowest and highest number of
  // several types, matching the columns of the next test.
  const Zeile zeilen[] = {{0, 13},    {1, 0},     {2, 0},     {3, 0},      {4, 10},    {5, 0},     {7503, 0},
                          {7504, 11}, {8822, 1},  {8914, 7},  {9063, 11},  {9070, 4},  {9195, 2},  {9372, 3},
                          {9505, 9},  {9605, 12}, {10543, 5}, {10587, 6},  {15486, 2}, {17280, 2}, {17283, 3},
                          {17284, 0}, {99999, 0}, {100000, 13}};
  for (const auto& z : zeilen)
    EXPECT_EQ(region().patches[static_cast<std::size_t>(z.patch)].typ, z.typ) << "patch " << z.patch;
}

// ------------------------------------------- the described region's figures

TEST(Region, PatchesAndCellsPerType) {
  // For each type: how many patch numbers carry it, how many of those occur on the map, their
  // total cells, and the lowest and highest such number, with -1 when the type has none.
  struct Zeile {
    int typ, nummern, inKarte, zellen, tiefste, hoechste;
  };
  const Zeile zeilen[] = {
      {0, 97640, 0, 0, 1, 99999},         {1, 121, 121, 11693, 8822, 17262},  {2, 371, 347, 19861, 9195, 17280},
      {3, 396, 396, 49588, 9372, 17283},  {4, 174, 174, 9299, 9070, 17268},   {5, 15, 15, 167, 10543, 16772},
      {6, 18, 18, 355, 10587, 15130},     {7, 260, 260, 2057, 8914, 17261},   {8, 0, 0, 0, -1, -1},
      {9, 706, 706, 20706, 9505, 16314},  {10, 93, 93, 20272, 4, 17000},      {11, 122, 122, 10428, 7504, 17241},
      {12, 83, 83, 856, 9605, 17281},     {13, 2, 2, 5519, 0, 100000}};
  const auto& d = region();
  const auto zellen = test::zellenJePatch(d.pixelkarte);
  for (const auto& z : zeilen) {
    // tiefste and hoechste stay at -1 when no number carries the type, as the row for type 8
    // expects.
    int nummern = 0, inKarte = 0, anzahlZellen = 0, tiefste = -1, hoechste = -1;
    for (int p = 0; p <= 100000; ++p) {
      if (d.patches[static_cast<std::size_t>(p)].typ != z.typ) continue;
      ++nummern;
      // Patch number 0 and 100000 are patches; type 0's range is 1..99999.
      if (!(z.typ == 0 && (p == 0 || p == 100000))) {
        if (tiefste < 0) tiefste = p;
        hoechste = p;
      }
      // zellenJePatch only holds numbers that occur on the map, so a failed lookup means the
      // number has no cell.
      const auto it = zellen.find(p);
      if (it != zellen.end()) {
        ++inKarte;
        anzahlZellen += it->second;
      }
    }
    EXPECT_EQ(nummern, z.nummern) << "type " << z.typ;
    EXPECT_EQ(inKarte, z.inKarte) << "type " << z.typ;
    EXPECT_EQ(anzahlZellen, z.zellen) << "type " << z.typ;
    EXPECT_EQ(tiefste, z.tiefste) << "type " << z.typ;
    EXPECT_EQ(hoechste, z.hoechste) << "type " << z.typ;
  }
  // The inKarte column sums to 2,337, so no number of type 0 occurs on the map. The cells column
  // sums to 150,801 = 501 × 301, which is the whole map.
  EXPECT_EQ(zellen.size(), 2337u);
}

TEST(Region, PatchesZeroFourAndHundredThousand) {
  struct Zeile {
    int patch, zellen, stuecke, groesstes, x0, x1, y0, y1;
  };
  // For each patch: total cells, number of 8-connected pieces, size of the largest piece, and the
  // bounding box over all of its pieces.
  const Zeile zeilen[] = {{0, 580, 27, 240, 14, 479, 0, 272},
                          {4, 19359, 17, 15868, 0, 500, 0, 300},
                          {100000, 4939, 24, 3202, 25, 142, 206, 277}};
  // The pieces of the whole map are computed once and then summed per patch; patch 4's box 0..500
  // by 0..300 spans the full map.
  const auto stuecke = test::stueckeVon(region().pixelkarte);
  for (const auto& z : zeilen) {
    int zellen = 0, anzahl = 0, groesstes = 0, x0 = 500, x1 = 0, y0 = 300, y1 = 0;
    for (const auto& s : stuecke) {
      if (s.patch != z.patch) continue;
      zellen += s.zellen;
      ++anzahl;
      groesstes = std::max(groesstes, s.zellen);
      x0 = std::min(x0, s.x0);
      x1 = std::max(x1, s.x1);
      y0 = std::min(y0, s.y0);
      y1 = std::max(y1, s.y1);
    }
    EXPECT_EQ(zellen, z.zellen) << "patch " << z.patch;
    EXPECT_EQ(anzahl, z.stuecke) << "patch " << z.patch;
    EXPECT_EQ(groesstes, z.groesstes) << "patch " << z.patch;
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({z.x0, z.x1, z.y0, z.y1})) << "patch " << z.patch;
  }
}

TEST(Region, RoadPatchReachesEveryRowAndColumn) {
  const auto& k = region().pixelkarte;
  // Each of the 301 rows and each of the 501 columns must hold at least one cell of patch 4; the
  // inner loops stop at the first hit.
  for (int y = 0; y < kKartenHoehe; ++y) {
    bool da = false;
    for (int x = 0; x < kKartenBreite && !da; ++x) da = k(x, y) == 4;
    EXPECT_TRUE(da) << "row " << y;
  }
  for (int x = 0; x < kKartenBreite; ++x) {
    bool da = false;
    for (int y = 0; y < kKartenHoehe && !da; ++y) da = k(x, y) == 4;
    EXPECT_TRUE(da) << "column " << x;
  }
}

TEST(Region, TypedNumbersWithoutCellsAreExactlyTheTwentyFourMeadowNumbers) {
  const auto& d = region();
  const auto zellen = test::zellenJePatch(d.pixelkarte);
  std::vector<int> ohneZelle;
  for (int p = 0; p <= 100000; ++p)
    if (d.patches[static_cast<std::size_t>(p)].typ != 0 && !zellen.count(p)) ohneZelle.push_back(p);
  EXPECT_EQ(ohneZelle, (std::vector<int>{15486, 15533, 15577, 15626, 15651, 15653, 15754, 15826, 15827, 15853, 15993,
                                         16241, 16362, 16453, 16594, 16665, 16679, 16696, 16709, 16710, 16733, 16745,
                                         16812, 16834}));
  for (int p : ohneZelle) EXPECT_EQ(d.patches[static_cast<std::size_t>(p)].typ, 2) << "patch " << p;
}

TEST(Region, TellingCellsOfTheEdgeColumns) {
  // A run of consecutive cells going down column x from row y0, with the expected patch number and
  // type of each cell.
  struct Spalte {
    int x, y0;
    std::vector<int> patches, typen;
  };
  const Spalte spalten[] = {
      {0, 0, {9545, 9599, 9631, 9631, 9631, 9632, 8415, 8415, 8415, 8415, 8415, 9862, 9862, 9862, 8415, 9951, 9951, 9951},
       {4, 10, 4, 4, 4, 9, 11, 11, 11, 11, 11, 9, 9, 9, 11, 9, 9, 9}},
      {0, 290, {17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 4}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 10}},
      {500, 0, {9533, 9533, 9533, 4, 4, 4, 4, 4, 4, 4, 4}, {3, 3, 3, 10, 10, 10, 10, 10, 10, 10, 10}},
      {500, 290, {17075, 17075, 17075, 17075, 17075, 17075, 4, 17225, 17225, 17225, 17225}, {3, 3, 3, 3, 3, 3, 10, 3, 3, 3, 3}}};
  const auto& d = region();
  for (const auto& s : spalten) {
    std::vector<int> patches, typen;
    for (std::size_t i = 0; i < s.patches.size(); ++i) {
      patches.push_back(d.pixelkarte(s.x, s.y0 + static_cast<int>(i)));
      typen.push_back(d.typ(s.x, s.y0 + static_cast<int>(i)));
    }
    EXPECT_EQ(patches, s.patches) << "x " << s.x << " from y " << s.y0;
    EXPECT_EQ(typen, s.typen) << "x " << s.x << " from y " << s.y0;
  }
  // These two single cells lie inside the runs above and are read again by direct lookup.
  EXPECT_EQ(d.pixelkarte(0, 1), 9599);
  EXPECT_EQ(d.pixelkarte(500, 296), 4);
}

TEST(Region, NoTwoPatchesOfOneTypeTouchNotEvenAtACorner) {
  const auto& d = region();
  for (int x = 0; x < kKartenBreite; ++x)
    for (int y = 0; y < kKartenHoehe; ++y) {
      const std::int32_t p = d.pixelkarte(x, y);
      // Right, down-right, down and down-left cover every pair once.
      const int dx[4] = {1, 1, 0, -1}, dy[4] = {0, 1, 1, 1};
      for (int r = 0; r < 4; ++r) {
        const int nx = x + dx[r], ny = y + dy[r];
        // dy is never negative, so ny cannot drop below 0 and only three bounds need checking.
        if (nx < 0 || nx >= kKartenBreite || ny >= kKartenHoehe) continue;
        const std::int32_t q = d.pixelkarte(nx, ny);
        // A patch may touch itself. Patches 0 and 100000 are both type 13 and are allowed to meet
        // each other, so that pair is skipped.
        if (p == q || ((p == 0 || p == 100000) && (q == 0 || q == 100000))) continue;
        ASSERT_NE(d.typ(x, y), d.typ(nx, ny)) << "patches " << p << " and " << q << " at " << x << "," << y;
      }
    }
}

TEST(Region, PatchSizesWithinTheNumberedRange) {
  const auto zellen = test::zellenJePatch(region().pixelkarte);
  std::vector<int> groessen;
  int groesstes = -1;
  for (const auto& [p, n] : zellen) {
    // Only the numbered range counts; 2,334 sizes plus patches 0, 4 and 100000 make the 2,337
    // numbers on the map, and 125,923 + 580 + 19,359 + 4,939 = 150,801 cells.
    if (p < 7504 || p > 17283) continue;
    groessen.push_back(n);
    // groesstes is always a key seen earlier, so at() finds it. The map iterates in ascending
    // order and the comparison is strict, so a tie keeps the lower number.
    if (groesstes < 0 || n > zellen.at(groesstes)) groesstes = p;
  }
  std::sort(groessen.begin(), groessen.end());
  ASSERT_EQ(groessen.size(), 2334u);
  EXPECT_EQ(std::accumulate(groessen.begin(), groessen.end(), 0), 125923);
  EXPECT_EQ(groessen.front(), 1);
  EXPECT_EQ(groessen.back(), 6189);
  EXPECT_EQ(groesstes, 9063);
  EXPECT_EQ(region().patches[9063].typ, 11);
  // The median of the 2,334 sizes: both middle values.
  EXPECT_EQ(groessen[1166], 15);
  EXPECT_EQ(groessen[1167], 15);
}

TEST(Region, NinePatchesOfSeveralPiecesTheSmallerOnesOnTheLeftOrTopEdge) {
  std::map<std::int32_t, std::vector<test::Stueck>> jePatch;
  for (const auto& s : test::stueckeVon(region().pixelkarte)) jePatch[s.patch].push_back(s);
  std::vector<int> mehrere;
  for (const auto& [p, st] : jePatch) {
    if (st.size() < 2) continue;
    mehrere.push_back(p);
    // Patches 0, 4 and 100000 are expected to have several pieces anywhere; for every other patch,
    // each piece's bounding box must reach x = 0 or y = 0.
    if (p == 0 || p == 4 || p == 100000) continue;
    for (const auto& s : st) EXPECT_TRUE(s.x0 == 0 || s.y0 == 0) << "patch " << p;
  }
  EXPECT_EQ(mehrere, (std::vector<int>{0, 4, 8847, 9063, 9070, 9284, 9370, 11761, 100000}));
}

TEST(Region, NumbersFollowTheScanOfTheFirstCells) {
  const auto& d = region();
  const auto erste = test::ersteZellen(d.pixelkarte);
  // The top-row patches hold exactly the typed numbers 7504..9583.
  std::set<int> oben, obenNummern;
  for (int x = 0; x < kKartenBreite; ++x) {
    const int p = d.pixelkarte(x, 0);
    // The range test leaves out patches 0, 4 and 100000 that also lie in the top row.
    if (p >= 7504 && p <= 17283) oben.insert(p);
  }
  for (int p = 7504; p <= 9583; ++p)
    if (d.patches[static_cast<std::size_t>(p)].typ != 0) obenNummern.insert(p);
  EXPECT_EQ(oben.size(), 55u);
  EXPECT_EQ(oben, obenNummern);
  // From 9599 on: ascending numbers never go back in the scan, and numbers of
  // one row form one block with 5 to 35 unused numbers between blocks
  // (17 in the median); a block for every row but 253.
  int vorher = -1, vorherZeile = 0, bloecke = 0;
  std::vector<int> luecken;
  std::set<int> zeilen;
  for (int p = 9599; p <= 17283; ++p) {
    const auto it = erste.find(p);
    if (it == erste.end()) continue;
    // The first-cell index is y * 501 + x, so dividing by the width gives the row.
    const int zeile = it->second / kKartenBreite;
    // Among numbers that occur on the map, a higher number must have a strictly later first cell
    // in the row scan.
    EXPECT_GT(it->second, vorher < 0 ? -1 : erste.at(vorher)) << "patch " << p;
    // A block is counted at each change of row; since the count equals the number of distinct
    // rows, no row's numbers are split into separate runs. vorherZeile starts at 0, so a first
    // number in row 0 would not open a block.
    if (zeile != vorherZeile) {
      ++bloecke;
      if (vorher >= 0) {
        // Unused numbers between the blocks; the 24 meadow numbers without cells lie inside blocks.
        int luecke = 0;
        // Only type-0 numbers count as a gap, so typed numbers without cells inside the range add
        // nothing.
        for (int q = vorher + 1; q < p; ++q) luecke += d.patches[static_cast<std::size_t>(q)].typ == 0;
        luecken.push_back(luecke);
      }
    }
    zeilen.insert(zeile);
    vorher = p;
    vorherZeile = zeile;
  }
  EXPECT_EQ(bloecke, 299);
  EXPECT_EQ(zeilen.size(), 299u);
  EXPECT_EQ(zeilen.count(253), 0u);
  std::sort(luecken.begin(), luecken.end());
  // 299 blocks leave 298 gaps between them; elements 148 and 149 are the middle pair of the sorted
  // list.
  ASSERT_EQ(luecken.size(), 298u);
  EXPECT_EQ(luecken.front(), 5);
  EXPECT_EQ(luecken.back(), 35);
  EXPECT_EQ(luecken[148], 17);
  EXPECT_EQ(luecken[149], 17);
}

}  // namespace
}  // namespace talvenir
