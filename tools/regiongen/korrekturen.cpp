#include "korrekturen.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "analyse.h"
#include "nummern.h"

namespace regiongen {
namespace {

struct Bezeichnet {
  int typ, zeile, nummer;
};
// Rows from the pace of the numbering between its fixed points.
const Bezeichnet kBezeichnet[] = {{kHof, 37, 10543},  {kTeich, 39, 10587}, {kTeich, 214, 15130},
                                  {kWald, 260, 16314}, {kHof, 277, 16772},  {kWeg, 287, 17000}};

// Types whose first or last patch the region names, with that patch's number.
struct Fenster {
  int typ, von, bis;  // numbers; -1 when open
};
const Fenster kFenster[] = {{kSiedlung, -1, 17262}, {kAcker, -1, 17283}, {kFeld, -1, 17268},
                            {kHof, 10543, 16772},   {kTeich, 10587, 15130}, {kGraben, -1, 17261},
                            {kWald, -1, 16314},     {kWeg, -1, 17000},      {kGruen, -1, 17241},
                            {kGarten, 9605, 17281}};

bool freierTyp(int t) { return t != kFrei && t != kWiese && t != 8 && t != kSonder; }

// Recolours a free piece into the most common neighbouring free type that
// touches no protected cell of that type; false when none fits.
bool umfaerben(Karte& k, const Analyse& a, int stueck, std::initializer_list<int> verboten = {}) {
  const Stueck& st = a.stuecke[static_cast<size_t>(stueck)];
  std::vector<int> zellen;
  for (int c = st.erste; c < N; ++c)
    if (a.stueckVon[c] == stueck) zellen.push_back(c);
  for (int c : zellen)
    if (k.fest[c]) return false;
  std::array<int, kTypen> anzahl{};
  unsigned festTypen = 0;
  for (int c : zellen)
    for (int r = 0; r < 8; ++r) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int n = zelle(nx, ny);
      if (a.stueckVon[n] == stueck) continue;
      if (k.fest[n]) festTypen |= 1u << k.typ[n];
      else ++anzahl[static_cast<size_t>(k.typ[n])];
    }
  int bestes = -1;
  for (int t = 1; t < kTypen; ++t) {
    if (!freierTyp(t) || t == kWeg || t == st.typ || (festTypen & (1u << t))) continue;
    if (std::find(verboten.begin(), verboten.end(), t) != verboten.end()) continue;
    if (anzahl[static_cast<size_t>(t)] == 0) continue;
    if (bestes < 0 || anzahl[static_cast<size_t>(t)] > anzahl[static_cast<size_t>(bestes)]) bestes = t;
  }
  if (bestes < 0) {
    for (int t : {kAcker, kFeld, kGruen, kSiedlung})
      if (t != st.typ && !(festTypen & (1u << t)) &&
          std::find(verboten.begin(), verboten.end(), t) == verboten.end()) {
        bestes = t;
        break;
      }
  }
  if (bestes < 0) return false;
  for (int c : zellen) k.typ[c] = static_cast<std::int8_t>(bestes);
  return true;
}

// Recolours a free piece into the type of a neighbouring free piece that
// starts earlier in the scan, so that the merged patch starts there.
bool nachObenVerschmelzen(Karte& k, const Analyse& a, int stueck) {
  const Stueck& st = a.stuecke[static_cast<size_t>(stueck)];
  std::vector<int> zellen;
  for (int c = st.erste; c < N; ++c)
    if (a.stueckVon[c] == stueck) zellen.push_back(c);
  unsigned festTypen = 0;
  std::array<int, kTypen> frueher{};
  for (int c : zellen) {
    if (k.fest[c]) return false;
    for (int r = 0; r < 8; ++r) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) continue;
      const int n = zelle(nx, ny);
      if (a.stueckVon[n] == stueck) continue;
      if (k.fest[n]) {
        festTypen |= 1u << k.typ[n];
        continue;
      }
      if (a.stuecke[static_cast<size_t>(a.stueckVon[n])].erste < st.erste) ++frueher[static_cast<size_t>(k.typ[n])];
    }
  }
  int bestes = -1;
  for (int t = 1; t < kTypen; ++t) {
    if (!freierTyp(t) || t == kWeg || (festTypen & (1u << t)) || frueher[static_cast<size_t>(t)] == 0) continue;
    if (bestes < 0 || frueher[static_cast<size_t>(t)] > frueher[static_cast<size_t>(bestes)]) bestes = t;
  }
  if (bestes < 0) return false;
  for (int c : zellen) k.typ[c] = static_cast<std::int8_t>(bestes);
  return true;
}

