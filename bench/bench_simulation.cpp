// Cost of a whole simulation on the compiled-in region (347 meadows and both
// connectivity matrices, loaded as at start-up), every meadow promoted under
// "Every third year" / "Second cut after 4 weeks" / "2nd week of July". On
// this region both species persist under it in every run and spread over
// nearly the whole landscape: adults on every meadow in every week make
// dispersal as dear as it gets, and of the regimes tried it draws the most
// model uniforms.
//
// Registered by default: the shortest simulation the window allows (2 runs,
// 10 years). The window's default (10 runs, 20 years, seconds) and the
// largest (100 runs, 100 years, minutes) run only with
// TALVENIR_BENCH_SIMULATION=1 in the environment.
//
// Each case reports, beside the time, the uniforms drawn from the model's
// generator and from the platform's generator, and a digest of the results:
// the mean occupied area of each species in the last year and the sum of all
// incidences. A faster simulation must leave all of them unchanged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "connectivity/konnektdaten.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "model/ecolmodel.h"

namespace {

using namespace talvenir;

constexpr TMahdregime kBeideArtenUeberleben = {3, 1, 6};
constexpr std::uint32_t kPlattformSaat = 13579;  // as after a cost calculation

void Simulation(benchmark::State& state) {
  auto d = std::make_unique<Deklarationen>();
  patchesladen(*d);
  PixelLaden(*d);
  wiesenladen(*d);
  konnektladen(*d);
  d->mahdregime = kBeideArtenUeberleben;
  for (int i = 1; i < d->anzahlwiesen; ++i) d->wiesen[static_cast<std::size_t>(i)].regime = 1;
  d->durchlaeufe = static_cast<std::int32_t>(state.range(0));
  d->simjahre = static_cast<std::int32_t>(state.range(1));

  EcolModelZustand m;
  EcolProcedures g;
  PlattformZufall u;
  StillerFortschritt bar;
  std::uint64_t modell = 0;
  std::uint64_t plattform = 0;
  for (auto _ : state) {
    u.setzen(kPlattformSaat);
    const std::uint64_t vorher = g.ziehungen();
    simulieren(*d, m, g, u, bar);
    modell = g.ziehungen() - vorher;
    plattform = u.ziehungen;
  }

  double inzidenzen = 0.0;
  for (int i = 1; i < d->anzahlwiesen; ++i) {
    const TWiese& w = d->wiesen[static_cast<std::size_t>(i)];
    inzidenzen += w.inzidenznausithous + w.inzidenzteleius + w.inzidenzbeide;
  }
  const auto letztes = static_cast<std::size_t>(d->simjahre);
  // Both species persist: every run ends its last year with at least 1 ha
  // occupied by each of them.
  if (d->extinktionflaechenaus[1] != 1.0 || d->extinktionflaechetel[1] != 1.0) {
    state.SkipWithError("a species dies out in some run: the regime no longer shows the worst case");
  }
  state.counters["modell_uniforms"] = static_cast<double>(modell);
  state.counters["plattform_uniforms"] = static_cast<double>(plattform);
  state.counters["flaeche_naus"] = d->flaechebesetztnaus[letztes];
  state.counters["flaeche_tel"] = d->flaechebesetzttel[letztes];
  state.counters["inzidenzen"] = inzidenzen;
  // The counters are shown rounded; the label keeps every digit.
  char text[256];
  std::snprintf(text, sizeof text, "modell=%llu plattform=%llu naus=%.17g tel=%.17g inzidenzen=%.17g",
                static_cast<unsigned long long>(modell), static_cast<unsigned long long>(plattform),
                d->flaechebesetztnaus[letztes], d->flaechebesetzttel[letztes], inzidenzen);
  state.SetLabel(text);
}

void registrieren(const char* name, int laeufe, int jahre) {
  benchmark::RegisterBenchmark(name, Simulation)
      ->Args({laeufe, jahre})
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
}

const bool registriert = [] {
  registrieren("Simulation/kuerzeste", 2, 10);
  const char* alle = std::getenv("TALVENIR_BENCH_SIMULATION");
  if (alle != nullptr && *alle != '\0' && *alle != '0') {
    registrieren("Simulation/fensterstandard", 10, 20);
    registrieren("Simulation/groesste", 100, 100);
  }
  return true;
}();

}  // namespace
