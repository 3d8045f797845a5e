// The connectivity computation over a synthetic region of full size: a map of
// 501 x 301 cells in small blocks of mixed land use and 347 meadows at
// scattered centres.
#include <benchmark/benchmark.h>

#include "common/testhilfen.h"
#include "connectivity/konnektdatei.h"
#include "connectivity/konnektivitaet.h"
#include "connectivity/landschaft.h"
#include "connectivity/testszene.h"

namespace {

using namespace talvenir;

// Matrices, then konnekt.txt: what one click of the hidden button costs.
void KonnektivitaetBerechnen(benchmark::State& state) {
  auto d = test::region();
  test::Arbeitsordner ordner;
  for (auto _ : state) konnektivitaetberechnen(*d, ordner / "konnekt.txt");
}
BENCHMARK(KonnektivitaetBerechnen)->Unit(benchmark::kMillisecond);

// The three matrices alone.
void KonnektMatrizenBerechnen(benchmark::State& state) {
  auto d = test::region();
  for (auto _ : state) benchmark::DoNotOptimize(konnektmatrizenberechnen(*d));
}
BENCHMARK(KonnektMatrizenBerechnen)->Unit(benchmark::kMillisecond);

// konnekt.txt alone, from computed matrices.
void KonnektDateiSchreiben(benchmark::State& state) {
  auto d = test::region();
  test::Arbeitsordner ordner;
  konnektivitaetberechnen(*d, ordner / "konnekt.txt");
  for (auto _ : state) konnektdateischreiben(*d, ordner / "konnekt.txt");
}
BENCHMARK(KonnektDateiSchreiben)->Unit(benchmark::kMillisecond);

// The single-pair transmission through pixelzaehlen, for every ordered pair
// as a computation without the shared work would call it once per pass.
void TransmissionJedesGeordnetePaar(benchmark::State& state) {
  auto d = test::region();
  for (auto _ : state) {
    for (std::int32_t i = 1; i < d->anzahlwiesen; ++i) {
      for (std::int32_t j = 1; j < d->anzahlwiesen; ++j) benchmark::DoNotOptimize(transmissionberechnen(*d, i, j));
    }
  }
}
BENCHMARK(TransmissionJedesGeordnetePaar)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
