#include "entwurf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "groessen.h"

namespace regiongen {
namespace {

std::vector<int> rechteck(int x0, int x1, int y0, int y1) {
  std::vector<int> z;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) z.push_back(zelle(x, y));
  return z;
}

void anhaengen(std::vector<int>& a, const std::vector<int>& b) { a.insert(a.end(), b.begin(), b.end()); }

// Marks cells around `zellen` (Chebyshev radius r) as closed to generated meadows.
void wiesenSperre(Entwurf& e, const std::vector<int>& zellen, int r) {
  for (int c : zellen)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        const int x = xVon(c) + dx, y = yVon(c) + dy;
        if (drin(x, y)) e.keineWiese[zelle(x, y)] = 1;
      }
}

// Rounds a mean the way the meadow records do: halves to the even neighbour.
int mitte(long long summe, long long n) {
  const long long q = summe / n, rest = summe % n;  // summe >= 0
  if (2 * rest < n) return static_cast<int>(q);
  if (2 * rest > n) return static_cast<int>(q + 1);
  return static_cast<int>(q % 2 == 0 ? q : q + 1);
}

struct Mittelpunkt {
  int x, y;
  bool hx, hy;  // exact halves
};

Mittelpunkt mittelpunkt(const std::vector<int>& zellen) {
  long long sx = 0, sy = 0;
  const long long n = static_cast<long long>(zellen.size());
  for (int c : zellen) {
    sx += xVon(c);
    sy += yVon(c);
  }
  return {mitte(sx, n), mitte(sy, n), (2 * sx) % (2 * n) == n, (2 * sy) % (2 * n) == n};
}

void setzeWiese(Entwurf& e, int nr, std::vector<int> zellen) {
  std::sort(zellen.begin(), zellen.end());
  for (int c : zellen) {
    e.karte.typ[c] = kWiese;
    e.karte.wiese[c] = static_cast<std::int16_t>(nr);
    e.karte.fest[c] = 1;
    e.keineStrasse[c] = 1;
  }
  e.wiesen[nr].zellen = zellen;
  e.wiesen[nr].erste = zellen.front();
  wiesenSperre(e, zellen, 1);
}

// The meadows whose patch number the region gives.
const std::map<int, int>& wiesenNummern() {
  static const std::map<int, int> m{{1, 9195},   {2, 9259},   {3, 9367},   {4, 9398},   {5, 9509},  {9, 9669},
                                    {66, 11279}, {78, 11453}, {90, 11574}, {97, 11716}, {346, 17263}, {347, 17280}};
  return m;
}

}  // namespace

void setzeFlaeche(Entwurf& e, const std::vector<int>& zellen, int typ, int nummer) {
  for (int c : zellen) {
    e.karte.typ[c] = static_cast<std::int8_t>(typ);
    e.karte.fest[c] = 1;
    e.karte.nummer[c] = nummer;
    e.keineStrasse[c] = 1;
    e.keineWiese[c] = 1;
  }
}

void setzeEigeneRegion(Entwurf& e, const std::vector<int>& zellen, int typ, int nummer) {
  setzeFlaeche(e, zellen, typ, nummer);
  for (int c : zellen) e.eigeneRegion[c] = e.eigeneRegionen;
  ++e.eigeneRegionen;
  wiesenSperre(e, zellen, 3);
}

namespace {

// Cells from the top edge down to a wavy lower edge between x0 and x1.
std::vector<int> vonObenBis(int x0, int x1, const std::vector<int>& tiefe) {
  std::vector<int> z;
  for (int x = x0; x <= x1; ++x)
    for (int y = 0; y < tiefe[static_cast<size_t>(x - x0)]; ++y) z.push_back(zelle(x, y));
  return z;
}

// A gently wavy depth profile of `breite` columns around `mittel` rows: two
// triangle waves of different periods, so that the edge does not repeat.
std::vector<int> welle(int breite, int mittel, int hub, int periode) {
  auto dreieck = [](int i, int p, int h) {
    const int q = i % p;
    const int auf = q < p / 2 ? q : p - q;  // 0 .. p/2
    return (4 * h * auf) / p - h;           // -h .. h
  };
  std::vector<int> t(static_cast<size_t>(breite));
  for (int i = 0; i < breite; ++i)
    t[static_cast<size_t>(i)] = mittel + dreieck(i, periode * 3, hub) + dreieck(i + 7, periode * 2 - 5, hub / 2);
  return t;
}

}  // namespace

