#include "nutzung.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace regiongen {
namespace {

constexpr int kWerkZellen = 4939;
constexpr int kWerkStuecke = 24;
constexpr int kGrubenZellen = 580;
constexpr int kGrubenStuecke = 27;
constexpr int kGroessteGrube = 240;

struct Block {
  int region = 0;
  std::vector<int> zellen;  // free land cells
  int cx = 0, cy = 0;       // mean position
};

bool frei(const Entwurf& e, int c) { return !e.karte.fest[c]; }

// Cells around c (Chebyshev radius 1) of type t.
bool nachbarTyp(const Karte& k, int c, int t) {
  const int x = xVon(c), y = yVon(c);
  for (int r = 0; r < 8; ++r) {
    const int nx = x + kRingDx[r], ny = y + kRingDy[r];
    if (drin(nx, ny) && k.typ[zelle(nx, ny)] == t) return true;
  }
  return false;
}

// A rounded blob of n cells grown from (x, y) over cells `darf` allows;
// empty when it does not fit.
template <class F>
std::vector<int> klecks(int x, int y, int n, F darf, GenZufall& z) {
  if (!drin(x, y) || !darf(zelle(x, y))) return {};
  std::vector<int> zellen{zelle(x, y)};
  std::vector<std::uint8_t> drinnen(N, 0);  // small maps would do; this runs rarely
  drinnen[zellen[0]] = 1;
  std::vector<int> rand;
  auto randErweitern = [&](int c) {
    static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int r = 0; r < 4; ++r) {
      const int nx = xVon(c) + dx[r], ny = yVon(c) + dy[r];
      if (!drin(nx, ny)) continue;
      const int n2 = zelle(nx, ny);
      if (!drinnen[n2] && darf(n2)) rand.push_back(n2);
    }
  };
  randErweitern(zellen[0]);
  while (static_cast<int>(zellen.size()) < n) {
    // Prefer candidates close to the start: rounder blobs.
    rand.erase(std::remove_if(rand.begin(), rand.end(), [&](int c) { return drinnen[c] != 0; }), rand.end());
    if (rand.empty()) return {};
    int beste = -1;
    long long bd = 0;
    for (int k = 0; k < 4; ++k) {
      const int c = rand[static_cast<size_t>(z.unter(static_cast<int>(rand.size())))];
      const long long d = 1LL * (xVon(c) - x) * (xVon(c) - x) + 1LL * (yVon(c) - y) * (yVon(c) - y);
      if (beste < 0 || d < bd) {
        beste = c;
        bd = d;
      }
    }
    drinnen[beste] = 1;
    zellen.push_back(beste);
    randErweitern(beste);
  }
  return zellen;
}

}  // namespace

void festeIsolieren(Karte& k) {
  static const int kErsatz[] = {kAcker, kFeld, kGruen, kWald, kSiedlung};
  for (bool geaendert = true; geaendert;) {
    geaendert = false;
    for (int c = 0; c < N; ++c) {
      if (k.fest[c]) continue;
      const int x = xVon(c), y = yVon(c);
      unsigned festTypen = 0;
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (drin(nx, ny) && k.fest[zelle(nx, ny)]) festTypen |= 1u << k.typ[zelle(nx, ny)];
      }
      if (!(festTypen & (1u << k.typ[c]))) continue;
      // The most common free neighbour type that no protected neighbour has.
      std::array<int, kTypen> anzahl{};
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (!k.fest[n] && !(festTypen & (1u << k.typ[n])) && k.typ[n] != kFrei) ++anzahl[static_cast<size_t>(k.typ[n])];
      }
      int neu = -1;
      for (int t = 0; t < kTypen; ++t)
        if (anzahl[static_cast<size_t>(t)] > 0 && (neu < 0 || anzahl[static_cast<size_t>(t)] > anzahl[static_cast<size_t>(neu)]))
          neu = t;
      if (neu < 0)
        for (int t : kErsatz)
          if (!(festTypen & (1u << t))) {
            neu = t;
            break;
          }
      k.typ[c] = static_cast<std::int8_t>(neu);
      geaendert = true;
    }
  }
}

