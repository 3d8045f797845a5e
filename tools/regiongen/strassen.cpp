/*
 * Turns a map draft into a road network. Seeds are scattered and most cells go to their nearest
 * seed, so the map falls into blocks, and cells on block borders become road. The network is then
 * cut into exactly kStuecke pieces by separating groups of edge blocks from the main piece. After
 * that it is widened or narrowed cell by cell until the main piece and the rest reach fixed cell
 * counts. komponenten does the 8-connected labelling every step relies on, and piece ids are
 * recomputed after each change that may split or join pieces; the roads are written into the map
 * and the block layout is returned.
 */
#include "strassen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace regiongen {
namespace {

// Target cell counts: the main piece must end with this many cells and all road pieces together
// with kStrassenZellen, which leaves 19359 − 15868 = 3491 cells for the other pieces.
constexpr int kHauptstueck = 15868;
constexpr int kStrassenZellen = 19359;
// Number of 8-connected road pieces the network must have at the end; any other count throws.
constexpr int kStuecke = 17;

struct Saat {
  int x, y;
};

// Cells already numbered as road patch are forced to road and never removed, and a cut that would
// remove one is refused.
bool istStrasse(const Entwurf& e, int c) { return e.karte.nummer[c] == kPatchStrassen; }

}  // namespace

// Labels 8-connected components of the nonzero cells of in with an explicit stack. The result
// holds each cell's component id (−1 outside) and groessen the size of each id. Ids follow the
// order in which the scan meets each component's first cell, so index k of groessen belongs to id
// k.
std::vector<int> komponenten(const std::vector<std::uint8_t>& in, std::vector<int>& groessen) {
  std::vector<int> id(N, -1);
  groessen.clear();
  std::vector<int> stapel;
  for (int s = 0; s < N; ++s) {
    if (!in[s] || id[s] >= 0) continue;
    const int k = static_cast<int>(groessen.size());
    groessen.push_back(0);
    // The id is set on push, not on pop, so a cell reached from several neighbours enters the
    // stack once and is counted once.
    id[s] = k;
    stapel.push_back(s);
    while (!stapel.empty()) {
      const int c = stapel.back();
      stapel.pop_back();
      ++groessen[static_cast<size_t>(k)];
      const int x = xVon(c), y = yVon(c);
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (in[n] && id[n] < 0) {
          id[n] = k;
          stapel.push_back(n);
        }
      }
    }
  }
  return id;
}

// Sets six village circles as centre x, centre y and radius; strassenBauen keeps farm seeds out of
// them and seeds them more densely.
void doerferPlanen(Entwurf& e) {
  e.doerfer = {{118, 128, 27}, {292, 112, 24}, {402, 178, 26}, {238, 212, 25}, {352, 262, 22}, {190, 62, 16}};
}