// A block right below a road starts in the row after it. The road takes the
// block's top row and gives back as many cells where it is two cells wide,
// so the road patch keeps its cells and its pieces.
bool unterStrasseVerschieben(Karte& k, const Analyse& a, int stueck) {
  const Stueck& st = a.stuecke[static_cast<size_t>(stueck)];
  const int y = yVon(st.erste);
  std::vector<int> oben;
  for (int c = st.erste; c < N && yVon(c) == y; ++c)
    if (a.stueckVon[c] == stueck) {
      if (k.fest[c] || !drin(xVon(c), y - 1) || k.nummer[zelle(xVon(c), y - 1)] != kPatchStrassen) return false;
      oben.push_back(c);
    }
  if (static_cast<int>(oben.size()) >= st.groesse) return false;
  auto istStrasse = [&](int c) { return k.nummer[c] == kPatchStrassen; };
  const int strassenStueck = a.stueckVon[zelle(xVon(oben[0]), y - 1)];
  for (int c : oben)
    if (a.stueckVon[zelle(xVon(c), y - 1)] != strassenStueck) return false;
  // Road cells of the same piece that can go: their land neighbours all belong to one free
  // piece, and the road stays in one piece around them.
  std::vector<int> abgeben;
  for (int c = 0; c < N && abgeben.size() < oben.size(); ++c) {
    if (!istStrasse(c) || a.stueckVon[c] != strassenStueck || std::abs(yVon(c) - y) < 3) continue;
    const int m = ringMaske(c, istStrasse);
    if (m == 0 || ringGruppen(m) != 1) continue;
    int nachbar = -1;
    bool geht = true;
    for (int r = 0; r < 8 && geht; ++r) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (!drin(nx, ny)) {
        geht = false;
        continue;
      }
      const int n = zelle(nx, ny);
      if (istStrasse(n)) continue;
      if (k.fest[n] || (nachbar >= 0 && a.stueckVon[n] != nachbar)) geht = false;
      nachbar = a.stueckVon[n];
    }
    // The cell must not leave a row or column without road; keep it simple:
    // only cells whose row and column hold other road cells nearby.
    if (!geht || nachbar < 0) continue;
    bool zeileDa = false;
    for (int x = 0; x < W && !zeileDa; ++x) zeileDa = x != xVon(c) && istStrasse(zelle(x, yVon(c)));
    bool spalteDa = false;
    for (int yy = 0; yy < H && !spalteDa; ++yy) spalteDa = yy != yVon(c) && istStrasse(zelle(xVon(c), yy));
    if (!zeileDa || !spalteDa) continue;
    bool nah = false;
    for (int g : abgeben) nah |= std::abs(xVon(g) - xVon(c)) <= 2 && std::abs(yVon(g) - yVon(c)) <= 2;
    if (nah) continue;
    abgeben.push_back(c);
  }
  if (abgeben.size() < oben.size()) return false;
  for (int c : abgeben) {
    int nachbarTyp = -1;
    for (int r = 0; r < 8; ++r) {
      const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
      if (drin(nx, ny) && !istStrasse(zelle(nx, ny))) nachbarTyp = k.typ[zelle(nx, ny)];
    }
    k.typ[c] = static_cast<std::int8_t>(nachbarTyp);
    k.nummer[c] = -1;
    k.fest[c] = 0;
  }
  for (int c : oben) {
    k.typ[c] = kWeg;
    k.nummer[c] = kPatchStrassen;
    k.fest[c] = 1;
  }
  return true;
}

