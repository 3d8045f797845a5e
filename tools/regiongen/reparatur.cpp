/*
 * Changes a land-use map cell by cell until each free type has its target number of pieces and
 * cells, then can steer patch sizes toward a target median. The constructor labels the 8-connected
 * same-type pieces once. After that, darf checks every single-cell change and kippen applies it,
 * updating the per-piece and per-type counts in place instead of labelling again. laufen first
 * dissolves crumbs. It then alternates piece balancing and cell balancing for up to six rounds,
 * and runs the median step only when both targets are met.
 */
#include "reparatur.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace regiongen {
namespace {

class Reparatur {
 public:
  // Labelling runs at once, so every count and piece array is valid before laufen.
  Reparatur(Karte& k, const Reparaturziel& ziel, GenZufall& z) : k_(k), ziel_(ziel), z_(z) { beschriften(); }

  Reparaturbericht laufen();

 private:
  std::vector<int> patchGroessen() const;
  void medianAngleichen();
  bool zelleTauschen(int id, int t, bool wachsen);
  Karte& k_;
  const Reparaturziel& ziel_;
  GenZufall& z_;
  // The piece id of each cell, an index into the per-piece arrays below.
  std::vector<int> komp_;
  // Per piece: cell count, smallest cell index, and one cell still in the piece from which
  // searches start.
  std::vector<int> groesse_, erste_, vertreter_;
  // The type of each piece; every cell that joins a piece takes this type.
  std::vector<std::int8_t> ktyp_;
  // kfest_ marks a piece that holds a fixed cell, which no change may touch; tot_ marks a
  // dissolved piece, whose id is not reused.
  std::vector<std::uint8_t> kfest_, tot_;
  // Cells and pieces per type, kept in step with every change.
  std::array<int, kTypen> zellen_{}, stuecke_{};
  // Cells changed, counting each cell of a dissolved piece.
  int kippungen_ = 0;
  // Visit marks for searches inside one piece.
  mutable std::vector<int> marke_ = std::vector<int>(N, 0);
  // A growing change is refused while the losing piece has this many cells or fewer; laufen sets
  // it per phase.
  int mindestGroesse_ = 1;
  // Bumped before each search, so old marks in marke_ count as unvisited without any clearing.
  mutable int runde_ = 0;

  // A cell is locked when the map fixes it or the target locks it.
  bool gesperrt(int c) const { return k_.fest[c] || ziel_.gesperrt[c]; }
  // Only these types are ever taken from or given to a cell.
  static bool freierTyp(int t) { return t != kFrei && t != kWiese && t != 8 && t != kSonder; }

  // Depth-first search over the eight neighbours from each unlabelled cell, in index order. Every
  // smaller cell is already labelled by then, so the start cell s is the piece's smallest cell and
  // erste_ starts out right.
  void beschriften() {
    komp_.assign(N, -1);
    std::vector<int> st;
    for (int s = 0; s < N; ++s) {
      if (komp_[s] >= 0) continue;
      const int id = static_cast<int>(groesse_.size());
      groesse_.push_back(0);
      erste_.push_back(s);
      vertreter_.push_back(s);
      ktyp_.push_back(k_.typ[s]);
      kfest_.push_back(0);
      tot_.push_back(0);
      komp_[s] = id;
      st.push_back(s);
      while (!st.empty()) {
        const int c = st.back();
        st.pop_back();
        ++groesse_[static_cast<size_t>(id)];
        // One fixed cell makes the whole piece fixed.
        if (k_.fest[c]) kfest_[static_cast<size_t>(id)] = 1;
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (!drin(nx, ny)) continue;
          const int n = zelle(nx, ny);
          if (komp_[n] < 0 && k_.typ[n] == k_.typ[s]) {
            komp_[n] = id;
            st.push_back(n);
          }
        }
      }
      ++stuecke_[static_cast<size_t>(k_.typ[s])];
      zellen_[static_cast<size_t>(k_.typ[s])] += groesse_[static_cast<size_t>(id)];
    }
  }

