/*
 * Labels a type raster in two passes. First, a stack-based flood fill over the eight neighbours
 * groups touching cells of one type into pieces, recording each piece's size, bounding box, first
 * cell and the number of the cell where the fill began. Second, the pieces are gathered into
 * patches: all pieces sharing one non-negative number join a single patch, while every piece
 * numbered -1 becomes a patch of its own. The per-type counts of pieces, patches and cells are
 * filled last from those lists, and the two target arrays hold the figures expected for each type.
 */
#include "analyse.h"

#include <map>
#include <stdexcept>
#include <string>

namespace regiongen {

const std::array<int, kTypen> kZielPatches{0, 121, 347, 396, 174, 15, 18, 260, 0, 706, 93, 122, 83, 2};
const std::array<int, kTypen> kZielZellen{0,    11693, 19861, 49588, 9299, 167,  355,
                                          2057, 0,     20706, 20272, 10428, 856, 5519};

Analyse analysieren(const Karte& k) {
  Analyse a;
  // A value of -1 means the cell is in no piece yet; a cell is marked as soon as it is pushed, so
  // no cell enters the stack twice.
  a.stueckVon.assign(N, -1);
  std::vector<int> stapel;
  for (int s = 0; s < N; ++s) {
    if (a.stueckVon[s] >= 0) continue;
    const int id = static_cast<int>(a.stuecke.size());
    Stueck st;
    st.typ = k.typ[s];
    st.erste = s;
    st.nummer = k.nummer[s];
    a.stueckVon[s] = id;
    stapel.push_back(s);
    while (!stapel.empty()) {
      const int c = stapel.back();
      stapel.pop_back();
      ++st.groesse;
      const int x = xVon(c), y = yVon(c);
      st.x0 = std::min(st.x0, x);
      st.x1 = std::max(st.x1, x);
      st.y0 = std::min(st.y0, y);
      st.y1 = std::max(st.y1, y);
      if (c < st.erste) st.erste = c;
      // Every cell reached from s must carry the number of s, so one piece never spans two fixed
      // numbers.
      if (k.nummer[c] != st.nummer)
        throw std::runtime_error("piece mixes patch numbers at x " + std::to_string(x) + " y " + std::to_string(y) +
                                 ": " + std::to_string(k.nummer[c]) + " and " + std::to_string(st.nummer));
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (a.stueckVon[n] < 0 && k.typ[n] == st.typ) {
          a.stueckVon[n] = id;
          stapel.push_back(n);
        }
      }
    }
    a.stuecke.push_back(st);
  }
  std::map<int, int> festePatches;
  for (size_t i = 0; i < a.stuecke.size(); ++i) {
    Stueck& st = a.stuecke[i];
    int p;
    // Only non-negative numbers are looked up, so each piece numbered -1 opens a fresh patch.
    if (st.nummer >= 0 && festePatches.count(st.nummer)) {
      p = festePatches[st.nummer];
    } else {
      p = static_cast<int>(a.patches.size());
      a.patches.push_back({});
      a.patches.back().typ = st.typ;
      a.patches.back().nummer = st.nummer;
      if (st.nummer >= 0) festePatches[st.nummer] = p;
    }
    PatchInfo& pi = a.patches[static_cast<size_t>(p)];
    // The first piece with a number fixes the patch's type; a later piece with that number but
    // another type is rejected.
    if (pi.typ != st.typ) throw std::runtime_error("patch " + std::to_string(st.nummer) + " has two types");
    st.patch = p;
    pi.stuecke.push_back(static_cast<int>(i));
    pi.zellen += st.groesse;
    if (pi.erste < 0 || st.erste < pi.erste) pi.erste = st.erste;
    pi.x0 = std::min(pi.x0, st.x0);
    pi.x1 = std::max(pi.x1, st.x1);
    pi.y0 = std::min(pi.y0, st.y0);
    pi.y1 = std::max(pi.y1, st.y1);
    ++a.stueckeJeTyp[static_cast<size_t>(st.typ)];
  }
  for (const auto& pi : a.patches) {
    ++a.patchesJeTyp[static_cast<size_t>(pi.typ)];
    a.zellenJeTyp[static_cast<size_t>(pi.typ)] += pi.zellen;
  }
  return a;
}

}  // namespace regiongen