// First cell of the protected patch with the given number.
int ersteZelleVon(const Karte& k, int nummer) {
  for (int c = 0; c < N; ++c)
    if (k.nummer[c] == nummer) return c;
  return -1;
}

}  // namespace

void ersteUndLetztePflanzen(Entwurf& e, GenZufall& zufall) {
  Karte& k = e.karte;
  for (const auto& b : kBezeichnet) {
    bool gesetzt = false;
    for (int versuch = 0; versuch < 200000 && !gesetzt; ++versuch) {
      const int x0 = zufall.zwischen(25, W - 26);
      const int n = zufall.zwischen(6, 14);
      const int breite = zufall.zwischen(2, 4);
      std::vector<int> zellen;
      for (int i = 0; i < n; ++i) zellen.push_back(zelle(x0 + i % breite, b.zeile + i / breite));
      bool passt = true;
      for (int c : zellen) {
        if (k.fest[c] || k.typ[c] == kGraben) passt = false;
        for (int r = 0; r < 8 && passt; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (!drin(nx, ny)) continue;
          const int nb = zelle(nx, ny);
          if (k.typ[nb] == b.typ && std::find(zellen.begin(), zellen.end(), nb) == zellen.end()) passt = false;
          if (k.typ[nb] == kWiese || k.nummer[nb] == kPatchStrassen) passt = false;
        }
      }
      if (!passt) continue;
      setzeFlaeche(e, zellen, b.typ, b.nummer);
      gesetzt = true;
    }
    if (!gesetzt) throw std::runtime_error("no place for the designated patch " + std::to_string(b.nummer));
  }
}

Reparaturziel zielBerechnen(const Karte& k) {
  Reparaturziel z;
  z.vonZelle.fill(-1);
  z.bisZelle.fill(N);
  const Analyse a = analysieren(k);
  for (int t = 0; t < kTypen; ++t) {
    z.stuecke[static_cast<size_t>(t)] = kZielPatches[static_cast<size_t>(t)];
    z.zellen[static_cast<size_t>(t)] = kZielZellen[static_cast<size_t>(t)];
  }
  for (const auto& p : a.patches)
    if (p.nummer >= 0) z.stuecke[static_cast<size_t>(p.typ)] += static_cast<int>(p.stuecke.size()) - 1;
  for (const auto& f : kFenster) {
    if (f.von >= 0) {
      const int c = ersteZelleVon(k, f.von);
      z.vonZelle[static_cast<size_t>(f.typ)] = c < 0 ? N : c;  // closed until the first one is planted
    }
    if (f.bis >= 0) {
      const int c = ersteZelleVon(k, f.bis);
      if (c >= 0) z.bisZelle[static_cast<size_t>(f.typ)] = c;
    }
  }
  z.median = 15;
  // Rows whose patch starts are fixed: the first five and the last fifteen.
  for (int c = 0; c < N; ++c)
    if (yVon(c) <= 4 || yVon(c) >= 286 || yVon(c) == kZeileOhneStart) z.gesperrt[c] = 1;
  return z;
}

void fensterKorrigieren(Karte& k, const Reparaturziel& ziel) {
  for (int runde = 0; runde < 20; ++runde) {
    const Analyse a = analysieren(k);
    int geaendert = 0;
    for (size_t i = 0; i < a.stuecke.size(); ++i) {
      const Stueck& st = a.stuecke[i];
      if (!freierTyp(st.typ)) continue;
      if (st.erste > ziel.vonZelle[static_cast<size_t>(st.typ)] && st.erste < ziel.bisZelle[static_cast<size_t>(st.typ)])
        continue;
      bool fest = false;
      for (int c = st.erste; c < N && !fest; ++c)
        if (a.stueckVon[c] == static_cast<int>(i) && k.fest[c]) fest = true;
      if (fest) continue;
      if (umfaerben(k, a, static_cast<int>(i))) ++geaendert;
    }
    if (geaendert == 0) return;
  }
}

