// Start-up loading of the compiled-in data sets, as the main routine runs it
// into fresh state: patch table, raster map, meadows, base costs, connectivity.
#include <benchmark/benchmark.h>

#include <memory>

#include "connectivity/konnektdaten.h"
#include "economics/kostendaten.h"
#include "landuse/landuse.h"
#include "meadows/wiesen.h"
#include "model/deklarationen.h"

namespace {

using namespace talvenir;

// Every iteration builds a fresh state and runs the whole start-up sequence in the order the main
// routine uses, so allocating and freeing the state are timed too; ClobberMemory keeps the loaded
// data from being treated as dead.
void BM_Startladen(benchmark::State& state) {
  for (auto _ : state) {
    auto d = std::make_unique<Deklarationen>();
    patchesladen(*d);
    PixelLaden(*d);
    wiesenladen(*d);
    kostenfuellen(d->kostentabelle);
    konnektladen(*d);
    benchmark::DoNotOptimize(d.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Startladen)->Unit(benchmark::kMillisecond);

void BM_Patchesladen(benchmark::State& state) {
  for (auto _ : state) {
    auto d = std::make_unique<Deklarationen>();
    patchesladen(*d);
    benchmark::DoNotOptimize(d->patches.data());
  }
}
BENCHMARK(BM_Patchesladen)->Unit(benchmark::kMicrosecond);

// Unlike the other cases, one state serves every iteration, so this times reloading the raster map
// over an already filled one, without the allocation.
void BM_PixelLaden(benchmark::State& state) {
  auto d = std::make_unique<Deklarationen>();
  for (auto _ : state) {
    PixelLaden(*d);
    benchmark::DoNotOptimize(d->pixelkarte.zellen.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PixelLaden)->Unit(benchmark::kMicrosecond);

// Fresh state each round, as in a cold start.
void BM_Wiesenladen(benchmark::State& state) {
  for (auto _ : state) {
    auto d = std::make_unique<Deklarationen>();
    wiesenladen(*d);
    benchmark::DoNotOptimize(d->wiesen.data());
  }
}
BENCHMARK(BM_Wiesenladen)->Unit(benchmark::kMicrosecond);

}  // namespace
