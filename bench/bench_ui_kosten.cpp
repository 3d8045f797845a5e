// Steps 2 and 3 as the window runs them on 347 meadows: "2. Calculate costs"
// (347 reads of the regime lists, each switching the gating, and the table
// refill), "3b. Calculate compensation payment" (search, payment edit chain,
// captions, table refills), and the budget sweep with its 200 cost
// calculations and table refills.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <memory>
#include <vector>

#include "common/testhilfen.h"
#include "economics/wiesenhilfe.h"
#include "ui/hauptfenster.h"
#include "ui_bench_hilfen.h"

namespace {

using talvenir::bench::anwendung;
using talvenir::bench::Stumm;

using namespace talvenir;

// A window over 347 meadows of 1 to 151 cells, "Every year", "No second cut",
// "Last week of May" chosen, the table filled once.
struct Kostenfenster {
  std::unique_ptr<Programmzustand> zustand = std::make_unique<Programmzustand>();
  std::unique_ptr<TForm1> fenster;
  Stumm meldungen;

  Kostenfenster() {
    anwendung();
    std::vector<std::int32_t> zellen;
    for (int i = 1; i <= 347; ++i) zellen.push_back(1 + (i * 37) % 151);
    test::wiesenMitZellen(zustand->deklarationen, zellen);
    fenster = std::make_unique<TForm1>(*zustand);
    fenster->meldungenSetzen(&meldungen);
    fenster->cmbGefJahre->setCurrentIndex(0);
    fenster->cmbGefMonate->setCurrentIndex(0);
    fenster->cmbgefWochen->setCurrentIndex(1);
    fenster->wiesenanzeigen();
  }
};

void KostenBerechnen(benchmark::State& state) {
  Kostenfenster k;
  for (auto _ : state) k.fenster->btnberechnekostenClick(k.fenster->btnberechnekosten);
  state.counters["meldungen"] = k.meldungen.anzahl;
}
BENCHMARK(KostenBerechnen)->Unit(benchmark::kMillisecond);

// The budget picks the payment: 1000 and 1000000 end the search by the
// budget and by the cap. Each round starts from another payment in the edit,
// so its change handler runs every time, as after a new budget.
void ZahlungBerechnen(benchmark::State& state) {
  Kostenfenster k;
  k.fenster->btnberechnekostenClick(k.fenster->btnberechnekosten);
  k.fenster->txtBudget->setText(QString::number(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    k.fenster->txtAngebot->blockSignals(true);
    k.fenster->txtAngebot->setText(QStringLiteral("60"));
    k.fenster->txtAngebot->blockSignals(false);
    state.ResumeTiming();
    k.fenster->btnangebotberechnenClick(k.fenster->btnangebotberechnen);
  }
  state.counters["angebot"] = k.zustand->deklarationen.angebot;
  state.counters["meldungen"] = k.meldungen.anzahl;
}
BENCHMARK(ZahlungBerechnen)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Budgetreihe(benchmark::State& state) {
  Kostenfenster k;
  test::Arbeitsordner ordner;
  const QString vorher = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(ordner.pfad()));
  for (auto _ : state) {
    state.PauseTiming();
    test::dateiSchreiben(ordner / "konfigs.txt", "");
    state.ResumeTiming();
    k.fenster->writekonfigClick(nullptr);
  }
  QDir::setCurrent(vorher);
  state.counters["meldungen"] = k.meldungen.anzahl;
}
BENCHMARK(Budgetreihe)->Unit(benchmark::kMillisecond);

}  // namespace