  // Both bounds are exclusive: a window of -1 and N lets every cell through, while 100 and 200
  // allows first cells 101 to 199.
  bool imFenster(int t, int erste) const {
    return erste > ziel_.vonZelle[static_cast<size_t>(t)] && erste < ziel_.bisZelle[static_cast<size_t>(t)];
  }

  // First cell of a piece after its cell `ohne` left it: search the piece.
  int ersteNeu(int id, int ohne) const {
    // Searches the piece from its representative and never steps onto ohne or counts it; returns N
    // when no other cell is reached.
    ++runde_;
    std::vector<int> st{vertreter_[static_cast<size_t>(id)]};
    marke_[st[0]] = runde_;
    int beste = N;
    while (!st.empty()) {
      const int c = st.back();
      st.pop_back();
      if (c != ohne) beste = std::min(beste, c);
      for (int r = 0; r < 8; ++r) {
        const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (n != ohne && komp_[n] == id && marke_[n] != runde_) {
          marke_[n] = runde_;
          st.push_back(n);
        }
      }
    }
    return beste;
  }

  // Aufloesen: c is a whole piece by itself, and that piece vanishes. Wachsen: c leaves a larger
  // piece and joins a neighbouring piece of the new type. Neu: c starts a new piece of the new
  // type.
  enum class Art { Wachsen, Neu, Aufloesen };