void obereZeileKorrigieren(Karte& k, GenZufall& zufall) {
  // Types that may reach the top row, and those the top-row numbers need.
  auto erlaubt = [](int t) {
    return t == kSiedlung || t == kAcker || t == kFeld || t == kGraben || t == kWald || t == kWeg || t == kGruen;
  };
  for (int runde = 0; runde < 400; ++runde) {
    const Analyse a = analysieren(k);
    const auto oben = obereZeilePatches(a);
    // Pieces on the top row of a type that may not be there.
    bool geaendert = false;
    for (int p : oben) {
      const auto& pi = a.patches[static_cast<size_t>(p)];
      if (pi.nummer >= 0 || erlaubt(pi.typ)) continue;
      if (umfaerben(k, a, pi.stuecke[0], {kGarten, kHof, kTeich})) {
        geaendert = true;
        break;
      }
    }
    if (geaendert) continue;
    std::array<int, kTypen> frei{};
    for (int p : oben)
      if (a.patches[static_cast<size_t>(p)].nummer < 0) ++frei[static_cast<size_t>(a.patches[static_cast<size_t>(p)].typ)];
    // Needed among the free ones: 11, two of 10/11, 1, 7, one of 1/7/10/11, 3, 9.
    int fehlt = -1;
    if (frei[kSiedlung] < 1) fehlt = kSiedlung;
    else if (frei[kGraben] < 1) fehlt = kGraben;
    else if (frei[kAcker] < 1) fehlt = kAcker;
    else if (frei[kWald] < 1) fehlt = kWald;
    else if (frei[kGruen] + frei[kWeg] < 4) fehlt = kGruen;
    const int anzahl = static_cast<int>(oben.size());
    if (anzahl == 55 && fehlt < 0) return;
    if (anzahl < 55 || fehlt >= 0) {
      // A new small patch on the top row: a ditch, a tree, a patch of grass.
      const int t = fehlt >= 0 ? fehlt : (zufall.chance(1, 2) ? kGraben : kWald);
      for (int versuch = 0; versuch < 5000; ++versuch) {
        const int x = zufall.zwischen(1, W - 2);
        const int c = zelle(x, 0);
        if (k.fest[c] || k.typ[c] == t || !freierTyp(k.typ[c])) continue;
        // Its neighbours: none of type t, the host stays one piece and on the top row.
        const int a0 = k.typ[c];
        if (ringMaske(c, [&](int n) { return k.typ[n] == t; }) != 0) continue;
        const int m = ringMaske(c, [&](int n) { return k.typ[n] == a0; });
        if (m == 0 || ringGruppen(m) != 1) continue;
        if (k.typ[zelle(x - 1, 0)] != a0 && k.typ[zelle(x + 1, 0)] != a0) continue;
        if (k.fest[zelle(x - 1, 0)] || k.fest[zelle(x + 1, 0)]) continue;
        k.typ[c] = static_cast<std::int8_t>(t);
        break;
      }
    } else {
      // One patch fewer: recolour the smallest free one into a neighbour.
      int kleinster = -1;
      for (int p : oben) {
        const auto& pi = a.patches[static_cast<size_t>(p)];
        if (pi.nummer >= 0) continue;
        if (kleinster < 0 || pi.zellen < a.patches[static_cast<size_t>(kleinster)].zellen) kleinster = p;
      }
      if (kleinster < 0 || !umfaerben(k, a, a.patches[static_cast<size_t>(kleinster)].stuecke[0], {kGarten, kHof, kTeich}))
        throw std::runtime_error("top row: cannot remove a patch");
    }
  }
  throw std::runtime_error("top row: no 55 patches");
}