void stempelSetzen(Entwurf& e) {
  // Top left corner: a field strip and a yard strip along the top edge, a
  // field, a hedge, a common reaching the top row beside them, two copses.
  setzeFlaeche(e, rechteck(0, 14, 0, 0), kFeld, 9545);
  setzeFlaeche(e, rechteck(0, 14, 1, 1), kWeg, 9599);
  setzeFlaeche(e, rechteck(0, 9, 2, 4), kFeld, 9631);
  {
    auto hecke = rechteck(10, 10, 2, 4);
    anhaengen(hecke, rechteck(0, 10, 5, 5));
    setzeFlaeche(e, hecke, kWald, 9632);
  }
  {
    auto gruen = rechteck(15, 18, 0, 1);
    anhaengen(gruen, rechteck(11, 18, 2, 5));
    anhaengen(gruen, rechteck(0, 18, 6, 10));
    anhaengen(gruen, rechteck(4, 18, 11, 13));
    anhaengen(gruen, rechteck(0, 18, 14, 14));
    anhaengen(gruen, rechteck(4, 18, 15, 17));
    setzeFlaeche(e, gruen, kGruen, 8415);
  }
  setzeFlaeche(e, rechteck(0, 3, 11, 13), kWald, 9862);
  setzeFlaeche(e, rechteck(0, 3, 15, 17), kWald, 9951);

  // Top right corner: a field on the top rows; a road comes in along row 3 and
  // leaves the map down the right edge; a copse below.
  setzeFlaeche(e, rechteck(490, 500, 0, 2), kAcker, 9533);
  {
    auto strasse = rechteck(491, 500, 3, 3);
    anhaengen(strasse, rechteck(500, 500, 4, 10));
    setzeFlaeche(e, strasse, kWeg, kPatchStrassen);
    auto wald = rechteck(490, 490, 3, 3);
    anhaengen(wald, rechteck(490, 499, 4, 10));
    anhaengen(wald, rechteck(490, 500, 11, 12));
    setzeFlaeche(e, wald, kWald, -1);
  }

  // Bottom right corner: two fields on either side of a road that ends at the edge.
  setzeFlaeche(e, rechteck(486, 500, 290, 295), kAcker, 17075);
  setzeFlaeche(e, rechteck(487, 500, 296, 296), kWeg, kPatchStrassen);
  setzeFlaeche(e, rechteck(486, 486, 296, 300), kFeld, -1);
  setzeFlaeche(e, rechteck(487, 500, 297, 300), kAcker, 17225);

  // Bottom left corner: a field above a road along the bottom edge.
  setzeFlaeche(e, rechteck(0, 15, 290, 299), kFeld, 17070);
  setzeFlaeche(e, rechteck(0, 17, 300, 300), kWeg, kPatchStrassen);

  // The bottom strip below a road that dips into the map: the last patches of
  // the scan, the last two meadows among them.
  {
    auto strasse = rechteck(120, 250, 298, 298);
    anhaengen(strasse, rechteck(120, 120, 299, 300));
    anhaengen(strasse, rechteck(250, 250, 299, 300));
    setzeFlaeche(e, strasse, kWeg, kPatchStrassen);
    setzeFlaeche(e, rechteck(121, 140, 299, 300), kGraben, 17261);
    auto haus = rechteck(141, 165, 299, 299);
    anhaengen(haus, rechteck(141, 153, 300, 300));
    for (int x : {155, 158, 163, 164, 165, 166}) haus.push_back(zelle(x, 300));
    setzeFlaeche(e, haus, kSiedlung, 17262);
    setzeFlaeche(e, rechteck(156, 157, 300, 300), kGarten, 17281);
    setzeFlaeche(e, rechteck(159, 162, 300, 300), kAcker, 17282);
    auto feld = rechteck(167, 180, 299, 299);
    anhaengen(feld, rechteck(167, 169, 300, 300));
    anhaengen(feld, rechteck(176, 180, 300, 300));
    setzeFlaeche(e, feld, kFeld, 17264);
    setzeFlaeche(e, rechteck(170, 175, 300, 300), kAcker, 17283);
    setzeFlaeche(e, rechteck(181, 184, 299, 300), kGarten, 17265);
    setzeFlaeche(e, rechteck(185, 200, 299, 300), kFeld, 17266);
    setzeFlaeche(e, rechteck(201, 204, 299, 300), kGarten, 17267);
    setzeFlaeche(e, rechteck(205, 249, 299, 300), kFeld, 17268);
  }
  // The last grassland patch of the scan.
  setzeFlaeche(e, rechteck(300, 305, 298, 300), kGruen, 17241);

  // The common along the top edge: one patch of two pieces split by a road.
  {
    auto links = welle(58, 56, 5, 23);
    auto rechts = welle(51, 50, 6, 19);
    // Deepen the right piece row by row until the two hold the patch's cells.
    int summe = 0;
    for (int t : links) summe += t;
    for (int t : rechts) summe += t;
    for (size_t i = 0; summe != 6189; i = (i + 7) % rechts.size()) {
      const int d = summe < 6189 ? 1 : -1;
      rechts[i] += d;
      summe += d;
    }
    setzeEigeneRegion(e, vonObenBis(64, 121, links), kGruen, 9063);
    for (int c : vonObenBis(123, 173, rechts)) {
      e.karte.typ[c] = kGruen;
      e.karte.fest[c] = 1;
      e.karte.nummer[c] = 9063;
      e.keineStrasse[c] = 1;
      e.keineWiese[c] = 1;
      e.eigeneRegion[c] = e.eigeneRegionen;
    }
    ++e.eigeneRegionen;
    wiesenSperre(e, vonObenBis(123, 173, rechts), 3);
  }
  // Pairs of fields, houses on the top edge, each pair one patch cut by a track.
  {
    auto paar = [&](int xa0, int xa1, int ta, int xb0, int xb1, int tb, int typ, int nummer) {
      setzeEigeneRegion(e, rechteck(xa0, xa1, 0, ta - 1), typ, nummer);
      setzeEigeneRegion(e, rechteck(xb0, xb1, 0, tb - 1), typ, nummer);
    };
    paar(212, 229, 8, 231, 248, 7, kFeld, 9070);
    paar(253, 265, 6, 267, 279, 7, kFeld, 9370);
    paar(372, 385, 7, 387, 399, 9, kSiedlung, 8847);
  }
  // A brook that leaves the map and comes back: two pieces on the top edge.
  {
    std::vector<int> a{zelle(440, 0), zelle(440, 1), zelle(441, 2), zelle(441, 3), zelle(441, 4)};
    std::vector<int> b{zelle(447, 0), zelle(447, 1), zelle(447, 2), zelle(446, 3)};
    setzeFlaeche(e, a, kGraben, 9284);
    setzeFlaeche(e, b, kGraben, 9284);
    wiesenSperre(e, a, 3);
    wiesenSperre(e, b, 3);
  }
  // A wood on the left edge cut by a road: one patch of two pieces.
  setzeEigeneRegion(e, rechteck(0, 9, 80, 92), kWald, 11761);
  setzeEigeneRegion(e, rechteck(0, 11, 94, 105), kWald, 11761);
  // The large block of the works.
  {
    auto block = rechteck(62, 119, 218, 272);
    anhaengen(block, rechteck(62, 73, 273, 273));
    setzeEigeneRegion(e, block, kSonder, kPatchWerk);
  }

  // No generated meadow on the top row, near the bottom edge, in the works
  // area, or where the patches of several pieces are built later.
  for (int x = 0; x < W; ++x) e.keineWiese[zelle(x, 0)] = 1;
  for (int y = 294; y < H; ++y)
    for (int x = 0; x < W; ++x) e.keineWiese[zelle(x, y)] = 1;
  for (int c : rechteck(18, 149, 199, 284)) e.keineWiese[c] = 1;  // the works
  for (int c : rechteck(0, 21, 0, 20)) e.keineWiese[c] = 1;
  for (int c : rechteck(486, 500, 0, 14)) e.keineWiese[c] = 1;
}

