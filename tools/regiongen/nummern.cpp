/*
 * Gives every patch of the analysis a number. Patches 0, the roads and the works keep their own
 * numbers; top-row patches get numbers below 9583, some at fixed places by type and the rest
 * spread evenly above their type's lower bound. All remaining patches form one block per row of
 * consecutive numbers in scan order of their first cells, skipping the phantom numbers. A dynamic
 * programme picks the gaps between blocks, each 5 to 35 and costed by its squared distance from
 * 17, so that the first block starts at 9599, the last ends at 17283 and every pinned number
 * lands. One stretch of gaps is then reshaped so that both 5 and 35 occur, and erfolg is set only
 * after every phantom lies inside a block.
 */
#include "nummern.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>

namespace regiongen {
namespace {

constexpr int kErsteBlockNummer = 9599;
constexpr int kLetzteNummer = 17283;
// A gap of g costs (g - 17)², so gap 17 adds 0, gap 5 adds 144 and gap 35 adds 324.
constexpr int kLueckeMin = 5, kLueckeMax = 35, kLueckeMitte = 17;

// Patches carrying these numbers keep them, are left out of the top-row count and join no row
// block.
bool aussenVorNummer(int n) { return n == kPatchNull || n == kPatchStrassen || n == kPatchWerk; }

}  // namespace

const std::vector<int>& phantomNummern() {
  static const std::vector<int> v{15486, 15533, 15577, 15626, 15651, 15653, 15754, 15826, 15827, 15853, 15993, 16241,
                                  16362, 16453, 16594, 16665, 16679, 16696, 16709, 16710, 16733, 16745, 16812, 16834};
  return v;
}

std::vector<int> obereZeilePatches(const Analyse& a) {
  std::vector<int> p;
  for (size_t i = 0; i < a.patches.size(); ++i)
    if (a.patches[i].y0 == 0 && !aussenVorNummer(a.patches[i].nummer)) p.push_back(static_cast<int>(i));
  return p;
}

namespace {

// Numbers of the top-row patches: the fixed ones keep theirs; the others get
// numbers chosen so that every type's lowest number is the region's.
bool obereZeileNummerieren(const Analyse& a, Nummerierung& nr) {
  // Exactly 55 top-row patches are required; any other count fails before a number is handed out.
  const auto oben = obereZeilePatches(a);
  if (oben.size() != 55) {
    nr.fehler = "top row holds " + std::to_string(oben.size()) + " patches, not 55";
    return false;
  }
  // Numbers the region fixes with the type their patch must have (0: any of
  // the types that the lowest numbers allow there).
  struct Platz {
    int nummer;
    std::vector<int> typen;
  };
  // Places are filled in this order, each by the first still unassigned free patch, in top-row
  // order, whose type is listed, so a patch that fits several places goes to the earliest. 8654
  // and 8740 both accept types kGruen and kWeg, for example.
  std::vector<Platz> plaetze{{7504, {kGruen}},          {8654, {kGruen, kWeg}},  {8740, {kGruen, kWeg}},
                             {8822, {kSiedlung}},       {8914, {kGraben}},       {8959, {kSiedlung, kGraben, kWeg, kGruen}},
                             {9372, {kAcker}},          {9505, {kWald}}};
  std::set<int> belegt;
  std::vector<int> frei;
  for (int p : oben) {
    const int n = a.patches[static_cast<size_t>(p)].nummer;
    // A number of zero or more on the patch is pinned: it is kept and reserved so the spread below
    // cannot reuse it.
    if (n >= 0) {
      nr.nummerVon[static_cast<size_t>(p)] = n;
      belegt.insert(n);
    } else {
      frei.push_back(p);
    }
  }
  for (const auto& pl : plaetze) belegt.insert(pl.nummer);
  // 9583 is reserved as well; the available numbers stop below it.
  belegt.insert(9583);
  // Fixed places by type, taken from the free patches.
  std::vector<std::uint8_t> vergeben(a.patches.size(), 0);
  auto nimm = [&](const std::vector<int>& typen) {
    for (int p : frei)
      if (!vergeben[static_cast<size_t>(p)] &&
          std::find(typen.begin(), typen.end(), a.patches[static_cast<size_t>(p)].typ) != typen.end()) {
        vergeben[static_cast<size_t>(p)] = 1;
        return p;
      }
    return -1;
  };
  for (const auto& pl : plaetze) {
    const int p = nimm(pl.typen);
    if (p < 0) {
      nr.fehler = "no top-row patch of the type for number " + std::to_string(pl.nummer);
      return false;
    }
    nr.nummerVon[static_cast<size_t>(p)] = pl.nummer;
  }
  // The rest, with 9583 the highest: lowest allowed number per type.
  auto untergrenze = [](int t) {
    switch (t) {
      case kSiedlung: return 8822;
      case kGraben: return 8914;
      case kFeld: return 9070;
      case kAcker: return 9372;
      case kWald: return 9505;
      case kGruen:
      case kWeg: return 7504;
      default: return 1 << 30;  // no other type may reach the top row
    }
  };
  std::vector<int> rest;
  for (int p : frei)
    if (!vergeben[static_cast<size_t>(p)]) rest.push_back(p);
  // Ascending bounds line up with ascending numbers, so giving the i-th patch the i-th chosen
  // number keeps every patch above its bound; the stable sort keeps top-row order among equal
  // bounds.
  std::stable_sort(rest.begin(), rest.end(), [&](int x, int y) {
    return untergrenze(a.patches[static_cast<size_t>(x)].typ) < untergrenze(a.patches[static_cast<size_t>(y)].typ);
  });
  // Free numbers between 9063 and 9583, spread evenly; the top ones above
  // the bounds of the types that need them.
  std::vector<int> verfuegbar;
  for (int n = 9064; n < 9583; ++n)
    if (!belegt.count(n)) verfuegbar.push_back(n);
  const int m = static_cast<int>(rest.size());
  if (m == 0) return true;
  // The patch with the i-th lowest bound gets the i-th number. First the
  // lowest numbers that meet the bounds, then spread towards an even spacing
  // from the top down without going below them.
  std::vector<int> tiefst(static_cast<size_t>(m));
  {
    // z only moves forward, so each patch takes the first available index above both its bound and
    // the previous patch's index; two patches with bound 9070 get the first two free numbers above
    // 9070.
    size_t z = 0;
    for (int i = 0; i < m; ++i) {
      const int grenze = untergrenze(a.patches[static_cast<size_t>(rest[static_cast<size_t>(i)])].typ);
      while (z < verfuegbar.size() && verfuegbar[z] <= grenze) ++z;
      if (z >= verfuegbar.size()) {
        nr.fehler = "top row: no number for a patch of type " +
                    std::to_string(a.patches[static_cast<size_t>(rest[static_cast<size_t>(i)])].typ);
        return false;
      }
      tiefst[static_cast<size_t>(i)] = static_cast<int>(z++);
    }
  }
  std::vector<int> gewaehlt(static_cast<size_t>(m));
  int obergrenze = static_cast<int>(verfuegbar.size());
  // From the top down, each patch aims at the even share (i+1)·size/(m+1) but stays below the
  // index taken by the patch above it and never falls under its lowest index. With 500 numbers and
  // 4 patches the aims are indices 400, 300, 200 and 100.
  for (int i = m - 1; i >= 0; --i) {
    const int ideal = static_cast<int>((static_cast<long long>(i + 1) * static_cast<long long>(verfuegbar.size())) / (m + 1));
    const int z = std::max(tiefst[static_cast<size_t>(i)], std::min(ideal, obergrenze - 1));
    gewaehlt[static_cast<size_t>(i)] = verfuegbar[static_cast<size_t>(z)];
    obergrenze = z;
  }
  // Raising an index to its lowest allowed one can reach the index above it; such a clash fails
  // here instead of giving two patches one number.
  for (int i = 1; i < m; ++i)
    if (gewaehlt[static_cast<size_t>(i)] <= gewaehlt[static_cast<size_t>(i - 1)]) {
      nr.fehler = "top row: numbers collide";
      return false;
    }
  for (int i = 0; i < m; ++i) nr.nummerVon[static_cast<size_t>(rest[static_cast<size_t>(i)])] = gewaehlt[static_cast<size_t>(i)];
  return true;
}

}  // namespace

Nummerierung nummerieren(const Analyse& a) {
  Nummerierung nr;
  nr.nummerVon.assign(a.patches.size(), -1);
  for (size_t i = 0; i < a.patches.size(); ++i)
    if (aussenVorNummer(a.patches[i].nummer)) nr.nummerVon[i] = a.patches[i].nummer;
  // On failure nr returns with fehler set and erfolg still false.
  if (!obereZeileNummerieren(a, nr)) return nr;

  // The row blocks: patches below the top row in scan order of their first cell.
  std::vector<std::vector<int>> zeilen(H);
  for (size_t i = 0; i < a.patches.size(); ++i) {
    if (nr.nummerVon[i] >= 0) continue;
    zeilen[static_cast<size_t>(yVon(a.patches[i].erste))].push_back(static_cast<int>(i));
  }
  std::vector<int> blockZeilen;
  for (int y = 1; y < H; ++y) {
    auto& z = zeilen[static_cast<size_t>(y)];
    // Within a row, patches follow the index of their first cell, which gives the scan order the
    // block numbers follow.
    std::sort(z.begin(), z.end(), [&](int p, int q) { return a.patches[static_cast<size_t>(p)].erste < a.patches[static_cast<size_t>(q)].erste; });
    if (!z.empty()) blockZeilen.push_back(y);
  }
  std::set<int> phantome(phantomNummern().begin(), phantomNummern().end());
  auto istPhantom = [&](int n) { return phantome.count(n) > 0; };
  // idx maps 9599 to 1 and 17283 to spanne - 1, so every block end reachable from the first block
  // has its own slot.
  const int spanne = kLetzteNummer - kErsteBlockNummer + 2;
  const int bloecke = static_cast<int>(blockZeilen.size());
  // Numbers of one block starting at s: end number, or -1 when a pin fails.
  auto block = [&](int j, int s, std::vector<int>* nummern) {
    const auto& z = zeilen[static_cast<size_t>(blockZeilen[static_cast<size_t>(j)])];
    int n = s;
    for (int p : z) {
      while (istPhantom(n)) ++n;
      const int fest = a.patches[static_cast<size_t>(p)].nummer;
      if (fest >= 0 && fest != n) return -1;
      if (nummern) nummern->push_back(n);
      ++n;
    }
    while (istPhantom(n)) ++n;
    return n - 1;
  };
  // A quarter of the maximum leaves room to add gap costs without overflow.
  const long long kUnendlich = std::numeric_limits<long long>::max() / 4;
  // kosten[j][v]: best cost with block j ending at number v; von: start of block j.
  std::vector<std::vector<long long>> kosten(static_cast<size_t>(bloecke), std::vector<long long>(static_cast<size_t>(spanne), kUnendlich));
  std::vector<std::vector<int>> vorgaenger(static_cast<size_t>(bloecke), std::vector<int>(static_cast<size_t>(spanne), -1));
  auto idx = [&](int v) { return static_cast<size_t>(v - kErsteBlockNummer + 1); };
  {
    const int ende = block(0, kErsteBlockNummer, nullptr);
    if (ende < 0) {
      nr.fehler = "first block does not start at 9599";
      return nr;
    }
    kosten[0][idx(ende)] = 0;
    vorgaenger[0][idx(ende)] = kErsteBlockNummer;
  }
  // From every reachable end v of block j-1, each gap g puts block j's start at v + g + 1; for
  // each end of block j only the cheapest way there is kept, with its start.
  for (int j = 1; j < bloecke; ++j) {
    for (int v = kErsteBlockNummer; v <= kLetzteNummer; ++v) {
      const long long k0 = kosten[static_cast<size_t>(j - 1)][idx(v)];
      if (k0 >= kUnendlich) continue;
      for (int g = kLueckeMin; g <= kLueckeMax; ++g) {
        const int s = v + g + 1;
        if (s > kLetzteNummer) break;
        // No phantom may fall into the gap.
        bool phantomInLuecke = false;
        for (int n = v + 1; n < s && !phantomInLuecke; ++n) phantomInLuecke = istPhantom(n);
        // The gap v+1..s-1 only grows with g, so once it holds a phantom every larger gap does
        // too.
        if (phantomInLuecke) break;  // larger gaps contain it too
        // A phantom start would make block sets its first number later than s, so the gap would
        // not be the one costed.
        if (istPhantom(s)) continue;
        const int ende = block(j, s, nullptr);
        if (ende < 0 || ende > kLetzteNummer) continue;
        const long long k = k0 + (g - kLueckeMitte) * (g - kLueckeMitte);
        if (k < kosten[static_cast<size_t>(j)][idx(ende)]) {
          kosten[static_cast<size_t>(j)][idx(ende)] = k;
          vorgaenger[static_cast<size_t>(j)][idx(ende)] = s;
        }
      }
    }
  }
  // Success needs the last block to end exactly at 17283; otherwise fehler names the last
  // reachable block, the range of its ends and the next row's patches as x/type/number.
  if (kosten[static_cast<size_t>(bloecke - 1)][idx(kLetzteNummer)] >= kUnendlich) {
    // Report the last block that could still be reached.
    int letzter = -1;
    for (int j = 0; j < bloecke; ++j)
      for (int v = kErsteBlockNummer; v <= kLetzteNummer; ++v)
        if (kosten[static_cast<size_t>(j)][idx(v)] < kUnendlich) letzter = j;
    nr.fehler = "row blocks: no numbering meets the fixed numbers; reachable up to row " +
                std::to_string(letzter >= 0 ? blockZeilen[static_cast<size_t>(letzter)] : -1);
    if (letzter >= 0) {
      int lo = -1, hi = -1;
      for (int v = kErsteBlockNummer; v <= kLetzteNummer; ++v)
        if (kosten[static_cast<size_t>(letzter)][idx(v)] < kUnendlich) {
          if (lo < 0) lo = v;
          hi = v;
        }
      nr.fehler += ", ends " + std::to_string(lo) + ".." + std::to_string(hi) + "; next row " +
                   std::to_string(letzter + 1 < bloecke ? blockZeilen[static_cast<size_t>(letzter + 1)] : -1) + ":";
      if (letzter + 1 < bloecke)
        for (int p : zeilen[static_cast<size_t>(blockZeilen[static_cast<size_t>(letzter + 1)])])
          nr.fehler += " " + std::to_string(xVon(a.patches[static_cast<size_t>(p)].erste)) + "/" +
                       std::to_string(a.patches[static_cast<size_t>(p)].typ) + "/" +
                       std::to_string(a.patches[static_cast<size_t>(p)].nummer);
    }
    return nr;
  }
  // Walk back.
  int ende = kLetzteNummer;
  std::vector<int> starts(static_cast<size_t>(bloecke));
  for (int j = bloecke - 1; j >= 0; --j) {
    const int s = vorgaenger[static_cast<size_t>(j)][idx(ende)];
    starts[static_cast<size_t>(j)] = s;
    if (j > 0) {
      // Find the previous end v with s = v + g + 1 that holds the cost.
      long long bester = kUnendlich;
      int bestesV = -1;
      for (int g = kLueckeMin; g <= kLueckeMax; ++g) {
        const int v = s - g - 1;
        if (v < kErsteBlockNummer) break;
        const long long k = kosten[static_cast<size_t>(j - 1)][idx(v)];
        if (k >= kUnendlich) continue;
        bool phantomInLuecke = false;
        for (int n = v + 1; n < s; ++n) phantomInLuecke |= istPhantom(n);
        if (phantomInLuecke) continue;
        const long long gesamt = k + (g - kLueckeMitte) * (g - kLueckeMitte);
        if (gesamt < bester) {
          bester = gesamt;
          bestesV = v;
        }
      }
      ende = bestesV;
    }
  }
  // The gaps reach from 5 to 35: in the longest stretch between two blocks
  // with fixed numbers and without unused meadow numbers, one gap becomes 5
  // and one 35; the others in the stretch make up the difference.
  {
    // Pinned blocks, together with the first and last block, are anchors. The longest run between
    // consecutive anchors whose span holds no phantom is picked, since there every block's length
    // stays the same when it moves.
    std::vector<int> enden(static_cast<size_t>(bloecke));
    std::vector<std::uint8_t> gepinnt(static_cast<size_t>(bloecke), 0);
    for (int j = 0; j < bloecke; ++j) {
      enden[static_cast<size_t>(j)] = block(j, starts[static_cast<size_t>(j)], nullptr);
      for (int p : zeilen[static_cast<size_t>(blockZeilen[static_cast<size_t>(j)])])
        if (a.patches[static_cast<size_t>(p)].nummer >= 0) gepinnt[static_cast<size_t>(j)] = 1;
    }
    gepinnt[0] = gepinnt[static_cast<size_t>(bloecke - 1)] = 1;
    int besteP = -1, besteQ = -1;
    for (int p = 0, q; p < bloecke - 1; p = q) {
      q = p + 1;
      while (q < bloecke - 1 && !gepinnt[static_cast<size_t>(q)]) ++q;
      bool phantomDrin = false;
      for (int n = enden[static_cast<size_t>(p)]; n <= starts[static_cast<size_t>(q)] && !phantomDrin; ++n) phantomDrin = istPhantom(n);
      if (!phantomDrin && q - p > besteQ - besteP) {
        besteP = p;
        besteQ = q;
      }
    }
    // This needs at least four gaps. The first gap becomes 5 and the second 35, and the difference
    // moves one step at a time onto the later gaps, keeping each within 6..34. With both first
    // gaps at 17, ueber is 12 − 18 = −6, so six later gaps each shrink by one.
    if (besteQ - besteP >= 4) {
      std::vector<int> g;  // gaps before blocks besteP + 1 .. besteQ
      for (int j = besteP + 1; j <= besteQ; ++j) g.push_back(starts[static_cast<size_t>(j)] - enden[static_cast<size_t>(j - 1)] - 1);
      int ueber = g[0] - kLueckeMin + g[1] - kLueckeMax;  // to spread over the others
      g[0] = kLueckeMin;
      g[1] = kLueckeMax;
      for (size_t i = 2, schritte = 0; ueber != 0 && schritte < 100000; i = (i + 1 < g.size()) ? i + 1 : 2, ++schritte) {
        const int d = ueber > 0 ? 1 : -1;
        if (g[i] + d >= kLueckeMin + 1 && g[i] + d <= kLueckeMax - 1) {
          g[i] += d;
          ueber -= d;
        }
      }
      // Block besteQ keeps its start, so the last gap follows from the sum kept unchanged; nothing
      // moves unless the whole difference was placed.
      for (int j = besteP + 1; j < besteQ && ueber == 0; ++j) {
        starts[static_cast<size_t>(j)] = enden[static_cast<size_t>(j - 1)] + g[static_cast<size_t>(j - besteP - 1)] + 1;
        enden[static_cast<size_t>(j)] = block(j, starts[static_cast<size_t>(j)], nullptr);
      }
    }
  }
  // Each block's numbers go to its patches and each gap is recorded; every phantom has to fall
  // inside a block's range, or numbering fails.
  std::set<int> phantomBenutzt;
  int vorherEnde = -1;
  for (int j = 0; j < bloecke; ++j) {
    std::vector<int> nummern;
    const int e = block(j, starts[static_cast<size_t>(j)], &nummern);
    const auto& z = zeilen[static_cast<size_t>(blockZeilen[static_cast<size_t>(j)])];
    for (size_t i = 0; i < z.size(); ++i) nr.nummerVon[static_cast<size_t>(z[i])] = nummern[i];
    for (int n = starts[static_cast<size_t>(j)]; n <= e; ++n)
      if (istPhantom(n)) phantomBenutzt.insert(n);
    if (vorherEnde >= 0) nr.luecken.push_back(starts[static_cast<size_t>(j)] - vorherEnde - 1);
    vorherEnde = e;
  }
  if (phantomBenutzt.size() != phantome.size()) {
    nr.fehler = "not every unused meadow number lies inside a block";
    return nr;
  }
  // Every patch's number, fixed, top-row or block, maps to the patch's type, and each phantom maps
  // to kWiese.
  for (size_t i = 0; i < a.patches.size(); ++i) nr.typVonNummer[nr.nummerVon[i]] = a.patches[i].typ;
  for (int n : phantome) nr.typVonNummer[n] = kWiese;
  nr.erfolg = true;
  return nr;
}

}  // namespace regiongen
