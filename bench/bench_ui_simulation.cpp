// Step 5 as the window runs it: the occupancy chart of 100 years (three
// series of 96 points), the hidden quasi-extinction chart (three series of
// 800 points), and a whole click on "Simulate" over the compiled-in region
// (the shortest simulation the window allows, 2 runs of 10 years), whose
// time beyond the model's own is the driver's: reading the edits, the bar's
// repaints, the chart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "model/ecolmodel.h"
#include "ui/programm.h"
#include "ui_bench_hilfen.h"

namespace {

using talvenir::bench::anwendung;
using talvenir::bench::Stumm;

using namespace talvenir;

struct Fenster {
  std::unique_ptr<Programmzustand> zustand = std::make_unique<Programmzustand>();
  std::unique_ptr<TForm1> fenster;
  Stumm meldungen;

  explicit Fenster(bool laden) {
    anwendung();
    fenster = laden ? fensterAufbauen(*zustand) : std::make_unique<TForm1>(*zustand);
    fenster->meldungenSetzen(&meldungen);
  }
  Deklarationen& d() { return zustand->deklarationen; }
};

void Belegungsdiagramm(benchmark::State& state) {
  Fenster f(false);
  f.d().simjahre = 100;
  for (std::size_t y = 1; y <= kMaxJahre; ++y) {
    f.d().flaechebesetztnaus[y] = 3.0 * static_cast<double>(y);
    f.d().flaechebesetzttel[y] = 700.0 - 2.0 * static_cast<double>(y);
    f.d().flaechebesetztbeide[y] = static_cast<double>(y);
  }
  for (auto _ : state) f.fenster->showoccupancy();
  state.counters["punkte"] = static_cast<double>(f.fenster->Series1->count());
}
BENCHMARK(Belegungsdiagramm)->Unit(benchmark::kMicrosecond);

void Quasiextinktion(benchmark::State& state) {
  Fenster f(false);
  for (std::size_t a = 1; a <= kMaxFlaeche; ++a) {
    f.d().extinktionflaechenaus[a] = 1.0 - static_cast<double>(a) / 800.0;
    f.d().extinktionflaechetel[a] = 1.0 - static_cast<double>(a) / 400.0;
    f.d().extinktionflaechebeide[a] = 0.5;
  }
  for (auto _ : state) f.fenster->btnExtinctionClick(f.fenster->btnExtinction);
  state.counters["punkte"] = static_cast<double>(f.fenster->Series4->count());
}
BENCHMARK(Quasiextinktion)->Unit(benchmark::kMicrosecond);

// Every meadow promoted under "Every third year", "Second cut after 4 weeks",
// "2nd week of July", under which both species spread widely.
void alleGefoerdert(Deklarationen& d) {
  d.mahdregime = {3, 1, 6};
  for (std::size_t i = 1; i < d.wiesen.size(); ++i) d.wiesen[i].regime = 1;
}

// The click with the window shown, so the bar really paints.
void SimulierenKlick(benchmark::State& state) {
  Fenster f(true);
  Deklarationen& d = f.d();
  alleGefoerdert(d);
  f.fenster->schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
  f.fenster->txtPasses->setText(QStringLiteral("2"));
  f.fenster->txtTime->setText(QStringLiteral("10"));
  f.fenster->show();
  QApplication::processEvents();
  for (auto _ : state) {
    f.zustand->zufall.setzen(13579);
    f.fenster->ereignis([&] { f.fenster->btnSimulateClick(f.fenster->btnSimulate); });
  }
  state.counters["meldungen"] = f.meldungen.anzahl;
  state.counters["naus_ha"] = d.flaechebesetztnaus[10];
  state.counters["tel_ha"] = d.flaechebesetzttel[10];
}
BENCHMARK(SimulierenKlick)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The model alone on the same state, for the driver's share of the click.
void ModellAllein(benchmark::State& state) {
  Fenster f(true);
  Deklarationen& d = f.d();
  alleGefoerdert(d);
  d.durchlaeufe = 2;
  d.simjahre = 10;
  StillerFortschritt balken;
  for (auto _ : state) {
    f.zustand->zufall.setzen(13579);
    simulieren(d, f.zustand->modell, f.zustand->ecol, f.zustand->zufall, balken);
  }
  state.counters["naus_ha"] = d.flaechebesetztnaus[10];
  state.counters["tel_ha"] = d.flaechebesetzttel[10];
}
BENCHMARK(ModellAllein)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
