// Cost of a whole simulation on the compiled-in region (347 meadows and both
// connectivity matrices, loaded as at start-up), every meadow promoted under
// "Every third year" / "Second cut after 4 weeks" / "2nd week of July". On
// this region both species persist under it as the window judges it (a mean
// occupied area of at least 10 ha in the last year, no "does not survive"
// message) and spread over nearly the whole landscape: adults on every
// meadow in every week make dispersal as dear as it gets, and of the regimes
// tried it draws the most model uniforms.
//
// Each case reports, in one run:
// - the time of `simulieren` (the benchmark's time);
// - the floor: drawing as many model uniforms (`EcolProcedures::zufallszahl`)
//   and platform uniforms (`PlattformZufall::reell`) as the simulation drew,
//   one draw at a time in a tight loop (boden_s), and the ratio of the
//   simulation to it (je_boden);
// - where it runs, the plain implementation (einfach_s), the ratio of it to
//   the simulation (mal_schneller), and whether its results are the same;
// - the uniforms drawn, how often a bound left a comparison to the exact
//   values, and a digest of the results: the mean occupied area of each
//   species in the last year, the sum of all incidences and a hash of every
//   result, so that a change in the results cannot hide behind a speed-up.
//
// Registered by default: the shortest simulation the window allows (2 runs,
// 10 years), with the plain implementation. TALVENIR_BENCH_SIMULATION=1 adds
// the window's default (10 runs, 20 years; the plain one takes about half a
// minute) and the largest (100 runs, 100 years, without the plain one);
// TALVENIR_BENCH_SIMULATION=2 runs the plain one on the largest as well
// (about twenty minutes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/ergebnisdigest.h"
#include "connectivity/konnektdaten.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "model/ecolmodel.h"
#include "model/einfach.h"

namespace {

using namespace talvenir;
using Uhr = std::chrono::steady_clock;

constexpr TMahdregime kBeideArtenUeberleben = {3, 1, 6};
constexpr std::uint32_t kPlattformSaat = 13579;  // as after a cost calculation

double sekunden(Uhr::time_point seit) { return std::chrono::duration<double>(Uhr::now() - seit).count(); }

std::unique_ptr<Deklarationen> region(int laeufe, int jahre) {
  auto d = std::make_unique<Deklarationen>();
  patchesladen(*d);
  PixelLaden(*d);
  wiesenladen(*d);
  konnektladen(*d);
  d->mahdregime = kBeideArtenUeberleben;
  for (int i = 1; i < d->anzahlwiesen; ++i) d->wiesen[static_cast<std::size_t>(i)].regime = 1;
  d->durchlaeufe = laeufe;
  d->simjahre = jahre;
  return d;
}

double inzidenzSumme(const Deklarationen& d) {
  double summe = 0.0;
  for (int i = 1; i < d.anzahlwiesen; ++i) {
    const TWiese& w = d.wiesen[static_cast<std::size_t>(i)];
    summe += w.inzidenznausithous + w.inzidenzteleius + w.inzidenzbeide;
  }
  return summe;
}

// The floor: the same numbers of uniforms from the same generators, one at a
// time.
double boden(std::uint64_t modell, std::uint64_t plattform) {
  EcolProcedures g;
  std::int32_t saat = -1;
  PlattformZufall u;
  u.setzen(kPlattformSaat);
  const auto start = Uhr::now();
  for (std::uint64_t k = 0; k < modell; ++k) benchmark::DoNotOptimize(g.zufallszahl(saat));
  for (std::uint64_t k = 0; k < plattform; ++k) benchmark::DoNotOptimize(u.reell());
  return sekunden(start);
}

void Simulation(benchmark::State& state) {
  const auto laeufe = static_cast<int>(state.range(0));
  const auto jahre = static_cast<int>(state.range(1));
  const bool mitEinfach = state.range(2) != 0;
  auto d = region(laeufe, jahre);

  EcolModelZustand m;
  EcolProcedures g;
  PlattformZufall u;
  StillerFortschritt bar;
  std::uint64_t modell = 0;
  std::uint64_t plattform = 0;
  double zeit = 0.0;
  for (auto _ : state) {
    u.setzen(kPlattformSaat);
    const std::uint64_t vorher = g.ziehungen();
    const auto start = Uhr::now();
    simulieren(*d, m, g, u, bar);
    zeit = sekunden(start);
    state.SetIterationTime(zeit);
    modell = g.ziehungen() - vorher;
    plattform = u.ziehungen;
  }

  // Both species persist as the window judges it after a simulation.
  const auto letztes = static_cast<std::size_t>(d->simjahre);
  if (d->flaechebesetztnaus[letztes] < 10.0f || d->flaechebesetzttel[letztes] < 10.0f) {
    state.SkipWithError("a species does not survive: the regime no longer shows the worst case");
    return;
  }
  // The share of runs in which each species still occupies 1 ha at the end.
  state.counters["laeufe_naus_1ha"] = d->extinktionflaechenaus[1];
  state.counters["laeufe_tel_1ha"] = d->extinktionflaechetel[1];

  const double bodenZeit = boden(modell, plattform);
  state.counters["boden_s"] = bodenZeit;
  state.counters["je_boden"] = zeit / bodenZeit;

  const std::uint64_t hash = test::ergebnisDigest(*d);
  if (mitEinfach) {
    auto e = region(laeufe, jahre);
    EcolModelZustand em;
    einfach::EcolProcedures eg;
    PlattformZufall eu;
    eu.setzen(kPlattformSaat);
    StillerFortschritt ebar;
    const auto start = Uhr::now();
    einfach::simulieren(*e, em, eg, eu, ebar);
    const double einfachZeit = sekunden(start);
    state.counters["einfach_s"] = einfachZeit;
    state.counters["mal_schneller"] = einfachZeit / zeit;
    if (test::ergebnisDigest(*e) != hash || eg.ziehungen != modell || eu.ziehungen != plattform) {
      state.SkipWithError("the plain implementation gives other results");
      return;
    }
  }

  state.counters["modell_uniforms"] = static_cast<double>(modell);
  state.counters["plattform_uniforms"] = static_cast<double>(plattform);
  state.counters["exakt_nachgerechnet"] = static_cast<double>(g.rueckfaelle.kleinesMittel + g.rueckfaelle.winkel +
                                                             g.rueckfaelle.annahme);
  // The counters are shown rounded; the label keeps every digit.
  char text[320];
  std::snprintf(text, sizeof text, "modell=%llu plattform=%llu naus=%.17g tel=%.17g inzidenzen=%.17g hash=%016llx%s",
                static_cast<unsigned long long>(modell), static_cast<unsigned long long>(plattform),
                d->flaechebesetztnaus[letztes], d->flaechebesetzttel[letztes], inzidenzSumme(*d),
                static_cast<unsigned long long>(hash), mitEinfach ? " (plain: same)" : "");
  state.SetLabel(text);
}

void registrieren(const char* name, int laeufe, int jahre, bool mitEinfach) {
  benchmark::RegisterBenchmark(name, Simulation)
      ->Args({laeufe, jahre, mitEinfach ? 1 : 0})
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseManualTime();
}

const bool registriert = [] {
  const char* umfang = std::getenv("TALVENIR_BENCH_SIMULATION");
  const int stufe = (umfang != nullptr && *umfang != '\0') ? std::atoi(umfang) : 0;
  registrieren("Simulation/kuerzeste", 2, 10, true);
  if (stufe >= 1) {
    registrieren("Simulation/fensterstandard", 10, 20, true);
    registrieren("Simulation/groesste", 100, 100, stufe >= 2);
  }
  return true;
}();

}  // namespace