  // Whether c may take type b, and what that does to the pieces.
  bool darf(int c, int b, Art& art, int& ziel) const {
    if (gesperrt(c) || !freierTyp(b)) return false;
    const int a = k_.typ[c];
    // Changing to the same type, or from a type outside the free ones, is refused.
    if (a == b || !freierTyp(a)) return false;
    const int ka = komp_[c];
    if (kfest_[static_cast<size_t>(ka)]) return false;
    const int maskeA = ringMaske(c, [&](int n) { return k_.typ[n] == a; });
    // A zero mask means no ring neighbour has type a, so c is a one-cell piece.
    if (maskeA == 0) {
      art = Art::Aufloesen;
    } else {
      if (ringGruppen(maskeA) != 1) return false;
      // Pieces do not wear down to crumbs.
      if (groesse_[static_cast<size_t>(ka)] <= mindestGroesse_) return false;
      art = Art::Wachsen;
    }
    int kb = -1;
    bool zwei = false;
    // Collects the pieces of type b around c. Touching two of them would merge them and change the
    // piece count, so that is refused.
    for (int r = 0; r < 8; ++r) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int n = zelle(nx, ny);
      if (k_.typ[n] != b) continue;
      if (kb >= 0 && komp_[n] != kb) zwei = true;
      kb = komp_[n];
    }
    if (zwei) return false;
    if (kb >= 0 && kfest_[static_cast<size_t>(kb)]) return false;
    if (kb < 0) {
      if (art == Art::Aufloesen) return false;  // would delete one piece and make another
      art = Art::Neu;
      // A new piece's first cell is c itself. When c joins a piece, the first cell becomes the
      // smaller of c and that piece's current first cell, and it must lie in b's window.
      if (!imFenster(b, c)) return false;
    } else if (!imFenster(b, std::min(c, erste_[static_cast<size_t>(kb)]))) {
      return false;
    }
    // No piece may come to start in the row without starts.
    if (art == Art::Wachsen && c == erste_[static_cast<size_t>(ka)] && yVon(c) < kZeileOhneStart &&
        yVon(ersteNeu(ka, c)) == kZeileOhneStart)
      return false;
    // A new piece starting at c has c as its first cell, so c itself may not lie in that row.
    if (art == Art::Neu && yVon(c) == kZeileOhneStart) return false;
    // The piece that loses c keeps its first cell inside its window.
    if (art == Art::Wachsen && c == erste_[static_cast<size_t>(ka)] &&
        (ziel_.vonZelle[static_cast<size_t>(a)] >= 0 || ziel_.bisZelle[static_cast<size_t>(a)] < N)) {
      // This search runs only when c is the losing piece's first cell and type a has a window
      // narrower than the whole map.
      if (!imFenster(a, ersteNeu(ka, c))) return false;
    }
    // ziel is -1 for Neu; kippen then makes the new piece.
    ziel = kb;
    return true;
  }

  // Applies a change that darf has just allowed on the same state. art and kb must come from that
  // call, since nothing is checked again here.
  void kippen(int c, int b, Art art, int kb) {
    const int a = k_.typ[c];
    const int ka = komp_[c];
    --zellen_[static_cast<size_t>(a)];
    ++zellen_[static_cast<size_t>(b)];
    --groesse_[static_cast<size_t>(ka)];
    if (art == Art::Aufloesen) {
      tot_[static_cast<size_t>(ka)] = 1;
      --stuecke_[static_cast<size_t>(a)];
    } else {
      // A leaving representative or first cell must be replaced, because searches start from the
      // representative and windows read the first cell.
      if (vertreter_[static_cast<size_t>(ka)] == c || erste_[static_cast<size_t>(ka)] == c) {
        // Another cell of the piece: any neighbour of type a.
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (drin(nx, ny) && komp_[zelle(nx, ny)] == ka) {
            vertreter_[static_cast<size_t>(ka)] = zelle(nx, ny);
            break;
          }
        }
        if (erste_[static_cast<size_t>(ka)] == c) {
          k_.typ[c] = static_cast<std::int8_t>(b);
          komp_[c] = -1;
          // Example: if first cell 120 leaves a piece that still has 121 and 180, the first cell
          // becomes 121.
          erste_[static_cast<size_t>(ka)] = ersteNeu(ka, c);
        }
      }
    }
    k_.typ[c] = static_cast<std::int8_t>(b);
    if (art == Art::Neu) {
      // A new piece takes the next id, with c as its first cell and representative.
      kb = static_cast<int>(groesse_.size());
      groesse_.push_back(0);
      erste_.push_back(c);
      vertreter_.push_back(c);
      ktyp_.push_back(static_cast<std::int8_t>(b));
      kfest_.push_back(0);
      tot_.push_back(0);
      ++stuecke_[static_cast<size_t>(b)];
    }
    komp_[c] = kb;
    ++groesse_[static_cast<size_t>(kb)];
    // Joining can lower the first cell of the gaining piece.
    erste_[static_cast<size_t>(kb)] = std::min(erste_[static_cast<size_t>(kb)], c);
    ++kippungen_;
  }

  // The cells of a piece.
  std::vector<int> zellenVon(int id) const {
    // Breadth-first search, with the result vector doubling as the queue.
    ++runde_;
    std::vector<int> z{vertreter_[static_cast<size_t>(id)]};
    marke_[z[0]] = runde_;
    for (size_t i = 0; i < z.size(); ++i) {
      const int c = z[i];
      for (int r = 0; r < 8; ++r) {
        const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (komp_[n] == id && marke_[n] != runde_) {
          marke_[n] = runde_;
          z.push_back(n);
        }
      }
    }
    return z;
  }

  // Dissolves a small piece into the one neighbouring piece of another type
  // it borders alone; false when none fits.
  bool aufloesen(int id) {
    // Nothing happens if any cell of the piece is locked.
    const auto z = zellenVon(id);
    for (int c : z)
      if (gesperrt(c)) return false;
    std::array<int, kTypen> nachbar;
    nachbar.fill(-1);
    std::array<bool, kTypen> mehrdeutig{};
    const int t = ktyp_[static_cast<size_t>(id)];
    // For each other type, remembers the bordering piece and notes when two different pieces of
    // that type border it. Merging into either would then join both and lower that type's piece
    // count.
    for (int c : z)
      for (int r = 0; r < 8; ++r) {
        const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        const int u = k_.typ[n];
        if (u == t) continue;
        if (nachbar[static_cast<size_t>(u)] >= 0 && nachbar[static_cast<size_t>(u)] != komp_[n]) mehrdeutig[static_cast<size_t>(u)] = true;
        nachbar[static_cast<size_t>(u)] = komp_[n];
      }
    int bestes = -1;
    int erste = N;
    for (int c : z) erste = std::min(erste, c);
    for (int u = 0; u < kTypen; ++u) {
      const int kb = nachbar[static_cast<size_t>(u)];
      // Skips outside types, fixed pieces and types with more than one bordering piece. The merged
      // piece's first cell, the smaller of the two first cells, must lie in its window.
      if (kb < 0 || mehrdeutig[static_cast<size_t>(u)] || !freierTyp(u) || kfest_[static_cast<size_t>(kb)]) continue;
      if (!imFenster(u, std::min(erste, erste_[static_cast<size_t>(kb)]))) continue;
      // Prefer the type that lacks cells most.
      const int fehlt = ziel_.zellen[static_cast<size_t>(u)] - zellen_[static_cast<size_t>(u)];
      // With deficits of 20 and -5 the first wins; a type in surplus is still taken when it is the
      // only candidate.
      if (bestes < 0 || fehlt > ziel_.zellen[static_cast<size_t>(bestes)] - zellen_[static_cast<size_t>(bestes)]) bestes = u;
    }
    if (bestes < 0) return false;
    const int kb = nachbar[static_cast<size_t>(bestes)];
    for (int c : z) {
      k_.typ[c] = static_cast<std::int8_t>(bestes);
      komp_[c] = kb;
    }
    // All cells move to kb at once. Only type t loses a piece, since the target piece just grows.
    groesse_[static_cast<size_t>(kb)] += static_cast<int>(z.size());
    erste_[static_cast<size_t>(kb)] = std::min(erste_[static_cast<size_t>(kb)], erste);
    zellen_[static_cast<size_t>(t)] -= static_cast<int>(z.size());
    zellen_[static_cast<size_t>(bestes)] += static_cast<int>(z.size());
    --stuecke_[static_cast<size_t>(t)];
    tot_[static_cast<size_t>(id)] = 1;
    groesse_[static_cast<size_t>(id)] = 0;
    kippungen_ += static_cast<int>(z.size());
    return true;
  }

  // Where a new patch of type t may start: over which types, near what.
  bool gastGeeignet(int t, int c) const {
    // Ponds need a ditch within 6 cells in both directions. Gardens sit on a settlement or within
    // 2 cells of one. The other types only list what they may cover.
    const int a = k_.typ[c];
    auto nahe = [&](int u, int r) {
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const int x = xVon(c) + dx, y = yVon(c) + dy;
          if (drin(x, y) && k_.typ[zelle(x, y)] == u) return true;
        }
      return false;
    };
    switch (t) {
      case kSiedlung: return a == kAcker || a == kFeld;
      case kAcker: return a == kFeld || a == kGruen;
      case kFeld: return a == kAcker || a == kGruen;
      case kHof: return a == kSiedlung;
      case kTeich: return (a == kAcker || a == kFeld || a == kGruen) && nahe(kGraben, 6);
      case kGraben: return a == kAcker || a == kFeld || a == kGruen || a == kWald;
      case kWald: return a == kAcker || a == kFeld || a == kGruen;
      case kWeg: return a == kSiedlung || a == kAcker || a == kFeld;
      case kGruen: return a == kAcker || a == kFeld || a == kWald;
      case kGarten: return a == kSiedlung || nahe(kSiedlung, 2);
      default: return false;
    }
  }

  // Typical size of a new patch of type t.
  int neueGroesse(int t) {
    // Draws a target size from a fixed range per type; growth may stop short of it.
    switch (t) {
      case kSiedlung: return z_.zwischen(8, 60);
      case kAcker: return z_.zwischen(20, 150);
      case kFeld: return z_.zwischen(10, 80);
      case kHof: return z_.zwischen(5, 16);
      case kTeich: return z_.zwischen(8, 25);
      case kGraben: return z_.zwischen(3, 10);
      case kWald: return z_.zwischen(4, 20);
      case kWeg: return z_.zwischen(4, 16);
      case kGruen: return z_.zwischen(8, 40);
      case kGarten: return z_.zwischen(4, 14);
      default: return 1;
    }
  }

  bool nebenStrasse(int c) const {
    // True when any ring neighbour carries the road patch number.
    return ringMaske(c, [&](int n) { return k_.nummer[n] == kPatchStrassen; }) != 0;
  }

  bool neuAnlegen(int t) {
    // Tree rows and ditches run as lines along the roads and field edges;
    // everything else grows as a compact patch.
    const bool linie = t == kWald || t == kGraben;
    // Tree rows follow roads. Ditches follow cells that have a neighbour whose type differs from
    // the cell's own and is not kWeg.
    auto entlang = [&](int c) {
      if (t == kWald) return nebenStrasse(c);
      const int a = k_.typ[c];
      return ringMaske(c, [&](int n) { return k_.typ[n] != a && k_.typ[n] != kWeg; }) != 0;
    };
    // Up to 200000 random cells are tried. The seed must open a new piece, so it neither joins nor
    // dissolves anything.
    for (int versuch = 0; versuch < 200000; ++versuch) {
      const int c = z_.unter(N);
      if (!gastGeeignet(t, c)) continue;
      if (linie && !entlang(c)) continue;
      Art art;
      int kb;
      if (!darf(c, t, art, kb) || art != Art::Neu) continue;
      const int seedTyp = k_.typ[c];
      kippen(c, t, art, kb);
      const int id = komp_[c];
      const int soll = neueGroesse(t);
      if (linie) {
        // Line cells after the seed are grown one by one, and the first refused cell ends the
        // line.
        const auto zellen = linieZiehen(
            c, soll, [&](int n) { return k_.typ[n] != t && gastGeeignet(t, n); }, entlang);
        std::vector<std::pair<int, int>> rueck;  // cell, its former type
        for (size_t i = 1; i < zellen.size(); ++i) {
          Art a2;
          int kb2;
          const int alt = k_.typ[zellen[i]];
          if (!darf(zellen[i], t, a2, kb2) || a2 != Art::Wachsen || kb2 != id) break;
          kippen(zellen[i], t, a2, kb2);
          rueck.push_back({zellen[i], alt});
        }
        // A line of at least three cells is kept.
        if (groesse_[static_cast<size_t>(id)] >= 3) return true;
        // Too short to be a line: take it back, last cell first.
        rueck.insert(rueck.begin(), {c, seedTyp});
        // Undoes the changes newest first, so each undo is again a plain single-cell change. If
        // one is refused or would open a new piece, the partial line stays and the call still
        // reports success.
        for (auto it = rueck.rbegin(); it != rueck.rend(); ++it) {
          Art a3;
          int kb3;
          if (!darf(it->first, it->second, a3, kb3) || a3 == Art::Neu) return true;
          kippen(it->first, it->second, a3, kb3);
        }
        // After a full undo, another random seed is tried.
        continue;
      }
      std::vector<int> rand{c};
      // Grows from a random earlier cell in a random direction, with at most eight tries per
      // wanted cell. The patch can end smaller than soll, and success is reported either way.
      for (int runde = 0; runde < soll * 8 && groesse_[static_cast<size_t>(id)] < soll; ++runde) {
        const int q = rand[static_cast<size_t>(z_.unter(static_cast<int>(rand.size())))];
        static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        const int r = z_.unter(4);
        const int nx = xVon(q) + dx[r], ny = yVon(q) + dy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (komp_[n] == id) continue;
        Art a2;
        int kb2;
        if (!darf(n, t, a2, kb2) || a2 != Art::Wachsen || kb2 != id) continue;
        kippen(n, t, a2, kb2);
        rand.push_back(n);
      }
      return true;
    }
    return false;
  }

  void stueckeAngleichen() {
    for (int t = 1; t < kTypen; ++t) {
      if (!freierTyp(t)) continue;
      int runden = 0;
      // Dissolves the smallest dissolvable pieces, ties broken by id, until the count fits,
      // nothing dissolves, or 5000 rounds pass. The cells go to neighbouring types, so cell counts
      // move too.
      while (stuecke_[static_cast<size_t>(t)] > ziel_.stuecke[static_cast<size_t>(t)] && runden++ < 5000) {
        // The smallest free piece of type t that can be dissolved.
        std::vector<std::pair<int, int>> kandidaten;
        for (size_t id = 0; id < groesse_.size(); ++id)
          if (!tot_[id] && ktyp_[id] == t && !kfest_[id] && groesse_[id] > 0)
            kandidaten.push_back({groesse_[id], static_cast<int>(id)});
        std::sort(kandidaten.begin(), kandidaten.end());
        bool geschafft = false;
        for (const auto& [g, id] : kandidaten) {
          (void)g;
          if (aufloesen(id)) {
            geschafft = true;
            break;
          }
        }
        if (!geschafft) break;
      }
      runden = 0;
      // Then adds new patches until the count fits or no seed is found.
      while (stuecke_[static_cast<size_t>(t)] < ziel_.stuecke[static_cast<size_t>(t)] && runden++ < 5000)
        if (!neuAnlegen(t)) break;
    }
  }

  // Moves cells from types with too many to types with too few across the
  // borders between them, preferring changes that smooth the border.
  void zellenAngleichen() {
    auto abweichung = [&](int t) { return zellen_[static_cast<size_t>(t)] - ziel_.zellen[static_cast<size_t>(t)]; };
    for (int durchgang = 0; durchgang < 600; ++durchgang) {
      bool offen = false;
      for (int t = 1; t < kTypen; ++t)
        if (freierTyp(t) && abweichung(t) != 0) offen = true;
      if (!offen) return;
      // The cell needs this many of its eight neighbours of the new type: 4 in passes 0 to 39,
      // falling to 1 from pass 120. Early passes therefore only fill hollows in borders.
      const int mindest = durchgang < 40 ? 4 : durchgang < 80 ? 3 : durchgang < 120 ? 2 : 1;
      // Distance of every type to a type short of cells over the borders
      // between types: surplus moves one step closer at a time.
      std::array<int, kTypen> abstand;
      abstand.fill(99);
      {
        // Counts touching pairs of types over right and lower neighbours, in both orders.
        std::array<std::array<int, kTypen>, kTypen> grenze{};
        for (int c = 0; c < N; ++c) {
          const int x = xVon(c), y = yVon(c);
          if (x + 1 < W) ++grenze[static_cast<size_t>(k_.typ[c])][static_cast<size_t>(k_.typ[zelle(x + 1, y)])];
          if (y + 1 < H) ++grenze[static_cast<size_t>(k_.typ[c])][static_cast<size_t>(k_.typ[zelle(x, y + 1)])];
        }
        for (int t = 1; t < kTypen; ++t)
          if (freierTyp(t) && abweichung(t) < 0) abstand[static_cast<size_t>(t)] = 0;
        // kTypen rounds of relaxation give each type its fewest steps to a short type over long
        // borders; unreached types stay at 99. Example: types of 400 and 100 cells need min(200,
        // 110, 35) = 35 touching pairs to count as linked.
        for (int schritt = 0; schritt < kTypen; ++schritt)
          for (int t = 1; t < kTypen; ++t)
            for (int u = 1; u < kTypen; ++u)
              if (freierTyp(t) && freierTyp(u) &&
                  grenze[static_cast<size_t>(t)][static_cast<size_t>(u)] + grenze[static_cast<size_t>(u)][static_cast<size_t>(t)] >=
                      std::min({200, 10 + zellen_[static_cast<size_t>(t)] / 4, 10 + zellen_[static_cast<size_t>(u)] / 4}))
                abstand[static_cast<size_t>(t)] = std::min(abstand[static_cast<size_t>(t)], abstand[static_cast<size_t>(u)] + 1);
      }
      std::vector<int> kandidaten;
      for (int c = 0; c < N; ++c) {
        const int a = k_.typ[c];
        if (freierTyp(a) && abweichung(a) > 0 && !gesperrt(c)) kandidaten.push_back(c);
      }
      // A random order spreads changes over the map. Each cell rechecks its type's surplus, since
      // earlier changes in the pass use it up.
      z_.mischen(kandidaten);
      for (int c : kandidaten) {
        const int a = k_.typ[c];
        if (abweichung(a) <= 0) continue;
        std::array<int, kTypen> anzahl{};
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (drin(nx, ny)) ++anzahl[static_cast<size_t>(k_.typ[zelle(nx, ny)])];
        }
        int bestes = -1;
        for (int b = 1; b < kTypen; ++b) {
          if (b == a || !freierTyp(b) || anzahl[static_cast<size_t>(b)] < mindest) continue;
          const bool direkt = abweichung(b) < 0;
          // Only the large land uses carry surplus onward; brooks, ponds and
          // gardens would grow into odd shapes.
          const bool flaechig = b == kSiedlung || b == kAcker || b == kFeld || b == kWald || b == kGruen;
          // From pass 20 on, a cell may also go to a large type one step closer to a short type,
          // passing surplus along; the most lacking eligible type wins.
          const bool ueber =
              durchgang >= 20 && flaechig && abstand[static_cast<size_t>(b)] < abstand[static_cast<size_t>(a)];
          if (!direkt && !ueber) continue;
          if (bestes < 0 || abweichung(b) < abweichung(bestes)) bestes = b;
        }
        if (bestes < 0) continue;
        Art art;
        int kb;
        // Only growing changes are made, so piece counts stay as stueckeAngleichen left them.
        if (!darf(c, bestes, art, kb) || art != Art::Wachsen) continue;
        kippen(c, bestes, art, kb);
      }
    }
  }
};