Bloecke strassenBauen(Entwurf& e, GenZufall& zufall) {
  // True when (x, y) lies strictly inside a village circle widened by rand cells; imWerk does the
  // same for the works rectangle with inclusive bounds.
  auto imDorf = [&](int x, int y, int rand) {
    for (const auto& d : e.doerfer)
      if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < (d.r + rand) * (d.r + rand)) return true;
    return false;
  };
  auto imWerk = [&](int x, int y, int rand) {
    return x >= e.werkX0 - rand && x <= e.werkX1 + rand && y >= e.werkY0 - rand && y <= e.werkY1 + rand;
  };

  // Seeds: a jittered grid of farm blocks, denser in the villages and the works.
  std::vector<Saat> saaten;
  // Rows are 19 apart, odd rows are shifted by 11 for a staggered pattern, and columns are 22
  // apart. The loops run past W and H, so cells near the right and bottom edges still have seeds
  // around them.
  for (int r = 0, gy = 8; gy < H + 10; ++r, gy += 19) {
    for (int gx = (r % 2) ? 11 : 0; gx < W + 12; gx += 22) {
      const int x = gx + zufall.zwischen(-6, 6), y = gy + zufall.zwischen(-5, 5);
      if (imDorf(x, y, 4) || imWerk(x, y, 2)) continue;
      saaten.push_back({x, y});
    }
  }
  // Villages get a 13 by 12 grid over the circle's bounding box, jittered by up to 3 cells, and
  // only seeds inside the radius are kept, which gives smaller blocks there.
  for (const auto& d : e.doerfer)
    for (int y = d.y - d.r; y <= d.y + d.r; y += 12)
      for (int x = d.x - d.r; x <= d.x + d.r; x += 13) {
        const int sx = x + zufall.zwischen(-3, 3), sy = y + zufall.zwischen(-3, 3);
        if ((sx - d.x) * (sx - d.x) + (sy - d.y) * (sy - d.y) <= d.r * d.r) saaten.push_back({sx, sy});
      }
  for (int y = e.werkY0 + 4; y <= e.werkY1; y += 14)
    for (int x = e.werkX0 + 5; x <= e.werkX1; x += 14) {
      const int sx = x + zufall.zwischen(-3, 3), sy = y + zufall.zwischen(-3, 3);
      // Works seeds are kept only inside the map and outside hand-set areas, which get regions of
      // their own below.
      if (drin(sx, sy) && e.eigeneRegion[zelle(std::clamp(sx, 0, W - 1), std::clamp(sy, 0, H - 1))] < 0)
        saaten.push_back({sx, sy});
    }

  // Nearest seed; the hand-set areas form regions of their own.
  Bloecke b;
  b.region.assign(N, 0);
  const int basis = static_cast<int>(saaten.size());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Brute-force nearest seed by squared distance; the strict less-than gives a tie to the
      // lower seed index.
      int beste = 0;
      long long bd = -1;
      for (int s = 0; s < basis; ++s) {
        const long long dx = saaten[s].x - x, dy = saaten[s].y - y;
        const long long d = dx * dx + dy * dy;
        if (bd < 0 || d < bd) {
          bd = d;
          beste = s;
        }
      }
      b.region[zelle(x, y)] = beste;
    }
  // Hand-set areas override seed regions with numbers from basis upwards, so their labels never
  // collide with seed labels; regionen counts both kinds.
  for (int c = 0; c < N; ++c)
    if (e.eigeneRegion[c] >= 0) b.region[c] = basis + e.eigeneRegion[c];
  b.regionen = basis + e.eigeneRegionen;

  // Each meadow with a ring of one cell joins the region most of it lies in,
  // so that no road crosses it.
  std::vector<std::uint8_t> stark(N, 0);
  // stark ranks cells for the road rule: 2 for hand-set cells, at least 1 for meadows and their
  // rings, 0 for the rest.
  for (int c = 0; c < N; ++c)
    if (e.eigeneRegion[c] >= 0) stark[c] = 2;
  // Meadows 1 to 347 are handled in order, so where the rings of two meadows overlap, the later
  // meadow's region wins.
  for (int nr = 1; nr <= 347; ++nr) {
    const auto& z = e.wiesen[static_cast<size_t>(nr)].zellen;
    std::vector<int> zaehler;
    std::vector<int> labels;
    for (int c : z) labels.push_back(b.region[c]);
    std::sort(labels.begin(), labels.end());
    // Majority vote over the sorted labels of the meadow's cells; the strict greater-than keeps
    // the smallest label on a tie. Example: labels 3,3,7,7,7 give runs of 2 and 3, so 7 wins.
    int bestes = labels[0], bestAnz = 0;
    for (size_t i = 0; i < labels.size();) {
      size_t j = i;
      while (j < labels.size() && labels[j] == labels[i]) ++j;
      if (static_cast<int>(j - i) > bestAnz) {
        bestAnz = static_cast<int>(j - i);
        bestes = labels[i];
      }
      i = j;
    }
    for (int c : z)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = xVon(c) + dx, y = yVon(c) + dy;
          if (!drin(x, y)) continue;
          const int n = zelle(x, y);
          // Hand-set cells keep their region, and so do no-road cells that are not meadow; the
          // rest of the meadow and its one-cell ring take the majority region.
          if (e.eigeneRegion[n] >= 0 || (e.keineStrasse[n] && e.karte.wiese[n] == 0)) continue;
          b.region[n] = bestes;
          stark[n] = std::max<std::uint8_t>(stark[n], 1);
        }
  }

  // A cell becomes road when a neighbour belongs to another, stronger region
  // (or an equally strong one with a higher number), so that no two blocks
  // touch, not even at a corner. Hand-set cells and meadows never become road
  // and do not make their neighbours road, except the ringed areas.
  auto ausgenommen = [&](int c) { return e.keineStrasse[c] && e.eigeneRegion[c] < 0; };
  std::vector<std::uint8_t> strasse(N, 0);
  // The rule is one-sided: of two touching cells in different regions, only the weaker one becomes
  // road, or on equal strength the lower-numbered one. Example: regions 5 and 9, both of strength
  // 0: the cell in 5 becomes road and the cell in 9 stays land.
  for (int c = 0; c < N; ++c) {
    if (e.keineStrasse[c] || e.karte.wiese[c]) continue;
    const int x = xVon(c), y = yVon(c);
    for (int r = 0; r < 8 && !strasse[c]; ++r) {
      const int nx = x + kRingDx[r], ny = y + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int n = zelle(nx, ny);
      if (ausgenommen(n) || b.region[n] == b.region[c]) continue;
      if (stark[n] > stark[c] || (stark[n] == stark[c] && b.region[n] > b.region[c])) strasse[c] = 1;
    }
  }
  // Existing road cells stay road whatever the rule gave.
  for (int c = 0; c < N; ++c)
    if (istStrasse(e, c)) strasse[c] = 1;

  // Stray bits of road that belong to no network are land again.
  std::vector<int> groessen;
  auto id = komponenten(strasse, groessen);
  // Road components under 40 cells that hold no fixed road go back to land.
  for (int c = 0; c < N; ++c)
    if (strasse[c] && groessen[static_cast<size_t>(id[c])] < 40 && !istStrasse(e, c)) strasse[c] = 0;

  // The network falls into pieces where a group of blocks on the map's edge
  // is cut off: its ring road loses the few cells that joined it to the rest.
  auto zaehlen = [&](std::vector<int>& gr) { return komponenten(strasse, gr); };
  auto landNachbarRegionen = [&](int c, std::vector<int>& out) {
    out.clear();
    const int x = xVon(c), y = yVon(c);
    for (int r = 0; r < 8; ++r) {
      const int nx = x + kRingDx[r], ny = y + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int n = zelle(nx, ny);
      if (!strasse[n] && !e.keineStrasse[n]) out.push_back(b.region[n]);
    }
  };
  std::vector<int> gr;
  id = zaehlen(gr);
  // haupt is the largest piece; every later split must keep it above 12000 cells.
  int haupt = static_cast<int>(std::max_element(gr.begin(), gr.end()) - gr.begin());
  // Regions touching the map's left, right or bottom edge.
  std::vector<int> randRegionen;
  {
    std::vector<std::uint8_t> gesehen(static_cast<size_t>(b.regionen), 0);
    for (int c = 0; c < N; ++c) {
      const int x = xVon(c), y = yVon(c);
      // Land cells on the left, right or bottom edge that are not no-road name the regions
      // touching those edges; the top edge is left out. Only seed regions (label below basis) can
      // start a cluster, and the list is shuffled so the order of tries is random.
      if (!(x == 0 || x == W - 1 || y == H - 1) || strasse[c] || e.keineStrasse[c]) continue;
      const int r = b.region[c];
      if (r < basis && !gesehen[static_cast<size_t>(r)]) {
        gesehen[static_cast<size_t>(r)] = 1;
        randRegionen.push_back(r);
      }
    }
    zufall.mischen(randRegionen);
  }
  std::vector<std::uint8_t> verbraucht(static_cast<size_t>(b.regionen), 0);
  std::vector<int> nachbarn;
  // Each try grows a cluster of blocks from one edge region and cuts it off together with its ring
  // road; tries stop once the network has kStuecke pieces.
  for (size_t k = 0; k < randRegionen.size() && static_cast<int>(gr.size()) < kStuecke; ++k) {
    const int start = randRegionen[k];
    if (verbraucht[static_cast<size_t>(start)]) continue;
    std::vector<std::uint8_t> inC(static_cast<size_t>(b.regionen), 0);
    std::vector<int> cluster{start};
    inC[static_cast<size_t>(start)] = 1;
    // Target ring length in road cells, drawn from 260 to 420; it bounds how large a cut-off group
    // grows.
    const int ziel = zufall.zwischen(260, 420);
    std::vector<int> ring;
    // Up to 14 growth rounds. The ring is every main-piece road cell that is not fixed road and
    // borders land of a cluster region. kandidaten collects the unused seed regions beside those
    // ring cells, with repeats, so a region sharing more ring cells is more likely to be drawn.
    for (int runde = 0; runde < 14; ++runde) {
      ring.clear();
      std::vector<int> kandidaten;
      for (int c = 0; c < N; ++c) {
        if (!strasse[c] || id[c] != haupt || istStrasse(e, c)) continue;
        landNachbarRegionen(c, nachbarn);
        bool an = false;
        for (int r : nachbarn)
          if (inC[static_cast<size_t>(r)]) an = true;
        if (!an) continue;
        ring.push_back(c);
        for (int r : nachbarn)
          if (!inC[static_cast<size_t>(r)] && r < basis && !verbraucht[static_cast<size_t>(r)]) kandidaten.push_back(r);
      }
      // Growth stops once the ring is long enough or no candidate is left; otherwise one candidate
      // joins the cluster and the ring is rebuilt next round.
      if (static_cast<int>(ring.size()) >= ziel || kandidaten.empty()) break;
      const int neu = kandidaten[static_cast<size_t>(zufall.unter(static_cast<int>(kandidaten.size())))];
      inC[static_cast<size_t>(neu)] = 1;
      cluster.push_back(neu);
    }
    // Cut: road cells next to the ring that are not part of it.
    std::vector<std::uint8_t> imRing(N, 0);
    for (int c : ring) imRing[c] = 1;
    std::vector<int> schnitt;
    bool geht = true;
    // The cut is the main-piece road outside the ring that touches it at any of the 8 neighbours;
    // removing it leaves the ring with no road neighbour beyond itself. If a fixed road cell would
    // have to go, the try is dropped.
    for (int c = 0; c < N && geht; ++c) {
      if (!strasse[c] || imRing[c] || id[c] != haupt) continue;
      const int x = xVon(c), y = yVon(c);
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (drin(nx, ny) && imRing[zelle(nx, ny)]) {
          if (istStrasse(e, c)) geht = false;
          schnitt.push_back(c);
          break;
        }
      }
    }
    if (!geht) continue;
    for (int c : schnitt) strasse[c] = 0;
    // Short stubs the cut left without a link go back to land.
    std::vector<int> gr2;
    auto id2 = zaehlen(gr2);
    int haupt2 = static_cast<int>(std::max_element(gr2.begin(), gr2.end()) - gr2.begin());
    std::vector<int> stummel;
    // Stubs are pieces under 40 cells that broke off the old main piece outside the ring and hold
    // no fixed road; they go back to land.
    for (int c = 0; c < N; ++c)
      if (strasse[c] && id2[c] != haupt2 && gr2[static_cast<size_t>(id2[c])] < 40 && !imRing[c] && !istStrasse(e, c) &&
          id[c] == haupt)
        stummel.push_back(c);
    for (int c : stummel) strasse[c] = 0;
    id2 = zaehlen(gr2);
    haupt2 = static_cast<int>(std::max_element(gr2.begin(), gr2.end()) - gr2.begin());
    // A try is kept only if it raised the piece count without passing kStuecke and the largest
    // piece still has more than 12000 cells; its blocks are then marked used. Otherwise the cut
    // and the stubs are restored, which returns strasse to its state before the try.
    if (gr2.size() > gr.size() && static_cast<int>(gr2.size()) <= kStuecke && gr2[static_cast<size_t>(haupt2)] > 12000) {
      gr = gr2;
      id = id2;
      haupt = haupt2;
      for (int r : cluster) verbraucht[static_cast<size_t>(r)] = 1;
    } else {
      for (int c : stummel) strasse[c] = 1;
      for (int c : schnitt) strasse[c] = 1;
    }
  }
  // Fails unless the cuts reached exactly kStuecke pieces.
  if (static_cast<int>(gr.size()) != kStuecke) throw std::runtime_error("road network: wrong number of pieces");

  // Bring the main piece and the others to their cell counts: widen along a
  // road, or take back a cell that separates nothing.
  auto ringGruppen = [&](int c) {
    // Road neighbours of c form how many groups around it?
    int maske = 0;
    // Bit r of maske marks a road neighbour in ring direction r. Groups come from a search over
    // the 8 directions that joins two directions whose offsets differ by at most one in x and in
    // y. A result of 1 means the road around c stays connected without c. Example: road only to
    // the north and south gives two groups, so c is a bridge.
    const int x = xVon(c), y = yVon(c);
    for (int r = 0; r < 8; ++r) {
      const int nx = x + kRingDx[r], ny = y + kRingDy[r];
      if (drin(nx, ny) && strasse[zelle(nx, ny)]) maske |= 1 << r;
    }
    int gruppen = 0;
    int gesehen = 0;
    for (int r = 0; r < 8; ++r) {
      if (!(maske & (1 << r)) || (gesehen & (1 << r))) continue;
      ++gruppen;
      std::vector<int> st{r};
      gesehen |= 1 << r;
      while (!st.empty()) {
        const int q = st.back();
        st.pop_back();
        for (int s2 = 0; s2 < 8; ++s2) {
          if (!(maske & (1 << s2)) || (gesehen & (1 << s2))) continue;
          // Offsets within one step of each other are neighbouring cells themselves, so north and
          // east join, while north and south do not.
          if (std::abs(kRingDx[q] - kRingDx[s2]) <= 1 && std::abs(kRingDy[q] - kRingDy[s2]) <= 1) {
            gesehen |= 1 << s2;
            st.push_back(s2);
          }
        }
      }
    }
    return gruppen;
  };
  // Moves the cell count of the main piece (hauptStueck true) or of all other pieces together to
  // soll. It runs up to 50 rounds over a shuffled cell order, recounts pieces after each round and
  // throws if soll is not reached.
  auto anpassen = [&](bool hauptStueck, int soll) {
    for (int runde = 0; runde < 50; ++runde) {
      long long ist = 0;
      for (size_t k = 0; k < gr.size(); ++k)
        if ((static_cast<int>(k) == haupt) == hauptStueck) ist += gr[k];
      if (ist == soll) return;
      std::vector<int> reihe(N);
      for (int c = 0; c < N; ++c) reihe[c] = c;
      zufall.mischen(reihe);
      // A positive fehlt means cells to add and a negative one cells to remove; each change moves
      // it one step toward 0, and the round stops at 0.
      long long fehlt = soll - ist;
      for (int c : reihe) {
        if (fehlt == 0) break;
        const int x = xVon(c), y = yVon(c);
        if (fehlt > 0) {
          // Widen: a land cell beside three road cells of the right pieces.
          if (strasse[c] || e.keineStrasse[c] || e.karte.wiese[c] || e.eigeneRegion[c] >= 0) continue;
          // A widening cell needs at least 3 road neighbours, at least one of them orthogonal, all
          // in one piece of the selected kind, and no meadow neighbour. A cell touching two pieces
          // would join them, so fremd rejects it.
          int passend = 0, vierer = 0, stueck = -1;
          bool fremd = false;
          for (int r = 0; r < 8; ++r) {
            const int nx = x + kRingDx[r], ny = y + kRingDy[r];
            if (!drin(nx, ny)) continue;
            const int n = zelle(nx, ny);
            if (e.karte.wiese[n]) fremd = true;
            if (!strasse[n]) continue;
            if ((id[n] == haupt) != hauptStueck || (stueck >= 0 && id[n] != stueck)) fremd = true;
            stueck = id[n];
            ++passend;
            if (kRingDx[r] == 0 || kRingDy[r] == 0) ++vierer;
          }
          if (fremd || passend < 3 || vierer == 0) continue;
          // First rounds: only cells beside a straight stretch, so that roads
          // widen into clean double lanes.
          if (runde < 3) {
            const bool oben = drin(x - 1, y - 1) && drin(x + 1, y - 1) && strasse[zelle(x - 1, y - 1)] &&
                              strasse[zelle(x, y - 1)] && strasse[zelle(x + 1, y - 1)];
            const bool unten = drin(x - 1, y + 1) && drin(x + 1, y + 1) && strasse[zelle(x - 1, y + 1)] &&
                               strasse[zelle(x, y + 1)] && strasse[zelle(x + 1, y + 1)];
            const bool links = drin(x - 1, y - 1) && drin(x - 1, y + 1) && strasse[zelle(x - 1, y - 1)] &&
                               strasse[zelle(x - 1, y)] && strasse[zelle(x - 1, y + 1)];
            const bool rechts = drin(x + 1, y - 1) && drin(x + 1, y + 1) && strasse[zelle(x + 1, y - 1)] &&
                                strasse[zelle(x + 1, y)] && strasse[zelle(x + 1, y + 1)];
            // Early rounds also need exactly 3 road neighbours, so the three must be the full
            // straight row on one side.
            if (passend != 3 || !(oben || unten || links || rechts)) continue;
          }
          strasse[c] = 1;
          // The new cell takes its piece's id at once, so later cells in the same round see it as
          // part of that piece.
          id[c] = stueck;
          --fehlt;
        } else {
          // Narrow: a road cell whose land neighbours all lie in its region.
          if (!strasse[c] || istStrasse(e, c) || (id[c] == haupt) != hauptStueck) continue;
          bool sicher = true, land = false;
          for (int r = 0; r < 8 && sicher; ++r) {
            const int nx = x + kRingDx[r], ny = y + kRingDy[r];
            if (!drin(nx, ny)) continue;
            const int n = zelle(nx, ny);
            if (strasse[n]) continue;
            land = true;
            // Every land neighbour must lie in c's own region and not be no-road, so the freed
            // cell joins that block without letting it touch another block.
            if (b.region[n] != b.region[c] || e.keineStrasse[n]) sicher = false;
          }
          // At least one land neighbour is needed, and with one road group around c the piece
          // cannot split when c goes.
          if (!sicher || !land || ringGruppen(c) != 1) continue;
          strasse[c] = 0;
          ++fehlt;
        }
      }
      // Ids and haupt are recomputed because the changes can alter piece sizes and numbering.
      id = zaehlen(gr);
      haupt = static_cast<int>(std::max_element(gr.begin(), gr.end()) - gr.begin());
    }
    throw std::runtime_error("road network: cell counts not reached");
  };
  // The main piece is adjusted first. The second call changes only the other pieces, because a
  // widening cell beside the main piece counts as fremd and narrowing skips main-piece cells.
  anpassen(true, kHauptstueck);
  anpassen(false, kStrassenZellen - kHauptstueck);
  // The count is checked again, since neither call may join or split pieces.
  if (static_cast<int>(gr.size()) != kStuecke) throw std::runtime_error("road network: pieces changed");

  // The final road cells become type kWeg in the road patch and are marked fixed.
  for (int c = 0; c < N; ++c)
    if (strasse[c]) {
      e.karte.typ[c] = kWeg;
      e.karte.nummer[c] = kPatchStrassen;
      e.karte.fest[c] = 1;
    }
  return b;
}

}  // namespace regiongen
