#pragma once
// What the acceptance tests look at in the window: the five gating states
// the eight gated controls may be in, the controls that must stay hidden or
// greyed, the meadow table's flags, and the colour a map shows for a meadow.
#include <QApplication>
#include <QImage>
#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "fensterhilfen.h"
#include "ui/hauptfenster.h"
#include "ui/karten.h"

namespace talvenir::test {

// The main window among the top-level widgets, or nullptr once it is gone.
inline TForm1* hauptfenster() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<TForm1*>(w)) return f;
  }
  return nullptr;
}

// The controls of each gating state; Meadows shown has two forms, with step 6
// closed (no simulation since the last change) or open.
inline QList<bool> muster(Schaltzustand z, bool simuliert) {
  switch (z) {
    case Schaltzustand::RegimeOffen: return QList<bool>(8, false);
    case Schaltzustand::KostenBereit: return {true, true, false, false, false, false, false, false};
    case Schaltzustand::ZahlungBereit: return {true, true, true, false, false, false, false, false};
    case Schaltzustand::WiesenGezeigt: return {true, true, true, true, true, true, simuliert, simuliert};
    case Schaltzustand::Simuliert: return QList<bool>(8, true);
  }
  return {};
}

// The gating state the window shows, if the eight controls and `simuliert`
// together form one: Regime open, Costs ready and Payment ready only with
// `simuliert` false, Simulated only with it true, Meadows shown with step 6
// open exactly when it is true. (Meadows shown after a simulation looks like
// Simulated and is named so.)
inline std::optional<Schaltzustand> gezeigterZustand(const TForm1& f, bool simuliert) {
  const QList<bool> a = aktiv(f);
  for (const Schaltzustand z : {Schaltzustand::RegimeOffen, Schaltzustand::KostenBereit,
                                Schaltzustand::ZahlungBereit, Schaltzustand::Simuliert, Schaltzustand::WiesenGezeigt}) {
    const bool passt = z == Schaltzustand::WiesenGezeigt || (z == Schaltzustand::Simuliert) == simuliert;
    if (passt && a == muster(z, simuliert)) return z;
  }
  return std::nullopt;
}

// Names of controls that broke their lasting state: the six controls that
// stay hidden, the three greyed buttons and the always-enabled controls.
inline QStringList dauerzustandVerletzt(const TForm1& f) {
  QStringList falsch;
  for (const QWidget* w : std::initializer_list<const QWidget*>{f.Button2, f.btnOccupancy, f.btnExtinction,
                                                                f.txtAngebot, f.lblGesamtkosten, f.Chart2}) {
    if (!w->isHidden()) falsch << w->objectName() + " shown";
  }
  for (const QWidget* w : std::initializer_list<const QWidget*>{f.Button2, f.btnOccupancy, f.btnExtinction,
                                                                f.txtAngebot, f.lblGesamtkosten, f.btnDateienLaden,
                                                                f.btnKostenladen, f.btnkonnektladen}) {
    if (w->isEnabled()) falsch << w->objectName() + " enabled";
  }
  for (const QWidget* w : std::initializer_list<const QWidget*>{f.btnDateienLaden, f.btnKostenladen,
                                                                f.btnkonnektladen}) {
    if (w->isHidden()) falsch << w->objectName() + " hidden";
  }
  for (const QWidget* w : std::initializer_list<const QWidget*>{f.cmbGefJahre, f.cmbGefMonate, f.cmbgefWochen,
                                                                f.btnberechnekosten, f.Ende, f.StringGrid1,
                                                                f.TrackBar1}) {
    if (!w->isEnabled()) falsch << w->objectName() + " disabled";
  }
  return falsch;
}

// Rows of the meadow table whose "Mowing regime" cell does not show the
// meadow's promoted flag.
inline QList<int> tabelleWeichtAb(const TForm1& f, const Deklarationen& d) {
  QList<int> zeilen;
  for (int r = 1; r < d.anzahlwiesen; ++r) {
    const QString erwartet =
        d.wiesen[static_cast<std::size_t>(r)].regime == 1 ? QStringLiteral("promoted") : QStringLiteral("conventional");
    if (f.StringGrid1->cell(8, r) != erwartet) zeilen << r;
  }
  return zeilen;
}

// One cell of each meadow 1..anzahlwiesen-1 (the first in the map's visiting
// order, x outer), or (-1, -1) for a meadow with no cell.
inline std::vector<QPoint> wiesenzellen(const Deklarationen& d) {
  std::vector<QPoint> zelle(static_cast<std::size_t>(d.anzahlwiesen), QPoint(-1, -1));
  std::vector<std::int32_t> wiese(d.patches.size(), 0);
  for (std::int32_t k = d.anzahlwiesen - 1; k >= 1; --k) wiese[static_cast<std::size_t>(d.wiesen[static_cast<std::size_t>(k)].patch)] = k;
  for (int x = 0; x < kKartenBreite; ++x) {
    for (int y = 0; y < kKartenHoehe; ++y) {
      const auto k = static_cast<std::size_t>(wiese[static_cast<std::size_t>(d.pixelkarte(x, y))]);
      if (k > 0 && zelle[k].x() < 0) zelle[k] = QPoint(x, y);
    }
  }
  return zelle;
}

// The pixel that shows cell (x, y) alone at a zoom of 1, 2 or 3: for a whole
// factor n the cell covers the pixels n*x-(n-1) .. n*x, so n*x is its own.
inline QPoint zellpixel(QPoint zelle, int n) { return {zelle.x() * n, zelle.y() * n}; }

// Meadows whose pixel in `bild` (drawn at the whole zoom factor n) does not
// have the colour `farbe(k)`.
template <class Farbe>
QList<int> kartenfarbenWeichenAb(const QImage& bild, const std::vector<QPoint>& zellen, int n, Farbe farbe) {
  QList<int> falsch;
  for (std::size_t k = 1; k < zellen.size(); ++k) {
    if (zellen[k].x() < 0) continue;
    const QPoint p = zellpixel(zellen[k], n);
    if (bild.pixel(p) != qtFarbe(farbe(static_cast<std::int32_t>(k)))) falsch << static_cast<int>(k);
  }
  return falsch;
}

}  // namespace talvenir::test
