#pragma once
// The shared types and state of the whole program. Every module reaches the
// same single instance of each state struct, passed by reference; tests build
// their own small instances.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace talvenir {

// Every formula is evaluated in 80-bit extended precision and rounded only where
// a value is stored; the results depend on it to the last bit.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "Double and Single must be IEEE 754");

// A colour $00BBGGRR: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;

struct TWiese {
  std::int32_t nr = 0;         // meadow number, equal to its slot 1..347
  std::int32_t patch = 0;      // the patch number its cells hold in the map
  std::int32_t x = 0;          // centre column 0..500
  std::int32_t y = 0;          // centre row 0..300
  std::int32_t pixelzahl = 0;  // number of map cells
  double flaeche = 0.0;        // area in ha, pixelzahl / 25
  std::int32_t hoehe = 0;      // altitude in m
  std::uint8_t feuchte = 0;    // 0 wet, 1 dry
  std::int32_t bodenzahl = 0;  // soil index
  std::uint8_t ertrag = 0;     // yield class: 0 low, 1 high
  std::uint8_t regime = 0;     // 0 conventional, 1 promoted
  double inzidenznausithous = 0.0;
  double inzidenzteleius = 0.0;
  double inzidenzbeide = 0.0;
  double kostenproha = 0.0;   // cost per ha of the chosen regime
  double kostengesamt = 0.0;  // cost of the meadow
};
using TWiesen = std::vector<TWiese>;

struct Tpatch {
  std::int32_t frei = 0;  // carries nothing
  std::int32_t typ = 0;   // land-use type 0..13; 0 no such patch, 2 meadow
};
using Tpatches = std::vector<Tpatch>;

// Square matrix of Single, [from meadow][to meadow], row 0 and column 0 unused.
using TKonnektivitaet = std::vector<std::vector<float>>;

// Sizes a matrix to `zeilen` rows of `spalten` entries: entries that exist keep
// their value, new ones are 0; 0 rows releases it.
void groesseSetzen(TKonnektivitaet& matrix, int zeilen, int spalten);

struct TMahdregime {
  std::int32_t jahre = 0;         // mow every 1st, 2nd or 3rd year; 0: no valid choice
  std::uint8_t zweitschnitt = 0;  // 0 none; 1, 2, 3: second cut after 4, 6, 8 weeks
  std::int32_t woche = 0;         // week of the first cut, -1..12
  bool operator==(const TMahdregime&) const = default;
};

inline constexpr int kKartenBreite = 501;  // x 0..500
inline constexpr int kKartenHoehe = 301;   // y 0..300
inline constexpr int kZellen = kKartenBreite * kKartenHoehe;
inline constexpr int kPatchnummern = 100001;  // patch numbers 0..100000
inline constexpr int kMaxJahre = 100;
inline constexpr int kMaxDurchlaeufe = 100;
inline constexpr int kMaxWiesen = 500;
inline constexpr int kMaxFlaeche = 800;

// The raster map, x-major: cell (x, y) is element x * 301 + y.
struct Pixelkarte {
  std::array<std::int32_t, kZellen> zellen{};
  static constexpr int index(int x, int y) { return x * kKartenHoehe + y; }
  std::int32_t& operator()(int x, int y) { return zellen[static_cast<std::size_t>(index(x, y))]; }
  std::int32_t operator()(int x, int y) const { return zellen[static_cast<std::size_t>(index(x, y))]; }
};

// Base cost per ha, [groessenklasse 1..3][ertrag 0..1][jahre 1..3][zweitschnitt 0..3][woche -1..12],
// the last index fastest: strides 336, 168, 56, 14, 1.
struct Kostentabelle {
  std::array<double, 1008> werte{};
  static constexpr int index(int groessenklasse, int ertrag, int jahre, int zweitschnitt, int woche) {
    return (groessenklasse - 1) * 336 + ertrag * 168 + (jahre - 1) * 56 + zweitschnitt * 14 + (woche + 1);
  }
  double& operator()(int g, int e, int j, int z, int w) { return werte[static_cast<std::size_t>(index(g, e, j, z, w))]; }
  double operator()(int g, int e, int j, int z, int w) const {
    return werte[static_cast<std::size_t>(index(g, e, j, z, w))];
  }
};

// The globals of the declarations unit, in declaration order, plus the meadow
// count of the window unit. The constructor is the unit's start-up step.
struct Deklarationen {
  TWiesen wiesen;
  Tpatches patches;
  Pixelkarte pixelkarte;
  std::array<TColor, 14> farben{};  // [1..13]
  TKonnektivitaet konnektivitaet;
  TKonnektivitaet zielanteil;
  TKonnektivitaet transmission;
  TMahdregime konventionell;
  TMahdregime mahdregime;
  Kostentabelle kostentabelle;
  std::int32_t simjahre = 0;
  std::int32_t durchlaeufe = 0;
  std::array<double, kMaxFlaeche + 1> extinktionflaechenaus{};  // [1..800]
  std::array<double, kMaxFlaeche + 1> extinktionflaechetel{};
  std::array<double, kMaxFlaeche + 1> extinktionflaechebeide{};
  std::array<double, kMaxJahre + 1> flaechebesetztnaus{};  // [1..100]
  std::array<double, kMaxJahre + 1> flaechebesetzttel{};
  std::array<double, kMaxJahre + 1> flaechebesetztbeide{};
  std::int32_t angebot = 0;
  std::int32_t budget = 0;
  double gesamtkosten = 0.0;
  double zoom = 0.0;
  bool simuliert = false;

  // Number of meadow slots: 348 once the meadows are loaded (slot 0 is no meadow).
  std::int32_t anzahlwiesen = 0;

  Deklarationen() { startwertesetzen(); }
  ~Deklarationen() { datenfreigeben(); }
  Deklarationen(const Deklarationen&) = delete;
  Deklarationen& operator=(const Deklarationen&) = delete;

  // Start values: 20 years, 10 runs, zoom 1.0.
  void startwertesetzen() {
    simjahre = 20;
    durchlaeufe = 10;
    zoom = 1.0;
  }

  // Releases the dynamic arrays in the reverse of their declaration.
  void datenfreigeben();

  // Patch type of the cell (x, y); cells and patch numbers are not checked.
  std::int32_t typ(int x, int y) const { return patches[static_cast<std::size_t>(pixelkarte(x, y))].typ; }
};

// The model state that the simulation shares with the dispersal step.
struct EcolModelZustand {
  std::int32_t saat = 0;
  std::vector<std::int32_t> kapazitaet;
  std::vector<std::int32_t> falter;
  std::vector<double> qualitaet;
};

}  // namespace talvenir
