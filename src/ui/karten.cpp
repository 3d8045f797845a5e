#include "ui/karten.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/zahltext.h"

namespace talvenir {

namespace {

constexpr std::int32_t kWiesentyp = 2;
constexpr std::int32_t kHoechsterTyp = 13;
constexpr QRgb kWeissQt = qtFarbe(kWeiss);

// The pixel of every cell coordinate 0..zellen-1 and block offset 0..n-1, at
// [zelle * n + versatz]; -1 where it falls outside 0..grenze-1. Computing the
// truncations once per coordinate instead of once per pixel gives the same
// pixels: each depends only on the coordinate and the offset.
std::vector<int> pixellage(int zellen, long double zoom, int n, int grenze) {
  std::vector<int> lage(static_cast<std::size_t>(zellen) * static_cast<std::size_t>(n));
  for (int zelle = 0; zelle < zellen; ++zelle) {
    for (int versatz = 0; versatz < n; ++versatz) {
      const long double produkt = static_cast<long double>(zelle) * zoom;
      const std::int64_t pixel = abschneiden(zoom > 1 ? produkt - static_cast<long double>(versatz) : produkt);
      lage[static_cast<std::size_t>(zelle * n + versatz)] =
          (pixel >= 0 && pixel < grenze) ? static_cast<int>(pixel) : -1;
    }
  }
  return lage;
}

// Meadow slot by patch number, 0 where no meadow carries the patch. Filled from
// the highest slot down, so of two meadows on one patch the lower one wins, as
// a scan from meadow 1 would find it.
std::vector<std::int32_t> wiesenindex(const Deklarationen& d) {
  std::vector<std::int32_t> index(d.patches.size(), 0);
  const auto letzte = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.anzahlwiesen, 0)), d.wiesen.size());
  for (std::size_t k = letzte; k-- > 1;) {
    const std::int32_t patch = d.wiesen[k].patch;
    if (patch >= 0 && static_cast<std::size_t>(patch) < index.size()) {
      index[static_cast<std::size_t>(patch)] = static_cast<std::int32_t>(k);
    }
  }
  return index;
}

}  // namespace

double zoomFaktor(int position) {
  if (position < kZoomMin || position > kZoomMax) {
    throw std::out_of_range("zoom position " + std::to_string(position) + " outside -3..2");
  }
  return kZoomFaktoren[static_cast<std::size_t>(position - kZoomMin)];
}

std::string zoomBeschriftung(double zoom, const std::string& trennzeichen) {
  return "Zoom = " + fensterZahl(zoom, 2, trennzeichen);
}

Kartengroesse kartengroesse(double zoom) {
  const long double z = zoom;
  return {static_cast<int>(abschneiden(500.0L * z) + 1), static_cast<int>(abschneiden(300.0L * z) + 1)};
}

Wiesenregel regionRegel() {
  return [](std::int32_t) { return kWeiss; };
}

Wiesenregel foerderRegel(const Deklarationen& d) {
  return [&d](std::int32_t k) {
    return d.wiesen[static_cast<std::size_t>(k)].regime == 1 ? kGefoerdert : kKonventionell;
  };
}

int inzidenzklasse(double wert) {
  if (wert < 0.25) return 1;
  if (wert < 0.5) return 2;
  if (wert < 0.75) return 3;
  return 4;
}

TColor inzidenzfarbe(double wert, bool gefoerdert) {
  const auto& schattierungen = gefoerdert ? kInzidenzGefoerdert : kInzidenzKonventionell;
  return schattierungen[static_cast<std::size_t>(4 - inzidenzklasse(wert))];
}

std::vector<double> inzidenzwerte(const Deklarationen& d, const std::function<std::uint8_t()>& artwahl) {
  const auto anzahl = static_cast<std::size_t>(std::max(d.anzahlwiesen, 0));
  std::vector<double> werte(anzahl, 0.0);
  for (std::size_t i = 1; i < anzahl && i < d.wiesen.size(); ++i) {
    const TWiese& wiese = d.wiesen[i];
    switch (artwahl()) {
      case 0: werte[i] = wiese.inzidenznausithous; break;
      case 1: werte[i] = wiese.inzidenzteleius; break;
      case 2: werte[i] = wiese.inzidenzbeide; break;
      default: break;
    }
  }
  return werte;
}

