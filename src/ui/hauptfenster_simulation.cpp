// Step 5: the simulation driver, the occupancy chart, the survival messages
// and the quasi-extinction chart that nothing shows.
#include <cstddef>
#include <cstdint>

#include "model/ecolmodel.h"
#include "platform/zahltext.h"
#include "ui/hauptfenster.h"

namespace talvenir {

namespace {

// A count read from an edit, with the range it must keep and the message
// for a value outside it.
struct Zahlbereich {
  std::int32_t unten;
  std::int32_t oben;
  const char* meldung;
};
constexpr Zahlbereich kLaeufe = {2, 100, "Number must be between 2 and 100"};
constexpr Zahlbereich kJahre = {10, 100, "Number must be between 10 and 100"};

// The chart and the messages use single-precision constants; all of them are
// exact, so they only fix the type the arithmetic starts from.
constexpr float kUeberlebensschwelle = 10.0f;  // ha in the last simulated year
constexpr float kFlaechenteiler = 794.0f;      // the meadows' 794.44 ha cut to whole hectares
constexpr float kProzent = 100.0f;
constexpr std::int32_t kErstesGezeigtesJahr = 5;
constexpr int kSchwellen = kMaxFlaeche;  // 1..800 ha

// Reads the edit strictly into `ziel`. A value out of range is not an error:
// after its message the edit and `ziel` take the nearer bound, the edit gets
// the focus, and the caller goes on with that value. Text that is no whole
// number ends the caller through the conversion error, `ziel` untouched.
void anzahlLesen(TForm1& Form1, QLineEdit* edit, const Zahlbereich& bereich, std::int32_t& ziel) {
  ziel = strToInt(edit->text().toStdString());
  if (ziel >= bereich.unten && ziel <= bereich.oben) return;
  Form1.meldungen().nachricht(bereich.meldung);
  const std::int32_t ersatz = ziel > bereich.oben ? bereich.oben : bereich.unten;
  edit->setText(QString::number(ersatz));
  ziel = ersatz;
  edit->setFocus();
}

// Per cent of the meadows' whole area, divided first and then multiplied in
// extended precision; the chart keeps the value as a double.
qreal prozentDerWiesen(double flaeche) {
  return static_cast<qreal>(static_cast<long double>(flaeche) / static_cast<long double>(kFlaechenteiler) *
                            static_cast<long double>(kProzent));
}

}  // namespace

void ueberlebensmeldungen(Meldungen& meldungen, double nausithous, double teleius) {
  const bool nausWeg = nausithous < kUeberlebensschwelle;
  const bool telWeg = teleius < kUeberlebensschwelle;
  if (nausWeg && !telWeg) meldungen.nachricht("M. nausithous does not survive");
  if (telWeg && !nausWeg) meldungen.nachricht("M. teleius does not survive");
  if (telWeg && nausWeg) {
    meldungen.nachricht("Butterflies do not survive");
    meldungen.nachricht(
        "Increase budget and/or try a butterfly-friendly mowing regime (see Model - Ecological module - Results)");
  }
}

void TForm1::btnSimulateClick(QObject*) {
  Deklarationen& d = zustand_.deklarationen;
  // Both reads come before anything else changes: a text that is no number
  // leaves the results, the chart, the gating and `simuliert` as they were
  // (the runs may already hold the first edit's value).
  anzahlLesen(*this, txtPasses, kLaeufe, d.durchlaeufe);
  anzahlLesen(*this, txtTime, kJahre, d.simjahre);

  // The run below returns to no event loop, so whatever the window still owes
  // the screen is painted now: the place a closed message box covered (its
  // expose waits among the events not handled before the run ends), the
  // corrected edits, the released button. Every control is marked, because
  // the views inside the grid, the charts and the scroll box are left out
  // when only their parent repaints. Only painting happens here; no input,
  // timer or queued call runs before the simulation.
  QWidget* fenster = window();
  for (QWidget* w : fenster->findChildren<QWidget*>()) w->update();
  fenster->repaint();

  // Holds this thread until both species are done. The bar repaints itself
  // after every run; nothing here returns to the event loop, so no other
  // click, key or change is handled before the simulation ends.
  simulieren(d, zustand_.modell, zustand_.ecol, zustand_.zufall, *ProgressBar1);
  d.simuliert = true;
  showoccupancy();

  const auto letztes = static_cast<std::size_t>(d.simjahre);
  ueberlebensmeldungen(meldungen(), d.flaechebesetztnaus[letztes], d.flaechebesetzttel[letztes]);
  // Only once the last message is closed.
  schaltzustandAnwenden(Schaltzustand::Simuliert);
}

void TForm1::showoccupancy() {
  const Deklarationen& d = zustand_.deklarationen;
  Series1->clear();
  Series2->clear();
  Series3->clear();
  // Minimum before maximum: the ranges used here never cross the old ones.
  Chart1->LeftAxis()->setMin(0.0);
  Chart1->LeftAxis()->setMax(100.0);
  Chart1->BottomAxis()->setMin(static_cast<qreal>(kErstesGezeigtesJahr));
  Chart1->BottomAxis()->setMax(static_cast<qreal>(d.simjahre));
  for (std::int32_t jahr = kErstesGezeigtesJahr; jahr <= d.simjahre; ++jahr) {
    const auto y = static_cast<std::size_t>(jahr);
    const auto x = static_cast<qreal>(jahr);
    Series1->append(x, prozentDerWiesen(d.flaechebesetztnaus[y]));
    Series2->append(x, prozentDerWiesen(d.flaechebesetzttel[y]));
    Series3->append(x, prozentDerWiesen(d.flaechebesetztbeide[y]));
  }
}

void TForm1::btnOccupancyClick(QObject*) {
  // Its button stays hidden and disabled; the chart is drawn by "Simulate".
}

void TForm1::btnExtinctionClick(QObject*) {
  const Deklarationen& d = zustand_.deklarationen;
  Series4->clear();
  Series5->clear();
  Series6->clear();
  // Unscaled shares; the chart keeps its axes, its visibility and the gating.
  for (int a = 1; a <= kSchwellen; ++a) {
    const auto i = static_cast<std::size_t>(a);
    const auto x = static_cast<qreal>(a);
    Series4->append(x, d.extinktionflaechenaus[i]);
    Series5->append(x, d.extinktionflaechetel[i]);
    Series6->append(x, d.extinktionflaechebeide[i]);
  }
}

}  // namespace talvenir
