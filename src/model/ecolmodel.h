#pragma once
// The ecological module: both butterfly species on every meadow, over runs,
// years and eight flight weeks, with the incidences, the mean occupied area
// per year and the share of runs by occupied area that it leaves behind.
//
// `simulieren` is the one entry. The steps it is made of, its working state
// and the formulas whose rounding fixes the results are declared here as
// well, so that tests can check each of them on small, hand-made states.
#include <array>
#include <cstdint>

#include "model/deklarationen.h"
#include "model/dispersal_procedures.h"
#include "model/ecol_procedures.h"
#include "platform/fortschritt.h"
#include "platform/zufall.h"

namespace talvenir {

// Burn-in: years 1..5 of a run do not count in the incidences.
inline constexpr std::int32_t kVorlauf = 5;

inline constexpr std::int32_t kEizahl = 80;       // eggs per adult and week
inline constexpr double kDdbasis = 0.8;           // base survival in the density dependence
inline constexpr double kDdfaktor = 3.0;          // weight of the crowding term
inline constexpr double kPuppe = 0.8;             // mean pupal survival
inline constexpr double kWinter = 0.9;            // mean winter survival
inline constexpr std::int32_t kStopschwelle = 1;  // a run goes on while more adults are due

// The species passes: `art` 3.0 M. nausithous, 5.0 M. teleius (also the
// exponent of the density dependence), with their one-year shares.
inline constexpr double kArtNausithous = 3.0;
inline constexpr double kArtTeleius = 5.0;
inline constexpr double kEinjahresanteilNausithous = 0.5;
inline constexpr double kEinjahresanteilTeleius = 0.99;

// Share of the adults due that emerge in week d of the flight season.
inline constexpr std::array<double, 8> kSchlupfanteil = {0.2, 0.4, 0.3, 0.1, 0.0, 0.0, 0.0, 0.0};

// Calendar weeks -5..21: week k is item k + 5 of the first-cut list, so -5 is
// the second last week of May, 1 the first week of July.
inline constexpr int kErsteKalenderwoche = -5;
inline constexpr int kLetzteKalenderwoche = 21;

// A meadow's mowing calendar: 1 for each week that a cut leaves without flowers.
struct Mahdkalender {
  std::array<std::int32_t, kLetzteKalenderwoche - kErsteKalenderwoche + 1> wochen{};
  std::int32_t& operator[](int woche) { return wochen[static_cast<std::size_t>(woche - kErsteKalenderwoche)]; }
  std::int32_t operator[](int woche) const { return wochen[static_cast<std::size_t>(woche - kErsteKalenderwoche)]; }
};

// Per year 0..100 of a run.
using Jahreszahlen = std::array<std::int32_t, kMaxJahre + 1>;

// A table indexed [schnitte 1..2][intervall 1..3]; row 0 and column 0 unused.
using Regimetabelle = std::array<std::array<double, 4>, 3>;

// Rows no second cut / second cut, columns every 1st, 2nd, 3rd year.
inline constexpr Regimetabelle kHabitatfaktor = {
    {{0.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 1.0, 0.6}, {0.0, 1.0, 1.0, 1.0}}};
inline constexpr Regimetabelle kEignungNausithous = {
    {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.05, 0.2, 0.4}, {0.0, 0.01, 0.05, 0.2}}};
inline constexpr Regimetabelle kEignungTeleius = {
    {{0.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.6, 0.3}, {0.0, 0.2, 1.0, 0.6}}};

// The working state of one call of `simulieren`. It is big (`falternaus`
// alone holds 500 x 100 x 100 numbers), so a call creates it once on the heap,
// zero-filled, and every loop indexes it directly. Meadows index it by their
// number 1..500, runs by 1..100 and years by 1..100 (year 0 of `zweijaehrig`
// holds a run's initial larvae).
struct Simulationsstand {
  // Mowing plan.
  Wiesenzahlen intervall{};  // mow every 1st, 2nd or 3rd year
  Wiesenzahlen abstand{};    // weeks from the first to the second cut: 0, 4, 6 or 8
  Wiesenzahlen mahdwoche{};  // calendar week of the first cut, -5..8
  Wiesenzahlen schnitte{};   // cuts in a mowing year: 1 or 2
  std::array<Jahreszahlen, kMaxWiesen + 1> mahdjahr{};
  std::array<Mahdkalender, kMaxWiesen + 1> mahdkalender{};

  // Stages of the life cycle.
  Wiesenzahlen bluete1{}, bluete2{}, bluete3{};  // on the flower heads 1, 2, 3 weeks after laying
  Wiesenzahlen eiablage{};                        // eggs laid this week
  Wiesenzahlen ameisennest{};                     // adopted by the ants this season
  Wiesenzahlen einjaehrig{};                      // adopted larvae on the one-year path
  std::array<Jahreszahlen, kMaxWiesen + 1> zweijaehrig{};  // two-year path, by year of adoption
  Wiesenzahlen schlupfbereit{};                   // adults due in the coming season
  Wiesenzahlen abwanderer{}, zuwanderer{};        // this week's dispersal

