// Cost of single draws of the two random sources, one at a time.
#include <benchmark/benchmark.h>

#include "model/ecol_procedures.h"
#include "platform/zufall.h"

namespace {

void ModellUniform(benchmark::State& state) {
  talvenir::EcolProcedures g;
  // Seed -1, as the floor in the simulation benchmark uses for the model generator.
  std::int32_t saat = -1;
  for (auto _ : state) benchmark::DoNotOptimize(g.zufallszahl(saat));
}
BENCHMARK(ModellUniform);

void PlattformUniform(benchmark::State& state) {
  talvenir::PlattformZufall z;
  // Same seed as kPlattformSaat in the simulation benchmark.
  z.setzen(13579);
  for (auto _ : state) benchmark::DoNotOptimize(z.reell());
}
BENCHMARK(PlattformUniform);

void Binomial(benchmark::State& state) {
  talvenir::EcolProcedures g;
  std::int32_t saat = -1;
  // The first argument is p in thousandths and the second is n, so {100, 5000} draws with p = 0.1
  // and n = 5000.
  const double p = static_cast<double>(state.range(0)) / 1000.0;
  const auto n = static_cast<std::int32_t>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(g.binomial(p, n, saat));
}
BENCHMARK(Binomial)->Args({500, 10})->Args({10, 50})->Args({500, 200})->Args({100, 5000});

}  // namespace