namespace {

// One attempt at a meadow of `n` cells whose first cell is (x0, y0). Compact
// or elongated parallelograms; with `aussen` an L whose centre lies outside.
std::vector<int> formVersuch(int n, int x0, int y0, bool aussen, GenZufall& z) {
  std::vector<int> zellen;
  bool draussen = false;
  auto neu = [&](int x, int y) {
    if (!drin(x, y)) draussen = true;
    else zellen.push_back(zelle(x, y));
  };
  if (n == 1) return {zelle(x0, y0)};
  if (aussen) {
    // Vertical arm of width bw and height bh, then a foot of height hh to the
    // right or left: an L whose centre lies in its bend.
    const double wurzel = std::sqrt(static_cast<double>(n));
    for (int versuch = 0; versuch < 40; ++versuch) {
      const int bw = z.zwischen(std::max(1, static_cast<int>(wurzel / 4)), std::max(1, static_cast<int>(wurzel / 2)));
      const int bh = z.zwischen(2, std::max(2, std::min(6 * bw + 2, n / (2 * bw) + 1)));
      const int rest = n - bw * bh;
      if (rest <= bw) continue;
      // The foot: rows of width hw below the arm, the last one partial.
      const int hw = z.zwischen(bw + 1, std::max(bw + 1, std::min(rest, 6 * bw + 6)));
      const int fussReihen = (rest + hw - 1) / hw;
      if (fussReihen > bw + 1) continue;
      const bool rechts = z.chance(1, 2);
      zellen.clear();
      draussen = false;
      for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) neu(x0 + x, y0 + y);
      for (int k = 0; k < rest; ++k) {
        const int x = k % hw, y = k / hw;
        neu(rechts ? x0 + x : x0 + bw - 1 - x, y0 + bh + y);
      }
      if (draussen) return {};
      return zellen;
    }
    return {};
  }
  const double wurzel = std::sqrt(static_cast<double>(n));
  // Width between 0.45 and 2.2 times the square root: strips and blocks; at
  // least two cells wide once there are more than four.
  const int wmin = std::max(n > 4 ? 2 : 1, static_cast<int>(wurzel * 0.45));
  const int wmax = std::max(wmin, std::min(n, static_cast<int>(wurzel * 2.2) + 1));
  const int w = z.zwischen(wmin, wmax);
  const int h = (n + w - 1) / w;
  const int erste = (h == 1) ? n : z.zwischen(std::max(1, n - w * (h - 1)), w);
  // Slant: a shift of zaehler/nenner cells per row, steep only for wide shapes.
  static const int kSchraege[][2] = {{0, 1}, {0, 1}, {1, 3}, {-1, 3}, {1, 2}, {-1, 2}, {1, 1}, {-1, 1}};
  const int schraegen = (w >= 4 && h <= w) ? 8 : (w >= 2 && h <= 2 * w) ? 6 : (w >= 2) ? 4 : 2;
  const auto& s = kSchraege[z.unter(schraegen)];
  int rest = n;
  for (int r = 0; r < h && rest > 0; ++r) {
    const int laenge = (r == 0) ? erste : std::min(w, rest);
    const int verschiebung = (r * s[0]) / s[1];
    // The first row starts at x0; later rows keep the slant, a short last row
    // sits left or right.
    int start = x0 + verschiebung;
    if (r > 0 && laenge < w && z.chance(1, 2)) start += w - laenge;
    if (r == 0) start = x0;
    for (int i = 0; i < laenge; ++i) neu(start + i, y0 + r);
    rest -= laenge;
  }
  if (draussen) return {};
  return zellen;
}

