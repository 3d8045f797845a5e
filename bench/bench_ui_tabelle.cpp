// Refilling the meadow table: 348 rows of 11 cells, every cell written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "ui/hauptfenster.h"
#include "ui_bench_hilfen.h"

namespace {

using talvenir::bench::anwendung;

// A window over 347 meadows with varied numbers, the table filled once.
struct Tabellenfenster {
  std::unique_ptr<talvenir::Programmzustand> zustand = std::make_unique<talvenir::Programmzustand>();
  std::unique_ptr<talvenir::TForm1> fenster;

  Tabellenfenster() {
    anwendung();
    auto& d = zustand->deklarationen;
    d.anzahlwiesen = 348;
    d.wiesen.resize(348);
    for (int i = 1; i < 348; ++i) {
      auto& w = d.wiesen[static_cast<std::size_t>(i)];
      w.nr = i;
      w.x = (i * 37) % 501;
      w.y = (i * 13) % 301;
      w.pixelzahl = 1 + (i * 7) % 750;
      w.flaeche = w.pixelzahl / 25.0;
      w.hoehe = 100;
      w.bodenzahl = 35;
      w.regime = static_cast<std::uint8_t>(i % 2);
    }
    fenster = std::make_unique<talvenir::TForm1>(*zustand);
    fenster->wiesenanzeigen();
  }

  // New costs, as a cost calculation leaves them, so every number cell changes.
  void neueKosten(int runde) {
    for (int i = 1; i < 348; ++i) {
      auto& w = zustand->deklarationen.wiesen[static_cast<std::size_t>(i)];
      w.kostenproha = 160.162 + (i * 31 + runde) % 101;
      w.kostengesamt = w.kostenproha * w.flaeche;
      w.regime = static_cast<std::uint8_t>((i + runde) % 2);
    }
  }
};

// The refill after a cost calculation: every cost cell gets a new text.
void TabelleNeueWerte(benchmark::State& state) {
  Tabellenfenster t;
  int runde = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.neueKosten(++runde);
    state.ResumeTiming();
    t.fenster->wiesenanzeigen();
  }
  state.SetItemsProcessed(state.iterations() * 348 * 11);
}
BENCHMARK(TabelleNeueWerte)->Unit(benchmark::kMillisecond);

// The same data again (a second call in a row).
void TabelleGleicheWerte(benchmark::State& state) {
  Tabellenfenster t;
  for (auto _ : state) t.fenster->wiesenanzeigen();
  state.SetItemsProcessed(state.iterations() * 348 * 11);
}
BENCHMARK(TabelleGleicheWerte)->Unit(benchmark::kMillisecond);

// Refill and the repaint of the shown window that follows it.
void TabelleMitNeuzeichnen(benchmark::State& state) {
  Tabellenfenster t;
  t.fenster->show();
  QApplication::processEvents();
  int runde = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.neueKosten(++runde);
    state.ResumeTiming();
    t.fenster->wiesenanzeigen();
    t.fenster->StringGrid1->repaint();
  }
}
BENCHMARK(TabelleMitNeuzeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