// Sizes of the numbered patches: pieces of one fixed number count as one
// patch; pits, works and roads do not count.
std::vector<int> Reparatur::patchGroessen() const {
  // Numbered pieces are summed under the number of their representative cell, found by linear
  // search; pieces with a negative number count alone.
  std::vector<int> g;
  std::vector<std::pair<int, int>> fest;  // number, size
  for (size_t id = 0; id < groesse_.size(); ++id) {
    if (tot_[id] || groesse_[id] == 0 || ktyp_[id] == kSonder) continue;
    const int nummer = k_.nummer[vertreter_[id]];
    if (nummer == kPatchStrassen) continue;
    if (nummer >= 0) {
      bool da = false;
      for (auto& [n, s] : fest)
        if (n == nummer) {
          s += groesse_[id];
          da = true;
        }
      if (!da) fest.push_back({nummer, groesse_[id]});
    } else {
      g.push_back(groesse_[id]);
    }
  }
  for (const auto& [n, s] : fest) g.push_back(s);
  return g;
}

void Reparatur::medianAngleichen() {
  const int m = ziel_.median;
  for (int runde = 0; runde < 2000; ++runde) {
    const auto g = patchGroessen();
    const int n = static_cast<int>(g.size());
    int kleiner = 0, hoechstens = 0;
    for (int s : g) {
      kleiner += s < m;
      hoechstens += s <= m;
    }
    const int mitte = n / 2;  // the middle pair is mitte - 1, mitte (n even)
    // Example: with n = 10 and mitte = 5, sorted sizes 4 and 5 both equal m exactly when at most 4
    // sizes are below m and at least 6 are at most m.
    const bool zuVieleKleine = kleiner > mitte - 1;
    const bool zuVieleGrosse = hoechstens < mitte + 1;
    if (!zuVieleKleine && !zuVieleGrosse) return;
    // Grow a free piece just below m by one cell (or shrink one just above),
    // and give the cell back within the type from a large piece.
    const int ausgang = zuVieleKleine ? m - 1 : m + 1;
    bool geschafft = false;
    for (int abstand = 0; abstand < 6 && !geschafft; ++abstand) {
      const int groesse = zuVieleKleine ? ausgang - abstand : ausgang + abstand;
      for (size_t id = 0; id < groesse_.size() && !geschafft; ++id) {
        if (tot_[id] || kfest_[id] || groesse_[id] != groesse) continue;
        const int t = ktyp_[id];
        if (!freierTyp(t)) continue;
        geschafft = zuVieleKleine ? zelleTauschen(static_cast<int>(id), t, true) : zelleTauschen(static_cast<int>(id), t, false);
      }
    }
    // Stops when no piece could be changed, or after 2000 rounds.
    if (!geschafft) return;
  }
}