void zeilenKorrigieren(Karte& k, GenZufall& zufall) {
  (void)zufall;
  for (int runde = 0; runde < 200; ++runde) {
    const Analyse a = analysieren(k);
    bool geaendert = false;
    std::vector<int> zeile290;
    int wiesen290 = 0;
    for (size_t i = 0; i < a.patches.size() && !geaendert; ++i) {
      const auto& pi = a.patches[i];
      const int y = yVon(pi.erste), x = xVon(pi.erste);
      if (y == 290 && x > 0 && x < 486 && pi.nummer < 0) {
        if (pi.typ == kWiese) ++wiesen290;
        else zeile290.push_back(static_cast<int>(i));
      }
      if (pi.nummer >= 0 || pi.typ == kWiese) continue;
      if (y >= 298 || (y == 299 && (x < 121 || x > 249)) || y == kZeileOhneStart) {
        geaendert = nachObenVerschmelzen(k, a, pi.stuecke[0]) ||
                    (y == kZeileOhneStart && unterStrasseVerschieben(k, a, pi.stuecke[0])) ||
                    umfaerben(k, a, pi.stuecke[0]);
        if (!geaendert) throw std::runtime_error("bottom rows: cannot remove a patch starting in row " + std::to_string(y));
      }
    }
    if (geaendert) continue;
    const size_t soll290 = static_cast<size_t>(4 - wiesen290);
    if (zeile290.size() > soll290) {
      std::stable_sort(zeile290.begin(), zeile290.end(),
                [&](int p, int q) { return a.patches[static_cast<size_t>(p)].zellen < a.patches[static_cast<size_t>(q)].zellen; });
      if (!umfaerben(k, a, a.patches[static_cast<size_t>(zeile290[0])].stuecke[0]))
        throw std::runtime_error("row 290: cannot remove a patch");
      continue;
    }
    if (zeile290.size() < soll290) {
      // A small pool starting in row 290.
      bool gesetzt = false;
      for (int x = 30; x < 480 && !gesetzt; x += 7) {
        const int c = zelle(x, 290);
        const int a0 = k.typ[c];
        if (k.fest[c] || !freierTyp(a0) || a0 == kGraben) continue;
        if (ringMaske(c, [&](int n) { return k.typ[n] == kGraben; }) != 0) continue;
        const int m = ringMaske(c, [&](int n) { return k.typ[n] == a0; });
        if (m == 0 || ringGruppen(m) != 1) continue;
        // The host must not start at this cell.
        if (a.stuecke[static_cast<size_t>(a.stueckVon[c])].erste == c) continue;
        k.typ[c] = kGraben;
        gesetzt = true;
      }
      if (!gesetzt) throw std::runtime_error("row 290: no place for a patch");
      continue;
    }
    // Every other row from 5 on has a patch starting in it.
    {
      std::vector<std::uint8_t> mitStart(H, 0);
      for (const auto& pi : a.patches) mitStart[static_cast<size_t>(yVon(pi.erste))] = 1;
      for (int y = 5; y <= 297 && !geaendert; ++y) {
        if (mitStart[static_cast<size_t>(y)] || y == kZeileOhneStart || y == 290) continue;
        // A pool of one cell, or a tree while trees may still start.
        const int t = y < 255 ? kWald : kGraben;
        for (int x = 20; x < 480 && !geaendert; x += 3) {
          const int c = zelle(x, y);
          const int a0 = k.typ[c];
          if (k.fest[c] || !freierTyp(a0) || a0 == t) continue;
          if (ringMaske(c, [&](int n) { return k.typ[n] == t; }) != 0) continue;
          const int m = ringMaske(c, [&](int n) { return k.typ[n] == a0; });
          if (m == 0 || ringGruppen(m) != 1) continue;
          if (a.stuecke[static_cast<size_t>(a.stueckVon[c])].erste == c) continue;
          k.typ[c] = static_cast<std::int8_t>(t);
          k.fest[c] = 1;
          geaendert = true;
        }
      }
      if (geaendert) continue;
    }
    // Row 1: the seventh patch starting there is the first garden.
    std::vector<int> zeile1;
    for (size_t i = 0; i < a.patches.size(); ++i) {
      const auto& pi = a.patches[i];
      if (yVon(pi.erste) == 1 && pi.y0 == 1 && pi.nummer != kPatchStrassen && pi.nummer != kPatchNull &&
          pi.nummer != kPatchWerk)
        zeile1.push_back(static_cast<int>(i));
    }
    std::sort(zeile1.begin(), zeile1.end(),
              [&](int p, int q) { return a.patches[static_cast<size_t>(p)].erste < a.patches[static_cast<size_t>(q)].erste; });
    for (size_t j = 0; j < zeile1.size() && j < 6 && !geaendert; ++j)
      if (a.patches[static_cast<size_t>(zeile1[j])].typ == kGarten)
        geaendert = umfaerben(k, a, a.patches[static_cast<size_t>(zeile1[j])].stuecke[0], {kGarten});
    if (geaendert) continue;
    if (zeile1.size() >= 7 && a.patches[static_cast<size_t>(zeile1[6])].typ == kGarten &&
        a.patches[static_cast<size_t>(zeile1[6])].nummer == 9605)
      return;
    if (zeile1.size() >= 7 && a.patches[static_cast<size_t>(zeile1[6])].typ == kGarten) {
      // Fix it with its number.
      const auto& pi = a.patches[static_cast<size_t>(zeile1[6])];
      for (int c = 0; c < N; ++c)
        if (a.stueckVon[c] == pi.stuecke[0]) {
          k.nummer[c] = 9605;
          k.fest[c] = 1;
        }
      return;
    }
    // A cell of row 1 where a new one-cell patch of type t can start.
    auto startStelle = [&](int c, int t) {
      const int a0 = k.typ[c];
      if (k.fest[c] || !freierTyp(a0) || a0 == t) return false;
      if (ringMaske(c, [&](int n) { return k.typ[n] == t; }) != 0) return false;
      const int m = ringMaske(c, [&](int n) { return k.typ[n] == a0; });
      if (m == 0 || ringGruppen(m) != 1) return false;
      return a.stuecke[static_cast<size_t>(a.stueckVon[c])].erste != c;
    };
    if (zeile1.size() < 6) {
      // Too few starts before the garden: a tree in row 1.
      bool gesetzt = false;
      for (int versuch = 0; versuch < 5000 && !gesetzt; ++versuch) {
        const int c = zelle(zufall.zwischen(20, W - 20), 1);
        if (!startStelle(c, kWald)) continue;
        k.typ[c] = kWald;
        gesetzt = true;
      }
      if (!gesetzt) throw std::runtime_error("row 1: no place for a tree");
      continue;
    }
    // The garden: a cell of row 1 between the sixth and the seventh start.
    const int von = a.patches[static_cast<size_t>(zeile1[5])].erste;
    const int bis = zeile1.size() >= 7 ? a.patches[static_cast<size_t>(zeile1[6])].erste : zelle(W - 1, 1);
    bool gesetzt = false;
    for (int c = von + 1; c < bis && !gesetzt; ++c) {
      if (!startStelle(c, kGarten)) continue;
      k.typ[c] = kGarten;
      k.nummer[c] = 9605;
      k.fest[c] = 1;
      gesetzt = true;
    }
    if (!gesetzt) throw std::runtime_error("row 1: no place for the first garden");
  }
  const Analyse a = analysieren(k);
  std::string grund;
  for (const auto& pi : a.patches) {
    const int y = yVon(pi.erste);
    if (y == kZeileOhneStart || y >= 298) {
      grund += " start " + std::to_string(xVon(pi.erste)) + "/" + std::to_string(y) + " type " + std::to_string(pi.typ) + " nr " + std::to_string(pi.nummer) + " cells " + std::to_string(pi.zellen) + " fest " + std::to_string(k.fest[pi.erste]);
      for (int r = 0; r < 8; ++r) {
        const int nx = xVon(pi.erste) + kRingDx[r], ny = y + kRingDy[r];
        if (drin(nx, ny)) grund += " " + std::to_string(k.typ[zelle(nx, ny)]) + (k.fest[zelle(nx, ny)] ? "f" : "");
      }
      grund += ";";
    }
  }
  throw std::runtime_error("rows: fixes do not settle:" + grund);
}

}  // namespace regiongen
