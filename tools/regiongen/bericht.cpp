/*
 * Checks a generated dataset against fixed figures of the region and prints the outcome.
 * berichtErstellen reads the patch number of every cell, the type of every patch number from 0 to
 * 100000, and the meadow records, where slot 0 is unused. From these it derives counts, extents,
 * sample cells, meadow figures, economic results and the structure of the numbering, and turns
 * each into a row holding a target text, a reached text and whether the two are equal.
 * berichtDrucken prints the rows under their group names and returns how many did not match.
 */
#include "bericht.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "groessen.h"
#include "nummern.h"
#include "oekonomie.h"

namespace regiongen {
namespace {

std::string zahl(long long v) { return std::to_string(v); }

// Joins the numbers with single spaces, so two lists compare equal only when they agree digit for
// digit; an empty list gives an empty string.
std::string liste(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
  return s;
}

}  // namespace

std::vector<Berichtszeile> berichtErstellen(const Datensaetze& d) {
  std::vector<Berichtszeile> z;
  auto zeile = [&](const std::string& gruppe, const std::string& name, const std::string& ziel, const std::string& erreicht) {
    // A row counts as reached only when both texts are identical, so both sides must be formatted
    // the same way, for example with the same decimals.
    z.push_back({gruppe, name, ziel, erreicht, ziel == erreicht});
  };
  auto zahlZeile = [&](const std::string& gruppe, const std::string& name, long long ziel, long long erreicht) {
    zeile(gruppe, name, zahl(ziel), zahl(erreicht));
  };
  const auto& pix = d.pixel;
  const auto& typ = d.typ;
  const auto& wiesen = d.wiesen;
  auto pixelAn = [&](int x, int y) { return pix[static_cast<size_t>(zelle(x, y))]; };

  // --- Patches and cells per type.
  std::array<int, kTypen> nummernJeTyp{}, inKarteJeTyp{}, zellenJeTyp{};
  // A value of -1 means no number of that type has been seen; type 8 expects -1 for both because
  // its target count is 0.
  std::array<int, kTypen> tiefste, hoechste;
  tiefste.fill(-1);
  hoechste.fill(-1);
  std::map<int, int> zellenJePatch;
  // The keys of this map are exactly the patch numbers present in the map, in increasing order,
  // each paired with its cell count.
  for (int c = 0; c < N; ++c) ++zellenJePatch[pix[static_cast<size_t>(c)]];
  for (int n = 0; n <= 100000; ++n) {
    const int t = typ[static_cast<size_t>(n)];
    // Type values outside 0 to kTypen-1 count as no type at all.
    if (t < 0 || t >= kTypen) continue;
    ++nummernJeTyp[static_cast<size_t>(t)];
    // When 0 or 100000 has type 0, it still counts toward the total but never becomes the lowest
    // or highest number of type 0.
    if (t == 0 && (n == 0 || n == 100000)) continue;
    if (tiefste[static_cast<size_t>(t)] < 0) tiefste[static_cast<size_t>(t)] = n;
    hoechste[static_cast<size_t>(t)] = n;
  }
  // Each patch number present in the map counts once toward its type, together with all of its
  // cells.
  for (const auto& [p, n] : zellenJePatch) {
    ++inKarteJeTyp[static_cast<size_t>(typ[static_cast<size_t>(p)])];
    zellenJeTyp[static_cast<size_t>(typ[static_cast<size_t>(p)])] += n;
  }
  const std::array<int, kTypen> zielNummern{97640, 121, 371, 396, 174, 15, 18, 260, 0, 706, 93, 122, 83, 2};
  const std::array<int, kTypen> zielTief{1, 8822, 9195, 9372, 9070, 10543, 10587, 8914, -1, 9505, 4, 7504, 9605, 0};
  const std::array<int, kTypen> zielHoch{99999, 17262, 17280, 17283, 17268, 16772, 15130, 17261, -1, 16314, 17000, 17241, 17281, 100000};
  for (int t = 0; t < kTypen; ++t) {
    const std::string g = "type " + zahl(t);
    zahlZeile("per type", g + ": patch numbers", zielNummern[static_cast<size_t>(t)], nummernJeTyp[static_cast<size_t>(t)]);
    zahlZeile("per type", g + ": patches in the map", kZielPatches[static_cast<size_t>(t)], inKarteJeTyp[static_cast<size_t>(t)]);
    zahlZeile("per type", g + ": cells", kZielZellen[static_cast<size_t>(t)], zellenJeTyp[static_cast<size_t>(t)]);
    zahlZeile("per type", g + ": lowest number", zielTief[static_cast<size_t>(t)], tiefste[static_cast<size_t>(t)]);
    zahlZeile("per type", g + ": highest number", zielHoch[static_cast<size_t>(t)], hoechste[static_cast<size_t>(t)]);
  }
  zahlZeile("per type", "distinct patch numbers in the map", 2337, static_cast<long long>(zellenJePatch.size()));

  // --- The telling rows of the patch table.
  const std::vector<std::pair<int, int>> tabellenZeilen{{0, 13},    {1, 0},     {4, 10},    {7504, 11}, {8822, 1},  {8914, 7},
                                                        {9063, 11}, {9070, 4},  {9195, 2},  {9372, 3},  {9505, 9},  {9605, 12},
                                                        {10543, 5}, {10587, 6}, {15486, 2}, {17280, 2}, {17283, 3}, {100000, 13},
                                                        {7503, 0},  {17284, 0}, {99999, 0}};
  // Each pair gives a number and the type it must have; the last three pairs expect type 0 just
  // outside the occupied ranges.
  for (auto [n, t] : tabellenZeilen) zahlZeile("telling rows", "type of patch " + zahl(n), t, typ[static_cast<size_t>(n)]);

  // --- Patches 0, 4 and 100000: cells, pieces, extents.
  {
    struct Gross {
      int nummer, zellen, stuecke, groesstes, x0, x1, y0, y1;
    };
    const Gross ziele[] = {{0, 580, 27, 240, 14, 479, 0, 272}, {4, 19359, 17, 15868, 0, 500, 0, 300},
                           {100000, 4939, 24, 3202, 25, 142, 206, 277}};
    for (const auto& g : ziele) {
      // The flag is 1 for every cell of the patch under test; the extent found here is the
      // bounding box over all of its pieces.
      std::vector<std::uint8_t> in(N, 0);
      int x0 = W, x1 = -1, y0 = H, y1 = -1, zellen = 0;
      for (int c = 0; c < N; ++c)
        if (pix[static_cast<size_t>(c)] == g.nummer) {
          in[c] = 1;
          ++zellen;
          x0 = std::min(x0, xVon(c));
          x1 = std::max(x1, xVon(c));
          y0 = std::min(y0, yVon(c));
          y1 = std::max(y1, yVon(c));
        }
      // pieces through edges or corners
      std::vector<int> id(N, -1), groessen;
      // The flood fill counts 8-connected pieces of the patch; every cell it reaches takes the
      // index of the piece started at s, and groessen.back() grows by one per cell.
      for (int s = 0; s < N; ++s) {
        if (!in[s] || id[s] >= 0) continue;
        groessen.push_back(0);
        std::vector<int> st{s};
        id[s] = static_cast<int>(groessen.size()) - 1;
        while (!st.empty()) {
          const int c = st.back();
          st.pop_back();
          ++groessen.back();
          for (int r = 0; r < 8; ++r) {
            const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
            if (drin(nx, ny) && in[zelle(nx, ny)] && id[zelle(nx, ny)] < 0) {
              id[zelle(nx, ny)] = id[s];
              st.push_back(zelle(nx, ny));
            }
          }
        }
      }
      const std::string p = "patch " + zahl(g.nummer);
      zahlZeile("patches 0, 4, 100000", p + ": type", g.nummer == 4 ? 10 : 13, typ[static_cast<size_t>(g.nummer)]);
      zahlZeile("patches 0, 4, 100000", p + ": cells", g.zellen, zellen);
      zahlZeile("patches 0, 4, 100000", p + ": pieces", g.stuecke, static_cast<long long>(groessen.size()));
      zahlZeile("patches 0, 4, 100000", p + ": largest piece", g.groesstes, *std::max_element(groessen.begin(), groessen.end()));
      zeile("patches 0, 4, 100000", p + ": extent", "x " + zahl(g.x0) + ".." + zahl(g.x1) + " y " + zahl(g.y0) + ".." + zahl(g.y1),
            "x " + zahl(x0) + ".." + zahl(x1) + " y " + zahl(y0) + ".." + zahl(y1));
      // Only patch 4 is also checked for having at least one cell in every row and in every column
      // of the map.
      if (g.nummer == 4) {
        bool alleZeilen = true, alleSpalten = true;
        for (int y = 0; y < H; ++y) {
          bool da = false;
          for (int x = 0; x < W && !da; ++x) da = pixelAn(x, y) == 4;
          alleZeilen &= da;
        }
        for (int x = 0; x < W; ++x) {
          bool da = false;
          for (int y = 0; y < H && !da; ++y) da = pixelAn(x, y) == 4;
          alleSpalten &= da;
        }
        zeile("patches 0, 4, 100000", "patch 4 reaches every row and column", "yes", alleZeilen && alleSpalten ? "yes" : "no");
      }
    }
  }

  // --- Type-2 numbers held by no cell.
  {
    std::vector<int> fehlend;
    // Meadow-type numbers without cells must match phantomNummern() exactly, in increasing order.
    for (int n = 0; n <= 100000; ++n)
      if (typ[static_cast<size_t>(n)] == kWiese && !zellenJePatch.count(n)) fehlend.push_back(n);
    zeile("absent meadow numbers", "type-2 numbers in no cell", liste(phantomNummern()), liste(fehlend));
    std::vector<int> ohneZelle;
    for (int n = 0; n <= 100000; ++n)
      if (typ[static_cast<size_t>(n)] != 0 && typ[static_cast<size_t>(n)] != kWiese && !zellenJePatch.count(n)) ohneZelle.push_back(n);
    zahlZeile("absent meadow numbers", "other typed numbers in no cell", 0, static_cast<long long>(ohneZelle.size()));
  }

  // --- Telling cells.
  {
    // Returns the patch numbers of column x from y0 to y1 inclusive, top to bottom.
    auto spalte = [&](int x, int y0, int y1) {
      std::vector<int> v;
      for (int y = y0; y <= y1; ++y) v.push_back(pixelAn(x, y));
      return v;
    };
    auto typen = [&](const std::vector<int>& v) {
      std::vector<int> t;
      for (int p : v) t.push_back(typ[static_cast<size_t>(p)]);
      return t;
    };
    const std::vector<int> l0{9545, 9599, 9631, 9631, 9631, 9632, 8415, 8415, 8415, 8415, 8415, 9862, 9862, 9862, 8415, 9951, 9951, 9951};
    const std::vector<int> l1{17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 17070, 4};
    const std::vector<int> r0{9533, 9533, 9533, 4, 4, 4, 4, 4, 4, 4, 4};
    const std::vector<int> r1{17075, 17075, 17075, 17075, 17075, 17075, 4, 17225, 17225, 17225, 17225};
    zeile("telling cells", "x = 0, y = 0..17", liste(l0), liste(spalte(0, 0, 17)));
    zeile("telling cells", "types x = 0, y = 0..17", "4 10 4 4 4 9 11 11 11 11 11 9 9 9 11 9 9 9", liste(typen(spalte(0, 0, 17))));
    zeile("telling cells", "x = 0, y = 290..300", liste(l1), liste(spalte(0, 290, 300)));
    zeile("telling cells", "types x = 0, y = 290..300", "4 4 4 4 4 4 4 4 4 4 10", liste(typen(spalte(0, 290, 300))));
    zeile("telling cells", "x = 500, y = 0..10", liste(r0), liste(spalte(500, 0, 10)));
    zeile("telling cells", "types x = 500, y = 0..10", "3 3 3 10 10 10 10 10 10 10 10", liste(typen(spalte(500, 0, 10))));
    zeile("telling cells", "x = 500, y = 290..300", liste(r1), liste(spalte(500, 290, 300)));
    zeile("telling cells", "types x = 500, y = 290..300", "3 3 3 3 3 3 10 3 3 3 3", liste(typen(spalte(500, 290, 300))));
  }

  // --- Meadows.
  {
    // Slot 0 of wiesen is not a meadow, so n is the number of meadows.
    const int n = static_cast<int>(wiesen.size()) - 1;
    zahlZeile("meadows", "meadows", 347, n);
    struct Erzaehlt {
      int nr, patch, x, y, zellen;
    };
    const Erzaehlt erz[] = {{1, 9195, 363, 4, 29},     {2, 9259, 338, 2, 114},    {3, 9367, 39, 0, 1},
                            {4, 9398, 303, 10, 753},   {5, 9509, 478, 4, 47},     {9, 9669, 484, 3, 8},
                            {66, 11279, 432, 73, 377}, {78, 11453, 8, 67, 2},     {90, 11574, 425, 83, 593},
                            {97, 11716, 50, 78, 4},    {346, 17263, 166, 299, 1}, {347, 17280, 154, 300, 1}};
    for (const auto& e : erz) {
      // Records numbered beyond the meadows present are skipped rather than read.
      if (e.nr > n) continue;
      const auto& w = wiesen[static_cast<size_t>(e.nr)];
      zeile("meadows", "record of meadow " + zahl(e.nr), liste({e.patch, e.x, e.y, e.zellen}), liste({w.patch, w.x, w.y, w.pixelzahl}));
    }
    // Because the comparisons are strict, a tie keeps the earlier meadow as largest or second
    // largest.
    int einzelne = 0, summe = 0, groesste = 0, groessteNr = 0, zweite = 0, zweiteNr = 0;
    std::array<int, 4> klassen{}, klassenZellen{};
    bool steigend = true;
    for (int i = 1; i <= n; ++i) {
      const auto& w = wiesen[static_cast<size_t>(i)];
      einzelne += w.pixelzahl == 1;
      summe += w.pixelzahl;
      ++klassen[static_cast<size_t>(groessenklasse(w.pixelzahl))];
      klassenZellen[static_cast<size_t>(groessenklasse(w.pixelzahl))] += w.pixelzahl;
      // The check fails as soon as any meadow's patch number is not strictly above that of the
      // meadow before it.
      if (i > 1 && w.patch <= wiesen[static_cast<size_t>(i - 1)].patch) steigend = false;
      if (w.pixelzahl > groesste) {
        zweite = groesste;
        zweiteNr = groessteNr;
        groesste = w.pixelzahl;
        groessteNr = i;
      } else if (w.pixelzahl > zweite) {
        zweite = w.pixelzahl;
        zweiteNr = i;
      }
    }
    zahlZeile("meadows", "single-cell meadows", 58, einzelne);
    zahlZeile("meadows", "meadow cells", 19861, summe);
    for (int k = 1; k <= 3; ++k) {
      const std::array<int, 4> za{0, 169, 48, 130}, zz{0, 877, 1346, 17638};
      zahlZeile("meadows", "size class " + zahl(k) + ": meadows", za[static_cast<size_t>(k)], klassen[static_cast<size_t>(k)]);
      zahlZeile("meadows", "size class " + zahl(k) + ": cells", zz[static_cast<size_t>(k)], klassenZellen[static_cast<size_t>(k)]);
    }
    zeile("meadows", "largest meadow (nr, cells)", "4 753", liste({groessteNr, groesste}));
    zeile("meadows", "second largest (nr, cells)", "90 593", liste({zweiteNr, zweite}));
    zeile("meadows", "patch numbers", "9195..17280, increasing",
          zahl(wiesen[1].patch) + ".." + zahl(wiesen[static_cast<size_t>(n)].patch) + (steigend ? ", increasing" : ", NOT increasing"));
    // centres
    std::vector<int> aussen;
    int haelften = 0;
    std::set<std::pair<int, int>> mitten;
    std::map<int, int> wieseVonPatch;
    // Maps each meadow patch number to its meadow; if two meadows share a patch, the later one
    // wins.
    for (int i = 1; i <= n; ++i) wieseVonPatch[wiesen[static_cast<size_t>(i)].patch] = i;
    std::vector<long long> sx(static_cast<size_t>(n + 1), 0), sy(static_cast<size_t>(n + 1), 0);
    for (int c = 0; c < N; ++c) {
      auto it = wieseVonPatch.find(pix[static_cast<size_t>(c)]);
      if (it == wieseVonPatch.end()) continue;
      sx[static_cast<size_t>(it->second)] += xVon(c);
      sy[static_cast<size_t>(it->second)] += yVon(c);
    }
    for (int i = 1; i <= n; ++i) {
      const auto& w = wiesen[static_cast<size_t>(i)];
      const long long m = w.pixelzahl;
      // The mean coordinate sum/m ends in exactly .5 when 2·sum mod 2m equals m; for example, m =
      // 2 and sum = 3 give 6 mod 4 = 2, a mean of 1.5.
      haelften += (2 * sx[static_cast<size_t>(i)]) % (2 * m) == m;
      haelften += (2 * sy[static_cast<size_t>(i)]) % (2 * m) == m;
      // Meadows whose stored centre cell lies on a different patch are compared with the list from
      // mittelpunktAussen().
      if (pixelAn(w.x, w.y) != w.patch) aussen.push_back(i);
      mitten.insert({w.x, w.y});
    }
    zeile("meadows", "centre on another patch", liste(mittelpunktAussen()), liste(aussen));
    // The guard ensures meadows 66 and 90 both exist; 66's centre is expected to lie on 90's
    // patch.
    if (n >= 90) {
      const auto& w66 = wiesen[66];
      zahlZeile("meadows", "centre of meadow 66 lies on patch", wiesen[90].patch, pixelAn(w66.x, w66.y));
    }
    zahlZeile("meadows", "exact halves among centre coordinates", 49, haelften);
    // The target is n, meaning no two meadows share a centre.
    zahlZeile("meadows", "distinct centres", n, static_cast<long long>(mitten.size()));
    {
      int xmax = 0, ymax = 0, xmin = W, ymin = H;
      for (int i = 1; i <= n; ++i) {
        xmin = std::min(xmin, wiesen[static_cast<size_t>(i)].x);
        xmax = std::max(xmax, wiesen[static_cast<size_t>(i)].x);
        ymin = std::min(ymin, wiesen[static_cast<size_t>(i)].y);
        ymax = std::max(ymax, wiesen[static_cast<size_t>(i)].y);
      }
      zeile("meadows", "centres within x 0..498, y 0..300", "yes", xmax <= 498 && ymax <= 300 ? "yes" : "no");
    }
    // Economic figures.
    if (n == kWiesen) {
      std::vector<int> zellen(kWiesen + 1, 0);
      for (int i = 1; i <= n; ++i) zellen[static_cast<size_t>(i)] = wiesen[static_cast<size_t>(i)].pixelzahl;
      const auto kosten = kostenProHa(zellen);
      const Angebot a1 = angebotSuchen(kosten, zellen, 1000.0);
      // The total is printed with two decimals, so it must round to 203.36 to match the target
      // text.
      zeile("economics", "budget 1000: payment, promoted, total", "164 1 203.36",
            liste({a1.zahlung, a1.gefoerdert}) + " " + [&] {
              char b[32];
              std::snprintf(b, sizeof b, "%.2f", a1.gesamt);
              return std::string(b);
            }());
      const Angebot a2 = angebotSuchen(kosten, zellen, 1000000.0);
      zeile("economics", "budget 1000000: payment, cap, promoted", "317 318 344",
            liste({a2.zahlung, static_cast<int>(a2.deckel), a2.gefoerdert}));
      std::vector<int> sweep, ziel(kSweepZahlungen.begin(), kSweepZahlungen.end());
      // The budgets rise as 1000·k² for k from 1 to 20: 1000, 4000, 9000 and so on up to 400000.
      for (int k = 1; k <= 20; ++k) sweep.push_back(angebotSuchen(kosten, zellen, 1000.0 * k * k).zahlung);
      zeile("economics", "payments of the budget sweep", liste(ziel), liste(sweep));
    }
  }

  // --- Structure of the patches.
  {
    // No two patches of one type touching, not even at a corner (0 and 100000 excepted).
    long long beruehrungen = 0;
    for (int c = 0; c < N; ++c) {
      const int x = xVon(c), y = yVon(c);
      const int p = pix[static_cast<size_t>(c)];
      // Looking only in these four directions visits each pair of 8-neighbours once, because the
      // other four directions are covered from the neighbouring cell.
      for (int r = 3; r < 7; ++r) {  // right, down-right, down, down-left
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int q = pixelAn(nx, ny);
        // Cells of 0 and 100000 may touch one another, or themselves, without counting.
        if (q != p && typ[static_cast<size_t>(q)] == typ[static_cast<size_t>(p)] &&
            !((p == 0 || p == 100000) && (q == 0 || q == 100000)))
          ++beruehrungen;
      }
    }
    zahlZeile("structure", "cell pairs of two patches of one type touching", 0, beruehrungen);
    // Sizes of the patches in 7504..17283.
    std::vector<int> groessen;
    int groesstes = -1, groessteZellen = 0;
    for (const auto& [p, zn] : zellenJePatch) {
      if (p < 7504 || p > 17283) continue;
      groessen.push_back(zn);
      if (zn > groessteZellen) {
        groessteZellen = zn;
        groesstes = p;
      }
    }
    std::sort(groessen.begin(), groessen.end());
    const size_t m = groessen.size();
    // With an even count, the two middle sizes are averaged; for sizes 1, 3, 5 and 7 the median is
    // (3 + 5) / 2 = 4.
    const double median = m % 2 ? groessen[m / 2] : (groessen[m / 2 - 1] + groessen[m / 2]) / 2.0;
    zahlZeile("structure", "patches in 7504..17283 in the map", 2334, static_cast<long long>(m));
    zahlZeile("structure", "their cells", 125923, [&] {
      long long s = 0;
      for (int g : groessen) s += g;
      return s;
    }());
    zeile("structure", "median patch size", "15", [&] {
      char b[32];
      // %g prints 15 for 15.0 but 15.5 for a half, so the target text matches only a whole median
      // of 15.
      std::snprintf(b, sizeof b, "%g", median);
      return std::string(b);
    }());
    zeile("structure", "smallest and largest patch", "1 6189", liste({groessen.front(), groessen.back()}));
    zeile("structure", "largest patch (number, type)", "9063 11", liste({groesstes, typ[static_cast<size_t>(groesstes)]}));
    // Patches of more than one piece.
    std::vector<int> mehrteilig;
    {
      // Here id is only a visited flag; every new fill start adds one piece to its patch number,
      // so a patch with pieces in two places counts 2.
      std::vector<int> id(N, -1);
      std::map<int, int> stueckeJePatch;
      for (int s = 0; s < N; ++s) {
        if (id[s] >= 0) continue;
        const int p = pix[static_cast<size_t>(s)];
        ++stueckeJePatch[p];
        std::vector<int> st{s};
        id[s] = 1;
        while (!st.empty()) {
          const int c = st.back();
          st.pop_back();
          for (int r = 0; r < 8; ++r) {
            const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
            if (drin(nx, ny) && id[zelle(nx, ny)] < 0 && pixelAn(nx, ny) == p) {
              id[zelle(nx, ny)] = 1;
              st.push_back(zelle(nx, ny));
            }
          }
        }
      }
      for (const auto& [p, s] : stueckeJePatch)
        if (s > 1) mehrteilig.push_back(p);
    }
    zeile("structure", "patches of more than one piece", "0 4 8847 9063 9070 9284 9370 11761 100000", liste(mehrteilig));
    // Top row.
    std::set<int> oben;
    for (int x = 0; x < W; ++x) {
      const int p = pixelAn(x, 0);
      if (p >= 7504 && p <= 17283) oben.insert(p);
    }
    zahlZeile("numbering", "patches reaching the top row", 55, static_cast<long long>(oben.size()));
    std::vector<int> obenNummern;
    // Numbers in this range with a non-zero type must be exactly the top-row patches; both lists
    // are in increasing order, which makes a plain comparison enough.
    for (int p = 7504; p <= 9583; ++p)
      if (typ[static_cast<size_t>(p)] != 0) obenNummern.push_back(p);
    zeile("numbering", "numbers in 7504..9583 are the top-row patches", "yes",
          std::vector<int>(oben.begin(), oben.end()) == obenNummern ? "yes" : "no");
    std::vector<int> grosseLuecken;
    for (size_t i = 1; i < obenNummern.size(); ++i)
      if (obenNummern[i] - obenNummern[i - 1] - 1 >= 100) grosseLuecken.push_back(obenNummern[i - 1] + 1);
    zeile("numbering", "top-row gaps of 100 or more start at", "7505 8416 8960", liste(grosseLuecken));
    // Blocks from 9599 on.
    std::vector<int> belegt;
    for (int p = 9584; p <= 17283; ++p)
      if (typ[static_cast<size_t>(p)] != 0) belegt.push_back(p);
    std::vector<int> luecken;
    // A block is a run of consecutive occupied numbers; the count starts at 1 and rises by one at
    // each break, and each break records its gap.
    int bloecke = 1;
    for (size_t i = 1; i < belegt.size(); ++i)
      if (belegt[i] != belegt[i - 1] + 1) {
        ++bloecke;
        luecken.push_back(belegt[i] - belegt[i - 1] - 1);
      }
    std::sort(luecken.begin(), luecken.end());
    zahlZeile("numbering", "blocks from 9599 on", 299, bloecke);
    zeile("numbering", "gaps between blocks: min median max", "5 17 35",
          luecken.empty() ? "-" : liste({luecken.front(), luecken[luecken.size() / 2], luecken.back()}));
    std::set<int> startZeilen;
    std::map<int, int> ersteZelle;
    for (int c = 0; c < N; ++c)
      if (!ersteZelle.count(pix[static_cast<size_t>(c)])) ersteZelle[pix[static_cast<size_t>(c)]] = c;
    for (const auto& [p, c] : ersteZelle)
      if (p >= 9599 && p <= 17283) startZeilen.insert(yVon(c));
    std::vector<int> ohneStart;
    // Lists every row from 1 to H-1 in which no patch from 9599 on has its first cell.
    for (int y = 1; y < H; ++y)
      if (!startZeilen.count(y)) ohneStart.push_back(y);
    zeile("numbering", "rows 1..300 in which no patch starts", "253", liste(ohneStart));
    // Patches touching the map's left, right and top edges.
    {
      std::set<int> links, rechts, oben2;
      for (int y = 0; y < H; ++y) {
        links.insert(pixelAn(0, y));
        rechts.insert(pixelAn(W - 1, y));
      }
      for (int x = 0; x < W; ++x) oben2.insert(pixelAn(x, 0));
      int amRand = 0, innen = 0;
      std::vector<int> innenNummern;
      for (const auto& [p, zn] : zellenJePatch) {
        (void)zn;
        if (p < 7504 || p > 17283) continue;
        const bool lr = links.count(p) || rechts.count(p);
        // Only numbers from 9599 on count toward the left or right edge, while the inner count
        // covers the whole range; the bottom edge is not checked.
        if (p >= 9599 && lr) ++amRand;
        if (!lr && !oben2.count(p)) {
          ++innen;
          innenNummern.push_back(p);
        }
      }
      bool geordnet = true;
      // Inner patches must have first cells in strictly increasing scan order as their numbers
      // rise.
      for (size_t i = 1; i < innenNummern.size(); ++i)
        geordnet &= ersteZelle[innenNummern[i]] > ersteZelle[innenNummern[i - 1]];
      zahlZeile("numbering", "patches from 9599 on touching the left or right edge", 89, amRand);
      zahlZeile("numbering", "patches touching neither left, right nor top edge", 2190, innen);
      zeile("numbering", "those in strict scan order of their first cells", "yes", geordnet ? "yes" : "no");
    }
    // Runs of equal type over consecutive numbers in the range.
    int laeufe = 0, einer = 0, laengster = 0;
    // Numbers of type 0 are skipped, and a run ends at the first number of a different type,
    // including 0; for example, types 2 2 0 2 give two runs, one of them of length 1.
    for (int p = 7504; p <= 17283;) {
      if (typ[static_cast<size_t>(p)] == 0) {
        ++p;
        continue;
      }
      int q = p;
      while (q + 1 <= 17283 && typ[static_cast<size_t>(q + 1)] == typ[static_cast<size_t>(p)]) ++q;
      ++laeufe;
      einer += q == p;
      laengster = std::max(laengster, q - p + 1);
      p = q + 1;
    }
    zeile("numbering", "runs of equal type: count, of length 1, longest", "1692 1291 8", liste({laeufe, einer, laengster}));
  }
  return z;
}

// Prints a group heading whenever the group changes from the previous row, marks failed rows with
// "!!", and returns the number of failed rows.
int berichtDrucken(const std::vector<Berichtszeile>& zeilen) {
  int offen = 0;
  std::string gruppe;
  for (const auto& z : zeilen) {
    if (z.gruppe != gruppe) {
      gruppe = z.gruppe;
      std::printf("\n== %s\n", gruppe.c_str());
    }
    std::printf("%s %-48s target: %-30s reached: %s\n", z.gleich ? "  " : "!!", z.name.c_str(), z.ziel.c_str(), z.erreicht.c_str());
    offen += !z.gleich;
  }
  std::printf("\n%d of %zu figures reached\n", static_cast<int>(zeilen.size()) - offen, zeilen.size());
  return offen;
}

}  // namespace regiongen