void landnutzungFuellen(Entwurf& e, const Bloecke& b, GenZufall& zufall) {
  Karte& k = e.karte;
  // Blocks: the free land cells of each region.
  std::vector<Block> bloecke(static_cast<size_t>(b.regionen));
  for (int c = 0; c < N; ++c)
    if (frei(e, c)) bloecke[static_cast<size_t>(b.region[c])].zellen.push_back(c);
  for (size_t r = 0; r < bloecke.size(); ++r) {
    auto& bl = bloecke[r];
    bl.region = static_cast<int>(r);
    if (bl.zellen.empty()) continue;
    long long sx = 0, sy = 0;
    for (int c : bl.zellen) {
      sx += xVon(c);
      sy += yVon(c);
    }
    bl.cx = static_cast<int>(sx / static_cast<long long>(bl.zellen.size()));
    bl.cy = static_cast<int>(sy / static_cast<long long>(bl.zellen.size()));
  }
  auto imDorf = [&](int x, int y) {
    for (const auto& d : e.doerfer)
      if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) <= d.r * d.r) return true;
    return false;
  };
  auto imWerk = [&](int x, int y) { return x >= e.werkX0 && x <= e.werkX1 && y >= e.werkY0 && y <= e.werkY1; };
  // Woods: centres and radii.
  static const int kWaelder[][3] = {{215, 150, 30}, {372, 78, 22}, {478, 128, 26}, {22, 170, 26},
                                    {282, 262, 28}, {470, 255, 30}, {160, 188, 22}, {95, 75, 18}};
  auto imWald = [&](int x, int y) {
    for (const auto& w : kWaelder)
      if ((x - w[0]) * (x - w[0]) + (y - w[1]) * (y - w[1]) <= w[2] * w[2]) return true;
    return false;
  };

  // The works: blocks inside its box, 23 of them besides the large one,
  // clipped to the box and trimmed to the patch's cells.
  {
    int werkZellen = 0;
    for (int c = 0; c < N; ++c)
      if (k.nummer[c] == kPatchWerk) ++werkZellen;
    struct Kandidat {
      int region;
      std::vector<int> zellen;
      bool kante[4];
    };
    std::vector<Kandidat> kandidaten;
    for (auto& bl : bloecke) {
      Kandidat kd{bl.region, {}, {false, false, false, false}};
      for (int c : bl.zellen)
        if (imWerk(xVon(c), yVon(c))) kd.zellen.push_back(c);
      if (kd.zellen.size() < 12) continue;
      {
        // Only blocks whose part in the box is one piece.
        std::vector<std::uint8_t> m(N, 0);
        for (int c : kd.zellen) m[c] = 1;
        std::vector<int> st{kd.zellen[0]};
        m[kd.zellen[0]] = 2;
        size_t erreicht = 0;
        while (!st.empty()) {
          const int c = st.back();
          st.pop_back();
          ++erreicht;
          for (int r = 0; r < 8; ++r) {
            const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
            if (drin(nx, ny) && m[zelle(nx, ny)] == 1) {
              m[zelle(nx, ny)] = 2;
              st.push_back(zelle(nx, ny));
            }
          }
        }
        if (erreicht != kd.zellen.size()) continue;
      }
      for (int c : kd.zellen) {
        kd.kante[0] |= xVon(c) == e.werkX0;
        kd.kante[1] |= xVon(c) == e.werkX1;
        kd.kante[2] |= yVon(c) == e.werkY0;
        kd.kante[3] |= yVon(c) == e.werkY1;
      }
      kandidaten.push_back(kd);
    }
    // Smallest blocks first, but one on each edge of the box.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
              [](const Kandidat& a, const Kandidat& b2) { return a.zellen.size() < b2.zellen.size(); });
    std::vector<int> gewaehlt;
    std::vector<std::uint8_t> genommen(kandidaten.size(), 0);
    std::vector<std::uint8_t> belegt(N, 0);  // chosen cells and their ring, and the large block's
    for (int c = 0; c < N; ++c)
      if (k.typ[c] == kSonder)
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (drin(nx, ny)) belegt[zelle(nx, ny)] = 1;
        }
    auto beruehrt = [&](const Kandidat& kd) {
      for (int c : kd.zellen)
        if (belegt[c]) return true;
      return false;
    };
    auto nehmen = [&](size_t i) {
      genommen[i] = 1;
      gewaehlt.push_back(static_cast<int>(i));
      for (int c : kandidaten[i].zellen)
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (drin(nx, ny)) belegt[zelle(nx, ny)] = 1;
        }
      for (int c : kandidaten[i].zellen) belegt[c] = 1;
    };
    for (int kante = 0; kante < 4; ++kante) {
      bool schon = false;
      for (int g : gewaehlt) schon |= kandidaten[static_cast<size_t>(g)].kante[kante];
      for (size_t i = 0; i < kandidaten.size() && !schon; ++i)
        if (!genommen[i] && kandidaten[i].kante[kante] && !beruehrt(kandidaten[i])) {
          nehmen(i);
          schon = true;
        }
    }
    const int ziel = kWerkZellen - werkZellen;
    int summe = 0;
    for (int g : gewaehlt) summe += static_cast<int>(kandidaten[static_cast<size_t>(g)].zellen.size());
    while (static_cast<int>(gewaehlt.size()) < kWerkStuecke - 1) {
      // The candidate that keeps the sum closest to the target per remaining slot.
      const int rest = kWerkStuecke - 1 - static_cast<int>(gewaehlt.size());
      const int wunsch = (ziel - summe) / rest + 10;
      int beste = -1;
      for (size_t i = 0; i < kandidaten.size(); ++i) {
        if (genommen[i] || beruehrt(kandidaten[i])) continue;
        if (beste < 0 || std::abs(static_cast<int>(kandidaten[i].zellen.size()) - wunsch) <
                             std::abs(static_cast<int>(kandidaten[static_cast<size_t>(beste)].zellen.size()) - wunsch))
          beste = static_cast<int>(i);
      }
      if (beste < 0) throw std::runtime_error("works: too few blocks in the box");
      nehmen(static_cast<size_t>(beste));
      summe += static_cast<int>(kandidaten[static_cast<size_t>(beste)].zellen.size());
    }
    if (summe < ziel) throw std::runtime_error("works: blocks too small");
    // Trim the largest pieces from the side away from the box edges; the
    // trimmed cells become scrub.
    std::vector<std::uint8_t> werk(N, 0);
    for (int g : gewaehlt)
      for (int c : kandidaten[static_cast<size_t>(g)].zellen) werk[c] = 1;
    int ueber = summe - ziel;
    // Trim the pieces by growing a patch of scrub inside each, from the cell
    // farthest from the box edges, so that the piece stays in one.
    std::vector<std::uint8_t> gestutzt(N, 0);
    for (int runde = 0; ueber > 0 && runde < 100000; ++runde) {
      bool etwas = false;
      for (int g : gewaehlt) {
        auto& z = kandidaten[static_cast<size_t>(g)].zellen;
        if (ueber == 0 || z.size() < 40) continue;
        bool hatSchon = false;
        for (int c : z) hatSchon |= gestutzt[c] != 0;
        int beste = -1, bestAbstand = -1;
        for (int c : z) {
          if (!werk[c]) continue;
          const int x = xVon(c), y = yVon(c);
          const int abstand = std::min({x - e.werkX0, e.werkX1 - x, y - e.werkY0, e.werkY1 - y});
          if (abstand <= 0) continue;
          // Grown through edges, several at a time where it can: a solid patch of scrub.
          const int nachbarn = ringMaske(c, [&](int n) { return gestutzt[n] != 0; });
          if (hatSchon && (nachbarn & 0xAA) == 0) continue;
          const int maske = ringMaske(c, [&](int n) { return werk[n] != 0; });
          if (maske == 0xFF && !hatSchon) continue;
          if (ringGruppen(maske) != 1) continue;
          const int wert = abstand + 4 * __builtin_popcount(static_cast<unsigned>(nachbarn));
          if (wert > bestAbstand) {
            bestAbstand = wert;
            beste = c;
          }
        }
        if (beste >= 0) {
          werk[beste] = 0;
          gestutzt[beste] = 1;
          k.typ[beste] = kWald;
          --ueber;
          etwas = true;
        }
      }
      if (!etwas) break;
    }
    if (ueber != 0) throw std::runtime_error("works: cannot trim");
    {
      std::vector<int> gr;
      komponenten(werk, gr);
      if (gr.size() != static_cast<size_t>(kWerkStuecke - 1)) throw std::runtime_error("works: pieces merged or split");
    }
    for (int c = 0; c < N; ++c)
      if (werk[c]) {
        k.typ[c] = kSonder;
        k.nummer[c] = kPatchWerk;
        k.fest[c] = 1;
      }
  }

  // Every other block by its theme.
  for (auto& bl : bloecke) {
    if (bl.zellen.empty()) continue;
    std::vector<int> offen;
    for (int c : bl.zellen)
      if (frei(e, c) && k.typ[c] == kFrei) offen.push_back(c);
    if (offen.empty()) continue;
    if (imWerk(bl.cx, bl.cy)) {
      // Scrub or grass around the works.
      const int t = zufall.chance(1, 2) ? kGruen : kWald;
      for (int c : offen) k.typ[c] = static_cast<std::int8_t>(t);
      continue;
    }
    if (imDorf(bl.cx, bl.cy)) {
      for (int c : offen) k.typ[c] = kSiedlung;
      continue;
    }
    if (imWald(bl.cx, bl.cy)) {
      for (int c : offen) k.typ[c] = kWald;
      continue;
    }
    // Farmland: strips across a direction chosen per block, some cut across.
    static const int kRichtung[][2] = {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {2, -1}, {1, -2}, {3, 1}, {1, 3}};
    const auto& rv = kRichtung[zufall.unter(8)];
    const int breite = zufall.zwischen(7, 16);  // strip width in cells, scaled by the direction's length
    const int laenge2 = rv[0] * rv[0] + rv[1] * rv[1];
    int pmin = 1 << 30, qmin = 1 << 30;
    for (int c : offen) {
      pmin = std::min(pmin, xVon(c) * rv[0] + yVon(c) * rv[1]);
      qmin = std::min(qmin, -xVon(c) * rv[1] + yVon(c) * rv[0]);
    }
    const int schnitt = zufall.chance(1, 2) ? zufall.zwischen(14, 30) : 1000;
    // Strip index and cross index per cell; types per field by lot.
    std::vector<int> feldtyp;
    auto feld = [&](int c) {
      const int p = xVon(c) * rv[0] + yVon(c) * rv[1] - pmin;
      const int q = -xVon(c) * rv[1] + yVon(c) * rv[0] - qmin;
      const int streifen = p / (breite * (laenge2 >= 4 ? 2 : 1));
      const int quer = q / (schnitt * (laenge2 >= 4 ? 2 : 1));
      return streifen * 64 + quer;
    };
    std::vector<int> ids;
    for (int c : offen) ids.push_back(feld(c));
    std::vector<int> sortiert = ids;
    std::sort(sortiert.begin(), sortiert.end());
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end()), sortiert.end());
    std::vector<int> typen(sortiert.size());
    for (auto& t : typen) {
      const int w = zufall.unter(100);
      t = w < 66 ? kAcker : w < 84 ? kFeld : w < 90 ? kGruen : w < 95 ? kWald : kAcker;
    }
    for (size_t i = 0; i < offen.size(); ++i) {
      const size_t f = static_cast<size_t>(std::lower_bound(sortiert.begin(), sortiert.end(), ids[i]) - sortiert.begin());
      k.typ[offen[i]] = static_cast<std::int8_t>(typen[f]);
    }
    // Hedgerows along some field edges, broken now and then.
    std::vector<std::uint8_t> hecke(sortiert.size(), 0);
    for (auto& h : hecke) h = zufall.chance(1, 4);
    int lauf = 0, luecke = zufall.zwischen(8, 20);
    for (int c : offen) {
      const int x = xVon(c), y = yVon(c);
      const int f = feld(c);
      const size_t fi = static_cast<size_t>(std::lower_bound(sortiert.begin(), sortiert.end(), f) - sortiert.begin());
      if (!hecke[fi]) continue;
      bool grenze = false;
      for (int r = 0; r < 8 && !grenze; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (!drin(nx, ny)) continue;
        const int n = zelle(nx, ny);
        if (frei(e, n) && b.region[n] == bl.region && feld(n) > f) grenze = true;
      }
      if (!grenze) continue;
      if (++lauf >= luecke) {
        lauf = 0;
        luecke = zufall.zwischen(8, 20);
        continue;
      }
      k.typ[c] = kWald;
    }
  }

  // Brooks along the valley floors, broken where a road or a meadow crosses
  // and now and then between.
  for (const Tal& t : e.taeler) {
    std::vector<int> pfad;
    for (int y = 0; y < H; ++y) {
      const int x0 = y == 0 ? t.x[0] : t.x[static_cast<size_t>(y - 1)];
      const int x1 = t.x[static_cast<size_t>(y)];
      for (int x = x0; x != x1; x += (x1 > x0 ? 1 : -1)) pfad.push_back(zelle(x, y));
      pfad.push_back(zelle(x1, y));
    }
    int lauf = 0, stueck = zufall.zwischen(5, 14);
    for (int c : pfad) {
      if (!frei(e, c)) {
        lauf = 0;
        continue;
      }
      if (++lauf > stueck) {
        if (lauf > stueck + 1) {
          lauf = 0;
          stueck = zufall.zwischen(5, 14);
        }
        continue;
      }
      k.typ[c] = kGraben;
    }
  }
  // Bits of brook shorter than three cells, left between roads and meadows,
  // go back to the land around them.
  {
    std::vector<std::uint8_t> bach(N, 0);
    for (int c = 0; c < N; ++c) bach[c] = k.typ[c] == kGraben && frei(e, c);
    std::vector<int> gr;
    const auto id = komponenten(bach, gr);
    for (int c = 0; c < N; ++c)
      if (bach[c] && gr[static_cast<size_t>(id[c])] < 3) {
        int ersatz = kAcker;
        for (int r = 0; r < 8; ++r) {
          const int nx = xVon(c) + kRingDx[r], ny = yVon(c) + kRingDy[r];
          if (drin(nx, ny) && !k.fest[zelle(nx, ny)] && k.typ[zelle(nx, ny)] != kGraben) ersatz = k.typ[zelle(nx, ny)];
        }
        k.typ[c] = static_cast<std::int8_t>(ersatz);
      }
  }
  // A brook cell must not touch a hand-set brook.
  for (int c = 0; c < N; ++c) {
    if (k.typ[c] != kGraben || !frei(e, c)) continue;
    const int x = xVon(c), y = yVon(c);
    for (int r = 0; r < 8; ++r) {
      const int nx = x + kRingDx[r], ny = y + kRingDy[r];
      if (drin(nx, ny) && k.typ[zelle(nx, ny)] == kGraben && !frei(e, zelle(nx, ny))) k.typ[c] = kAcker;
    }
  }
  // Small patches: a blob of type t grows over free cells none of whose
  // neighbours has type t already, so that it stays a patch of its own.
  auto darfTyp = [&](int t) {
    return [&k, t](int c) {
      if (k.fest[c] || k.typ[c] == t || k.typ[c] == kGraben) return false;
      const int x = xVon(c), y = yVon(c);
      for (int r = 0; r < 8; ++r) {
        const int nx = x + kRingDx[r], ny = y + kRingDy[r];
        if (drin(nx, ny) && k.typ[zelle(nx, ny)] == t) return false;
      }
      return true;
    };
  };
  auto streuen = [&](int t, int anzahl, int gmin, int gmax, int y0, int y1, auto ort) {
    int gesetzt = 0;
    for (int versuch = 0; versuch < anzahl * 400 && gesetzt < anzahl; ++versuch) {
      const int x = zufall.zwischen(1, W - 2), y = zufall.zwischen(y0, y1);
      if (!ort(x, y)) continue;
      const int n = zufall.zwischen(gmin, gmax);
      auto zellen = klecks(x, y, n, darfTyp(t), zufall);
      if (zellen.empty()) continue;
      for (int c : zellen) k.typ[c] = static_cast<std::int8_t>(t);
      ++gesetzt;
    }
    return gesetzt;
  };
  auto typIst = [&](std::initializer_list<int> typen) {
    return [&k, typen](int x, int y) {
      const int t = k.typ[zelle(x, y)];
      for (int u : typen)
        if (t == u) return true;
      return false;
    };
  };
  auto nahTal = [&](int x, int y) {
    for (const Tal& t : e.taeler)
      if (std::abs(t.x[static_cast<size_t>(y)] - x) < 25) return true;
    return false;
  };
  auto nebenStrasse = [&](int c) {
    return ringMaske(c, [&](int n) { return k.nummer[n] == kPatchStrassen; }) != 0;
  };
  auto anFeldrand = [&](int c) {
    const int t = k.typ[c];
    return ringMaske(c, [&](int n) { return k.typ[n] != t && k.typ[n] != kWeg; }) != 0;
  };
  // Lines of type t, `anzahl` of them, n in gmin..gmax cells, starting where
  // `ort` allows and running along cells `entlang` marks.
  auto linien = [&](int t, int anzahl, int gmin, int gmax, int y0, int y1, auto ort, auto entlang) {
    int gesetzt = 0;
    for (int versuch = 0; versuch < anzahl * 400 && gesetzt < anzahl; ++versuch) {
      const int x = zufall.zwischen(1, W - 2), y = zufall.zwischen(y0, y1);
      const int c = zelle(x, y);
      if (!ort(x, y) || !entlang(c)) continue;
      const auto darf = darfTyp(t);
      if (!darf(c)) continue;
      const auto linie = linieZiehen(c, zufall.zwischen(gmin, gmax), darf, entlang);
      if (static_cast<int>(linie.size()) < gmin) continue;
      for (int l : linie) k.typ[l] = static_cast<std::int8_t>(t);
      ++gesetzt;
    }
    return gesetzt;
  };
  // Farmsteads by the roads, each with a yard beside the house and often a garden.
  {
    int hoefe = 0;
    for (int versuch = 0; versuch < 40000 && hoefe < 50; ++versuch) {
      const int x = zufall.zwischen(2, W - 3), y = zufall.zwischen(5, 284);
      const int c = zelle(x, y);
      if (!typIst({kAcker, kFeld})(x, y) || !nebenStrasse(c)) continue;
      auto haus = klecks(x, y, zufall.zwischen(12, 40), darfTyp(kSiedlung), zufall);
      if (haus.empty()) continue;
      for (int h : haus) k.typ[h] = kSiedlung;
      ++hoefe;
      // The yard: away from the road, beside the house.
      for (int h : haus) {
        bool gesetzt = false;
        for (int r = 0; r < 8 && !gesetzt; r += 2) {
          const int nx = xVon(h) + kRingDx[r], ny = yVon(h) + kRingDy[r];
          if (!drin(nx, ny) || nebenStrasse(zelle(nx, ny))) continue;
          auto hof = klecks(nx, ny, zufall.zwischen(4, 12), [&](int z2) { return darfTyp(kWeg)(z2) && !nebenStrasse(z2); }, zufall);
          if (hof.empty()) continue;
          for (int z2 : hof) k.typ[z2] = kWeg;
          gesetzt = true;
        }
        if (gesetzt) break;
      }
    }
  }
  // Farm buildings, gardens and yards in the villages.
  streuen(kHof, 13, 6, 18, 42, 275, typIst({kSiedlung}));
  streuen(kGarten, 80, 4, 18, 5, 285, typIst({kSiedlung}));
  streuen(kWeg, 45, 4, 18, 5, 283, [&](int x, int y) { return typIst({kSiedlung})(x, y) && !nebenStrasse(zelle(x, y)); });
  // Ponds by the valleys; ditches along field edges; tree rows along roads.
  streuen(kTeich, 16, 12, 30, 42, 210, [&](int x, int y) { return nahTal(x, y) && typIst({kAcker, kFeld, kGruen})(x, y); });
  linien(kGraben, 70, 3, 12, 5, 285, typIst({kAcker, kFeld, kGruen}), anFeldrand);
  linien(kWald, 200, 4, 24, 5, 255, typIst({kAcker, kFeld, kGruen}), nebenStrasse);
  streuen(kWald, 25, 6, 30, 5, 255, typIst({kAcker, kFeld}));

  // Pits: the 27 pieces of patch 0, inside x 14..479 and y 0..272, one
  // piece on each side of that frame.
  {
    std::vector<int> groessen(kGrubenStuecke - 1);
    int summe = 0;
    for (auto& g : groessen) {
      g = zufall.zwischen(4, 22);
      summe += g;
    }
    for (size_t i = 0; summe != kGrubenZellen - kGroessteGrube; i = (i + 1) % groessen.size()) {
      const int d = summe < kGrubenZellen - kGroessteGrube ? 1 : -1;
      if (groessen[i] + d < 3 || groessen[i] + d > 30) continue;
      groessen[i] += d;
      summe += d;
    }
    groessen.insert(groessen.begin(), kGroessteGrube);
    auto darfGrube = [&](int x0, int x1, int y0, int y1) {
      return [&k, x0, x1, y0, y1](int c) {
        const int x = xVon(c), y = yVon(c);
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        if (k.fest[c] || k.typ[c] == kGraben) return false;
        for (int r = 0; r < 8; ++r) {
          const int nx = x + kRingDx[r], ny = y + kRingDy[r];
          if (drin(nx, ny) && (k.typ[zelle(nx, ny)] == kSonder || k.typ[zelle(nx, ny)] == kWiese)) return false;
        }
        return true;
      };
    };
    for (size_t i = 0; i < groessen.size(); ++i) {
      bool gesetzt = false;
      for (int versuch = 0; versuch < 20000 && !gesetzt; ++versuch) {
        int x = zufall.zwischen(14, 479), y = zufall.zwischen(8, 272);
        int x0 = 14, x1 = 479, y0 = 0, y1 = 272;
        // The first four pieces after the largest mark the frame.
        if (i == 1) y = 0;
        if (i == 2) x0 = x = 14;
        if (i == 3) x1 = x = 479;
        if (i == 4) y1 = y = 272;
        if (i == 1 && (x < 20 || x > 60)) continue;
        auto zellen = klecks(x, y, groessen[i], darfGrube(x0, x1, y0, y1), zufall);
        if (zellen.empty()) continue;
        for (int c : zellen) {
          k.typ[c] = kSonder;
          k.nummer[c] = kPatchNull;
          k.fest[c] = 1;
        }
        gesetzt = true;
      }
      if (!gesetzt) throw std::runtime_error("pits: no place");
    }
  }

  festeIsolieren(k);
  (void)nachbarTyp;
}

}  // namespace regiongen