  // Counters of a species pass.
  Wiesenzahlen besetztejahre{};    // evaluated years with the meadow occupied
  Wiesenzahlen gemeinsamejahre{};  // evaluated years occupied by both species
  double auswertungsjahre = 0.0;   // evaluated years of all runs of the pass

  // M. nausithous adults due at the end of year y of run r: [meadow][y][r].
  std::array<std::array<std::array<std::int32_t, kMaxDurchlaeufe + 1>, kMaxJahre + 1>, kMaxWiesen + 1> falternaus{};

  // Area in ha occupied in year y of run r: [r][y].
  std::array<std::array<double, kMaxJahre + 1>, kMaxDurchlaeufe + 1> flaechenaus{}, flaechetel{}, flaechebeide{};

  // The current species: 3.0 M. nausithous, 5.0 M. teleius (also the exponent
  // of the density dependence).
  double art = 0.0;
  double einjahresanteil = 0.0;
  Regimetabelle eignung{};
  double summe = 0.0;  // adults due over all meadows

  // What the dispersal derives from the matrices, once per call.
  Ausbreitungstafeln ausbreitungstafeln;
};

// Meadow i is mown in calendar week `woche` of year `jahr`.
inline bool gemaeht(const Simulationsstand& s, std::int32_t i, std::int32_t woche, std::int32_t jahr) {
  return s.mahdkalender[static_cast<std::size_t>(i)][woche] == 1 &&
         s.mahdjahr[static_cast<std::size_t>(i)][static_cast<std::size_t>(jahr)] == 1;
}

// The mowing plan that a regime gives a meadow.
struct Mahdplan {
  std::int32_t intervall = 0;
  std::int32_t abstand = 0;
  std::int32_t mahdwoche = 0;
  std::int32_t schnitte = 0;
};
Mahdplan mahdplan(const TMahdregime& regime);

// Marks the mown years 1..simjahre (1, 1 + intervall, ...) and clears the rest
// of them; year 0 and years beyond `simjahre` are left alone.
void mahdjahreSetzen(std::int32_t intervall, std::int32_t simjahre, Jahreszahlen& mahdjahr);

// Clears weeks -5..19 and marks the four weeks from each cut.
void mahdkalenderSetzen(std::int32_t mahdwoche, std::int32_t abstand, Mahdkalender& kalender);

// Capacity of a meadow's ant nests: 25,000 larvae per ha, to the nearest whole.
std::int32_t kapazitaetAus(double flaeche);

// Adults due above which a meadow counts as occupied: 10 per ha, at least 1.
std::int32_t schwelleAus(double flaeche);

// The formulas of the year, each evaluated in extended precision and rounded
// once where the value is stored.
double qualitaetAus(double wetter, double habitatfaktor);
double xAus(double qualitaet);  // qualitaet^0.3333 as exp(0.3333 ln q)
double adoptionAus(double eignung, double x);
double ueberwinterungAus(double u);
double ratioAus(std::int32_t gesamt, std::int32_t kapazitaet, double eignung, double ueberwinterung);
double pAus(double e1, double ratio, double art);
double qAus(double e2);
// The runtime's integral power: repeated squaring in extended precision,
// b * (b * b) for 3 and b * ((b * b) * (b * b)) for 5.
long double ganzePotenz(long double basis, std::int32_t exponent);

// Throws std::invalid_argument when the state does not fit the fixed bounds
// (see `simulieren`).
void voraussetzungenPruefen(const Deklarationen& d);

// Set-up: sizes the model arrays, resets the model generator, clears the
// results of years 1..simjahre, sets the conventional regime and every
// meadow's mowing plan, and prepares the dispersal's tables. `s` must be
// zero-filled.
void simulationEinrichten(Deklarationen& d, EcolModelZustand& m, Simulationsstand& s);

// Start of a species pass: mowing calendar, species parameters, capacities,
// counters.
void artEinrichten(const Deklarationen& d, EcolModelZustand& m, Simulationsstand& s, double art);

// One run of the current species: initial numbers, then years until simjahre
// or until at most one adult is due in the whole landscape. Adds the run's
// evaluated years and returns its last simulated year.
std::int32_t laufSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                            Simulationsstand& s, std::int32_t r);

// Year `jahr` of run r of the current species.
void jahrSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                    Simulationsstand& s, std::int32_t r, std::int32_t jahr);

// The incidences of the current species, into the meadow records.
void inzidenzenSchreiben(Deklarationen& d, const Simulationsstand& s);

// Mean occupied area per year and share of runs by occupied area.
void ergebnisseBerechnen(Deklarationen& d, const Simulationsstand& s);

// Simulates both species on meadows 1..anzahlwiesen-1, every meadow under the
// regime its flag `regime` gives it, over `durchlaeufe` runs of at most
// `simjahre` years. Uniform draws come from `u`, which is neither seeded nor
// reset; binomial draws from `g`, reset at entry. The bar goes from 1 to
// 2 * durchlaeufe + 1, one step per run of either species.
//
// Throws std::invalid_argument, before touching anything, when the state does
// not fit the fixed bounds: runs or years outside 1..100, more than 500
// meadows, meadow records or matrices smaller than the meadow count, or a
// promoted meadow with a regime outside the choices of the regime lists.
void simulieren(Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                Fortschritt& ProgressBar1);

}  // namespace talvenir