Wiesenregel inzidenzRegel(const Deklarationen& d, const std::vector<double>& werte,
                          std::function<std::int32_t()> zahlung) {
  return [&d, &werte, zahlung = std::move(zahlung)](std::int32_t k) {
    const auto slot = static_cast<std::size_t>(k);
    const bool gefoerdert = zahlung() > d.wiesen[slot].kostenproha;
    return inzidenzfarbe(werte[slot], gefoerdert);
  };
}

QImage karteZeichnen(const Deklarationen& d, const Wiesenregel& regel, Meldungen& meldungen) {
  const long double zoom = d.zoom;
  const Kartengroesse groesse = kartengroesse(d.zoom);
  QImage bild(groesse.breite, groesse.hoehe, QImage::Format_RGB32);
  bild.fill(kWeissQt);

  const int n = zoom > 1 ? static_cast<int>(abschneiden(zoom)) : 1;
  const std::vector<int> spalten = pixellage(kKartenBreite, zoom, n, bild.width());
  const std::vector<int> zeilen = pixellage(kKartenHoehe, zoom, n, bild.height());

  std::array<QRgb, kHoechsterTyp + 1> landfarben{};
  landfarben[0] = kWeissQt;
  for (std::size_t t = 1; t < landfarben.size(); ++t) landfarben[t] = qtFarbe(d.farben[t]);

  const std::vector<std::int32_t> wiese = wiesenindex(d);

  // A null image (a size of 0 or less) leaves every lookup at -1: nothing is written.
  QRgb* const pixel = bild.isNull() ? nullptr : reinterpret_cast<QRgb*>(bild.bits());
  const std::ptrdiff_t zeilenschritt = bild.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb));

  for (int x = 0; x < kKartenBreite; ++x) {
    const int* const spalte = &spalten[static_cast<std::size_t>(x * n)];
    for (int y = 0; y < kKartenHoehe; ++y) {
      const std::int32_t patch = d.pixelkarte(x, y);
      const std::int32_t typ = d.patches[static_cast<std::size_t>(patch)].typ;
      QRgb farbe;
      if (typ == kWiesentyp) {
        const std::int32_t k = wiese[static_cast<std::size_t>(patch)];
        farbe = k > 0 ? qtFarbe(regel(k)) : landfarben[kWiesentyp];
      } else if (typ < 0 || typ > kHoechsterTyp) {
        meldungen.nachricht("draussen:" + std::to_string(typ));
        farbe = kWeissQt;
      } else {
        farbe = landfarben[static_cast<std::size_t>(typ)];
      }

      const int* const zeile = &zeilen[static_cast<std::size_t>(y * n)];
      for (int a = 0; a < n; ++a) {
        if (spalte[a] < 0) continue;
        for (int b = 0; b < n; ++b) {
          if (zeile[b] < 0) continue;
          pixel[zeile[b] * zeilenschritt + spalte[a]] = farbe;
        }
      }
    }
  }
  return bild;
}

QImage legendeZeichnen(const std::array<TColor, 4>& farben) {
  constexpr int kBreite = 80;
  constexpr int kHoehe = 20;
  QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
  bild.fill(kWeissQt);
  // Painted over 1..80 by 1..20 in squares of 20: the last column and row fall
  // outside the strip, so the fourth square is 19 wide and all are 19 high.
  for (int y = 1; y <= kHoehe; ++y) {
    if (y >= kHoehe) continue;
    auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
    for (int x = 1; x <= kBreite; ++x) {
      if (x >= kBreite) continue;
      zeile[x] = qtFarbe(farben[static_cast<std::size_t>((x - 1) / 20)]);
    }
  }
  return bild;
}

}  // namespace talvenir
