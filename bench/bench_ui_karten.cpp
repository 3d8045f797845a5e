// The map drawing on a synthetic region of full size: 501 x 301 cells in
// blocks of 7 x 5 with their own patch numbers and mixed land use, about one
// cell in eight on one of 347 meadows, as in the region. Argument: the slider
// position -3..2 (zoom 1/3 .. 3).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/zahltext.h"
#include "ui/karten.h"
#include "ui_bench_hilfen.h"

namespace {

using namespace talvenir;
using talvenir::bench::Stumm;

std::unique_ptr<Deklarationen> region() {
  auto d = std::make_unique<Deklarationen>();
  std::uint32_t s = 7;
  const auto unter = [&s](std::uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * n) >> 32);
  };
  constexpr std::int32_t kWiesen = 347;
  constexpr std::int32_t kErsterPatch = 7504;
  constexpr int kSpalten = 72;  // blocks across: x / 7
  constexpr int kZeilen = 61;   // blocks down: y / 5

  d->patches.assign(kPatchnummern, Tpatch{});
  d->anzahlwiesen = kWiesen + 1;
  d->wiesen.assign(kWiesen + 1, TWiese{});
  for (std::int32_t k = 1; k <= kWiesen; ++k) {
    TWiese& w = d->wiesen[static_cast<std::size_t>(k)];
    w.nr = k;
    w.patch = kErsterPatch + k;
    w.kostenproha = 160.0 + unter(160);
    w.regime = w.kostenproha < 200.0 ? 1 : 0;
    w.inzidenznausithous = unter(1001) / 1000.0;
    w.inzidenzteleius = unter(1001) / 1000.0;
    w.inzidenzbeide = unter(1001) / 1000.0;
    d->patches[static_cast<std::size_t>(w.patch)].typ = 2;
  }
  std::vector<std::int32_t> blockpatch(kSpalten * kZeilen);
  for (std::size_t b = 0; b < blockpatch.size(); ++b) {
    if (unter(8) == 0) {
      blockpatch[b] = kErsterPatch + 1 + static_cast<std::int32_t>(unter(kWiesen));
    } else {
      blockpatch[b] = kErsterPatch + kWiesen + 1 + static_cast<std::int32_t>(b);
      std::int32_t typ = 2;
      while (typ == 2) typ = static_cast<std::int32_t>(unter(13)) + 1;
      d->patches[static_cast<std::size_t>(blockpatch[b])].typ = typ;
    }
  }
  for (int x = 0; x < kKartenBreite; ++x) {
    for (int y = 0; y < kKartenHoehe; ++y) {
      d->pixelkarte(x, y) = blockpatch[static_cast<std::size_t>((x / 7) * kZeilen + y / 5)];
    }
  }
  const std::array<TColor, 14> farben{0,        0x808080, 0x008000, 0xA0A0A0, 0xA0A0A0, 0x808080, 0xFF0000,
                                      0xFF0000, 0xA0A0A0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xA0A0A0};
  d->farben = farben;
  return d;
}

void ZeichnenMitZoom(benchmark::State& state, Deklarationen& d, const Wiesenregel& regel) {
  d.zoom = zoomFaktor(static_cast<int>(state.range(0)));
  Stumm meldungen;
  for (auto _ : state) {
    QImage bild = karteZeichnen(d, regel, meldungen);
    benchmark::DoNotOptimize(bild.constBits());
  }
  state.counters["pixel"] = kartengroesse(d.zoom).breite * kartengroesse(d.zoom).hoehe;
}

void Regionskarte(benchmark::State& state) {
  auto d = region();
  ZeichnenMitZoom(state, *d, regionRegel());
}
BENCHMARK(Regionskarte)->DenseRange(kZoomMin, kZoomMax)->Unit(benchmark::kMillisecond);

void Foerderkarte(benchmark::State& state) {
  auto d = region();
  ZeichnenMitZoom(state, *d, foerderRegel(*d));
}
BENCHMARK(Foerderkarte)->DenseRange(kZoomMin, kZoomMax)->Unit(benchmark::kMillisecond);

// The incidence map as the window draws it: the species read once per meadow,
// the payment converted from its text once per meadow cell.
void Inzidenzkarte(benchmark::State& state) {
  auto d = region();
  const std::string zahlungstext = "200";
  const std::vector<double> werte = inzidenzwerte(*d, [] { return std::uint8_t{2}; });
  ZeichnenMitZoom(state, *d, inzidenzRegel(*d, werte, [&] { return strToInt(zahlungstext); }));
}
BENCHMARK(Inzidenzkarte)->DenseRange(kZoomMin, kZoomMax)->Unit(benchmark::kMillisecond);

void Legendenstreifen(benchmark::State& state) {
  for (auto _ : state) {
    QImage bild = legendeZeichnen(kInzidenzGefoerdert);
    benchmark::DoNotOptimize(bild.constBits());
  }
}
BENCHMARK(Legendenstreifen);

}  // namespace
