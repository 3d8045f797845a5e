// The maps: region, promoted meadows and incidence, their legends and zoom.
// Each finished image goes straight to its picture control; the clipboard,
// which the user may be holding something in, is never used for it.
#include <QLocale>

#include "economics/angebot.h"
#include "platform/zahltext.h"
#include "ui/hauptfenster.h"
#include "ui/karten.h"

namespace talvenir {

namespace {

std::string dezimaltrenner() { return QLocale().decimalPoint().toStdString(); }

// The payment per hectare as the hidden payment edit holds it, strictly
// converted; a text that is no whole number ends the running handler.
std::int32_t zahlungLesen(const TForm1& Form1) { return strToInt(Form1.txtAngebot->text().toStdString()); }

}  // namespace

void TForm1::zeigeregion() {
  Image4->setPicture(karteZeichnen(zustand_.deklarationen, regionRegel(), meldungen()));
}

void TForm1::btnzeigeFlaechenClick(QObject*) {
  Deklarationen& d = zustand_.deklarationen;

  // The payment text is read again for every meadow, so a text that is no
  // number stops the handler before any flag changes. The total is this
  // handler's own: gesamtkosten keeps what the payment steps left in it.
  double gesamt = 0.0;
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) {
    const std::int32_t zahlung = zahlungLesen(*this);
    TWiese& wiese = d.wiesen[static_cast<std::size_t>(i)];
    if (zahlung > wiese.kostenproha) {
      wiese.regime = 1;
      gesamt = static_cast<double>(static_cast<long double>(gesamt) +
                                   static_cast<long double>(zahlung) * static_cast<long double>(wiese.flaeche));
    } else {
      wiese.regime = 0;
    }
  }
  lblGesamtkosten->setText(QString::fromStdString(gesamtkostenBeschriftung(gesamt, dezimaltrenner())));

  Image4->setPicture(karteZeichnen(d, foerderRegel(d), meldungen()));
  Image2->setPicture(legendeZeichnen(kLegendeKonventionell));
  Image3->setPicture(legendeZeichnen(kLegendeGefoerdert));

  Label10->setVisible(true);
  Label6->setVisible(true);
  TrackBar1->setVisible(true);

  wiesenanzeigen();
  schaltzustandAnwenden(Schaltzustand::WiesenGezeigt);
}

void TForm1::Image4MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // Releasing a mouse button over the map changes nothing.
}

void inzidenzanzeigen(TForm1& Form1) {
  const Deklarationen& d = Form1.zustand().deklarationen;

  // The species is asked for every meadow and the payment for every meadow
  // cell; promoted is decided here from the payment, the flags stay as they are.
  const std::vector<double> werte = inzidenzwerte(d, [&Form1] { return artwahl(Form1); });
  Form1.Image4->setPicture(
      karteZeichnen(d, inzidenzRegel(d, werte, [&Form1] { return zahlungLesen(Form1); }), Form1.meldungen()));
  Form1.Image2->setPicture(legendeZeichnen(kInzidenzKonventionell));
  Form1.Image3->setPicture(legendeZeichnen(kInzidenzGefoerdert));

  Form1.Label10->setVisible(true);
  Form1.Label11->setVisible(true);
  Form1.Label6->setVisible(true);
  Form1.TrackBar1->setVisible(true);
}

std::uint8_t artwahl(TForm1& Form1) {
  // With no species chosen the list still shows its prompt. The first
  // species stands in for it: leaving every meadow in the lowest class
  // instead would look like a result, "rarely occupied everywhere".
  switch (Form1.cmbArt->itemIndex()) {
    case 1: return 1;
    case 2: return 2;
    default: return 0;
  }
}

void TForm1::InzidenzClick(QObject*) { inzidenzanzeigen(*this); }

void TForm1::TrackBar1Change(QObject*) {
  Deklarationen& d = zustand_.deklarationen;
  d.zoom = zoomFaktor(TrackBar1->value());
  lblZoom->setText(QString::fromStdString(zoomBeschriftung(d.zoom, dezimaltrenner())));
  inzidenzanzeigen(*this);
}

}  // namespace talvenir