// Moves one cell into (or out of) piece id of type t and the opposite way on
// a large piece of type t, so that the cells per type stay as they are.
bool Reparatur::zelleTauschen(int id, int t, bool wachsen) {
  // Only every other ring position is tried. A large piece means at least 40 cells, both for the
  // neighbour's piece and for the pieces in the balancing change.
  const auto zellen = zellenVon(id);
  for (int c : zellen) {
    for (int r = 0; r < 8; r += 2) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) continue;
      int von, nach;  // the cell that changes, and its new type
      int a;
      if (wachsen) {
        von = zelle(nx, ny);
        a = k_.typ[von];
        if (a == t || groesse_[static_cast<size_t>(komp_[von])] < 40) continue;
        nach = t;
      } else {
        von = c;
        a = k_.typ[zelle(nx, ny)];
        if (a == t || !freierTyp(a) || groesse_[static_cast<size_t>(komp_[zelle(nx, ny)])] < 40) continue;
        nach = a;
      }
      Art art;
      int kb;
      if (!darf(von, nach, art, kb) || art != Art::Wachsen || (wachsen && kb != id)) continue;
      // The balancing change: a cell of a large piece of type t becomes a
      // (growing), or a cell of a large piece of type a becomes t (shrinking).
      const int quelleTyp = wachsen ? t : a;
      const int zielTyp = wachsen ? a : t;
      for (int versuch = 0; versuch < 20000; ++versuch) {
        const int d = z_.unter(N);
        // d must lie in a large piece of the source type, outside piece id.
        if (k_.typ[d] != quelleTyp || d == von || groesse_[static_cast<size_t>(komp_[d])] < 40 || komp_[d] == id) continue;
        // d may not touch von, since darf for d reads its neighbours' types before von changes.
        if (ringMaske(d, [&](int q) { return q == von; }) != 0) continue;
        Art art2;
        int kb2;
        if (!darf(d, zielTyp, art2, kb2) || art2 != Art::Wachsen || groesse_[static_cast<size_t>(kb2)] < 40) continue;
        // Both changes are applied together, so the cells per type stay the same. Example when
        // growing: von goes from a to t, and d goes from t to a.
        kippen(von, nach, art, kb);
        kippen(d, zielTyp, art2, kb2);
        return true;
      }
      // Only the first allowed change found around the piece gets the 20000 tries.
      return false;
    }
  }
  return false;
}