bool formPasst(const Entwurf& e, const std::vector<int>& zellen, const std::vector<std::uint8_t>& belegt, int x0,
               int y0) {
  for (int c : zellen) {
    const int y = yVon(c);
    if (e.keineWiese[c] || belegt[c]) return false;
    if (y < y0 || (y == y0 && xVon(c) < x0)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> haelftenPlan(const std::vector<int>& groessen, GenZufall& zufall) {
  std::vector<int> plan(348, 0);
  plan[9] = 1;
  plan[78] = 1;
  plan[97] = 3;
  const auto& fest = festeGroessen();
  // A meadow of two cells side by side always has one half; the others of
  // even size get theirs by lot up to the region's 49.
  int haelften = 4;
  std::vector<int> kandidaten;
  for (int i = 6; i <= 345; ++i) {
    if (fest.count(i)) continue;
    if (groessen[i] == 2) {
      plan[i] = zufall.chance(1, 2) ? 1 : 2;
      ++haelften;
    } else if (groessen[i] % 2 == 0) {
      kandidaten.push_back(i);
    }
  }
  zufall.mischen(kandidaten);
  for (size_t k = 0; haelften < 49 && k < kandidaten.size(); ++k, ++haelften)
    plan[kandidaten[k]] = zufall.chance(1, 2) ? 1 : 2;
  if (haelften != 49) throw std::runtime_error("too many meadows of two cells for 49 halves");
  return plan;
}

// Horizontal pairs have an x half, vertical pairs a y half.
namespace {
bool flaggenPassen(const std::vector<int>& zellen, int plan, bool aussen) {
  const Mittelpunkt m = mittelpunkt(zellen);
  if (m.hx != ((plan & 1) != 0) || m.hy != ((plan & 2) != 0)) return false;
  const bool innen = std::binary_search(zellen.begin(), zellen.end(), zelle(m.x, m.y));
  return aussen ? !innen : innen;
}
}  // namespace

void wiesenSetzen(Entwurf& e, const std::vector<int>& groessen, GenZufall& zufall) {
  std::vector<int> plan = haelftenPlan(groessen, zufall);
  std::vector<char> aussen(348, 0);
  for (int i : mittelpunktAussen()) aussen[i] = 1;

  // Meadows the region describes, set by hand.
  {
    auto m1 = rechteck(362, 364, 0, 8);
    m1.push_back(zelle(361, 4));
    m1.push_back(zelle(365, 4));
    setzeWiese(e, 1, m1);
    std::vector<int> m2;
    for (int c : rechteck(327, 349, 0, 4))
      if (c != zelle(349, 2)) m2.push_back(c);
    setzeWiese(e, 2, m2);
    setzeWiese(e, 3, {zelle(39, 0)});
    std::vector<int> m4;
    for (int c : rechteck(285, 320, 0, 20))
      if (!(yVon(c) == 10 && xVon(c) <= 287)) m4.push_back(c);
    setzeWiese(e, 4, m4);
    auto m5 = rechteck(476, 480, 0, 8);
    m5.push_back(zelle(475, 3));
    m5.push_back(zelle(475, 4));
    setzeWiese(e, 5, m5);
    auto m9 = rechteck(482, 487, 3, 3);
    m9.push_back(zelle(484, 4));
    m9.push_back(zelle(485, 4));
    setzeWiese(e, 9, m9);
    auto m66 = rechteck(404, 444, 60, 64);
    anhaengen(m66, rechteck(440, 443, 65, 107));
    setzeWiese(e, 66, m66);
    setzeWiese(e, 78, {zelle(7, 67), zelle(8, 67)});
    std::vector<int> m90;
    for (int c : rechteck(412, 438, 72, 94))
      if (!(xVon(c) >= 422 && xVon(c) <= 428 && yVon(c) >= 82 && yVon(c) <= 85)) m90.push_back(c);
    setzeWiese(e, 90, m90);
    // A copse in the middle of meadow 90.
    setzeFlaeche(e, rechteck(422, 428, 82, 85), kWald, -1);
    setzeWiese(e, 97, rechteck(49, 50, 78, 79));
    setzeWiese(e, 346, {zelle(166, 299)});
    setzeWiese(e, 347, {zelle(154, 300)});
    for (auto [nr, nummer] : wiesenNummern())
      for (int c : e.wiesen[nr].zellen) e.karte.nummer[c] = nummer;
  }

  // Valleys: brooks from the top edge to the bottom edge.
  {
    static const int kPunkte[4][5] = {
        {30, 45, 80, 170, 190}, {235, 210, 240, 290, 300}, {330, 360, 340, 385, 400}, {470, 445, 460, 450, 470}};
    for (const auto& p : kPunkte) {
      Tal t;
      t.x.resize(H);
      int wackel = 0;
      for (int y = 0; y < H; ++y) {
        const int abschnitt = std::min(3, y / 75);
        const int a = p[abschnitt], b = p[abschnitt + 1];
        const int basis = a + (b - a) * (y - abschnitt * 75) / 75;
        if (zufall.chance(1, 4)) wackel += zufall.zwischen(-1, 1);
        wackel = std::clamp(wackel, -6, 6);
        t.x[y] = std::clamp(basis + wackel, 1, W - 2);
      }
      e.taeler.push_back(t);
    }
  }

  // Cells within one cell of a meadow are closed to the next meadows.
  std::vector<std::uint8_t> belegt(N, 0);
  auto sperren = [&](int nr) {
    for (int c : e.wiesen[nr].zellen)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = xVon(c) + dx, y = yVon(c) + dy;
          if (drin(x, y)) belegt[zelle(x, y)] = 1;
        }
  };
  for (int nr = 1; nr <= 347; ++nr)
    if (!e.wiesen[nr].zellen.empty()) sperren(nr);

  // Target rows: evenly between the meadows whose first cell is fixed. The
  // free meadows go in largest first, each between the first cells of its
  // nearest neighbours in meadow order that stand already.
  std::vector<int> zielzeile(348, 0);
  {
    std::vector<std::pair<int, int>> anker{{5, 1}};
    for (int i = 6; i <= 345; ++i)
      if (!e.wiesen[i].zellen.empty()) anker.push_back({i, yVon(e.wiesen[i].erste)});
    anker.push_back({346, 293});
    for (size_t k = 0; k + 1 < anker.size(); ++k) {
      const auto [a, ya] = anker[k];
      const auto [b, yb] = anker[k + 1];
      for (int i = a + 1; i < b; ++i) zielzeile[i] = ya + (yb - ya) * (i - a) / (b - a);
    }
  }
  std::vector<int> reihenfolge;
  for (int i = 6; i <= 345; ++i)
    if (e.wiesen[i].zellen.empty()) reihenfolge.push_back(i);
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) { return groessen[a] > groessen[b]; });
  for (int i : reihenfolge) {
    int vorher = zelle(0, 1);  // after the yard strip of the top left corner
    for (int k = i - 1; k >= 6; --k)
      if (!e.wiesen[k].zellen.empty()) {
        vorher = e.wiesen[k].erste;
        break;
      }
    int bis = zelle(0, 293);
    for (int k = i + 1; k <= 345; ++k)
      if (!e.wiesen[k].zellen.empty()) {
        bis = e.wiesen[k].erste;
        break;
      }
    const int yv = yVon(vorher), yb = yVon(bis);
    const int ziel = std::clamp(zielzeile[i], yv, yb);
    bool gesetzt = false;
    // Rows nearest the target first.
    for (int abstand = 0; abstand <= yb - yv && !gesetzt; ++abstand) {
      for (int seite = 0; seite < 2 && !gesetzt; ++seite) {
        const int y = ziel + (seite == 0 ? abstand : -abstand);
        if ((seite == 1 && abstand == 0) || y < yv || y > yb) continue;
        if (y == kZeileOhneStart) continue;
        std::vector<int> frei;
        for (int x = 0; x < W; ++x) {
          const int c0 = zelle(x, y);
          if (c0 > vorher && c0 < bis && !e.keineWiese[c0] && !belegt[c0]) frei.push_back(x);
        }
        if (frei.empty()) continue;
        for (int versuch = 0; versuch < 80 && !gesetzt; ++versuch) {
          int x = frei[static_cast<size_t>(zufall.unter(static_cast<int>(frei.size())))];
          if (zufall.chance(3, 4)) {
            // The free cell nearest a point beside a valley floor.
            const Tal& t = e.taeler[zufall.unter(static_cast<int>(e.taeler.size()))];
            const int ziel_x = t.x[y] + zufall.zwischen(-18, 18);
            for (int f : frei)
              if (std::abs(f - ziel_x) < std::abs(x - ziel_x)) x = f;
          }
          for (int f = 0; f < 40 && !gesetzt; ++f) {
            auto zellen = formVersuch(groessen[i], x, y, aussen[i] != 0, zufall);
            if (zellen.empty()) continue;
            if (!formPasst(e, zellen, belegt, x, y)) continue;
            std::sort(zellen.begin(), zellen.end());
            if (!flaggenPassen(zellen, plan[i], aussen[i] != 0)) continue;
            setzeWiese(e, i, zellen);
            sperren(i);
            gesetzt = true;
          }
        }
      }
    }
    if (!gesetzt) throw std::runtime_error("no place for meadow " + std::to_string(i));
  }
}

}  // namespace regiongen
