// The economic module on 347 meadows: one cost calculation, one payment search
// (ended by the budget, and by the cap), and the whole budget sweep to a file.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/testhilfen.h"
#include "economics/angebot.h"
#include "economics/konfigs.h"
#include "economics/kosten.h"
#include "economics/wiesenhilfe.h"

namespace {

using namespace talvenir;

constexpr TMahdregime kRegime{1, 0, 0};

// 347 meadows of 1 to 151 cells, spread over the three size classes.
void region(Deklarationen& d) {
  std::vector<std::int32_t> zellen;
  for (int i = 1; i <= 347; ++i) zellen.push_back(1 + (i * 37) % 151);
  test::wiesenMitZellen(d, zellen);
}

void Kostenberechnung(benchmark::State& state) {
  Deklarationen d;
  region(d);
  PlattformZufall z;
  for (auto _ : state) {
    kostenberechnen(d, z, kKostenStreuung, [] { return kRegime; });
    benchmark::DoNotOptimize(d.wiesen.data());
  }
}
BENCHMARK(Kostenberechnung);

void Angebotssuche(benchmark::State& state) {
  Deklarationen d;
  region(d);
  PlattformZufall z;
  kostenberechnen(d, z, kKostenStreuung, [] { return kRegime; });
  const auto budget = static_cast<double>(state.range(0));
  std::int32_t angebot = 0;
  for (auto _ : state) {
    angebotberechnen(d, angebot, d.gesamtkosten, budget);
    benchmark::DoNotOptimize(angebot);
  }
  state.counters["angebot"] = angebot;
}
BENCHMARK(Angebotssuche)->Arg(1000)->Arg(1000000);

void Budgetreihe(benchmark::State& state) {
  test::Arbeitsordner ordner;
  const std::string pfad = ordner / kKonfigsDatei;
  Deklarationen d;
  region(d);
  PlattformZufall z;
  const auto kosten = [&] { kostenberechnen(d, z, kKostenStreuung, [] { return kRegime; }); };
  for (auto _ : state) {
    state.PauseTiming();
    test::dateiSchreiben(pfad, "");
    state.ResumeTiming();
    writekonfig(d, kosten, pfad);
  }
}
BENCHMARK(Budgetreihe)->Unit(benchmark::kMillisecond);

}  // namespace