Reparaturbericht Reparatur::laufen() {
  Reparaturbericht b;
  // Crumbs of one or two cells that the drawing left go first; the piece
  // counts are made up with proper patches.
  for (size_t id = 0; id < groesse_.size(); ++id)
    if (!tot_[id] && !kfest_[id] && groesse_[id] <= 2 && freierTyp(ktyp_[id])) aufloesen(static_cast<int>(id));
  for (int runde = 0; runde < 6; ++runde) {
    mindestGroesse_ = 1;
    stueckeAngleichen();
    // During cell balancing, pieces keep at least four cells in the first three rounds and at
    // least one after.
    mindestGroesse_ = runde < 3 ? 4 : 1;
    zellenAngleichen();
    bool fertig = true;
    for (int t = 1; t < kTypen; ++t)
      if (freierTyp(t) && (stuecke_[static_cast<size_t>(t)] != ziel_.stuecke[static_cast<size_t>(t)] ||
                           zellen_[static_cast<size_t>(t)] != ziel_.zellen[static_cast<size_t>(t)]))
        fertig = false;
    if (fertig) {
      b.erreicht = true;
      break;
    }
  }
  // The median step runs only once both targets are met, and its swaps keep the cells per type.
  if (b.erreicht && ziel_.median > 0) medianAngleichen();
  b.kippungen = kippungen_;
  b.stuecke = stuecke_;
  b.zellen = zellen_;
  return b;
}

}  // namespace

// The map is changed in place; the report carries the counts even when the targets are not
// reached.
Reparaturbericht reparieren(Karte& k, const Reparaturziel& ziel, GenZufall& zufall) {
  Reparatur r(k, ziel, zufall);
  return r.laufen();
}

}  // namespace regiongen
