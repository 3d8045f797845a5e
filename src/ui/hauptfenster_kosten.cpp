// The handlers of steps 2 and 3: costs and the compensation payment, and the
// budget sweep that no control starts.
#include <QLocale>

#include "economics/angebot.h"
#include "economics/konfigs.h"
#include "economics/kosten.h"
#include "economics/kostendaten.h"
#include "platform/zahltext.h"
#include "ui/hauptfenster.h"

namespace talvenir {

namespace {

QString gesamtkostenText(double gesamtkosten) {
  return QString::fromStdString(gesamtkostenBeschriftung(gesamtkosten, QLocale().decimalPoint().toStdString()));
}

}  // namespace

void TForm1::kostenladen() { kostenfuellen(zustand_.deklarationen.kostentabelle); }

void TForm1::kostenberechnen(std::int32_t streuung) {
  // The lists are read once per meadow; each read that succeeds opens the
  // regime again, and Costs ready below closes the calculation.
  const bool berechnet = talvenir::kostenberechnen(zustand_.deklarationen, zustand_.zufall, streuung,
                                                   [this] { return mahdregimelesen(*this); });
  if (!berechnet) {
    // The reader has named the list without a choice. The costs, the table,
    // the gating and `simuliert` stay as they were.
    meldungen().nachricht(kKeineNeuenKosten);
    return;
  }
  wiesenanzeigen();
  schaltzustandAnwenden(Schaltzustand::KostenBereit);
}

void TForm1::btnberechnekostenClick(QObject*) { kostenberechnen(kKostenStreuung); }

void TForm1::btnangebotberechnenClick(QObject*) {
  Deklarationen& d = zustand_.deklarationen;
  // A text that is no whole number ends the handler here, before anything changed.
  d.budget = strToInt(txtBudget->text().toStdString());
  if (budgetZuKlein(d.budget)) {
    meldungen().nachricht(kZahlZuKlein);
    txtBudget->setText(QString::fromLatin1(kStandardbudgetText));
    d.budget = kStandardbudget;
  }

  std::int32_t angebot = 0;
  angebotberechnen(d, angebot, d.gesamtkosten, static_cast<double>(d.budget));

  // A new text runs txtAngebotChange to its end right here; it may put its own
  // payment in place of one it refuses, and recomputes the total for it.
  txtAngebot->setText(QString::number(angebot));

  Label1->setText(QString::fromStdString(angebotBeschriftung(angebot)));
  lblGesamtkosten->setText(gesamtkostenText(d.gesamtkosten));
  wiesenanzeigen();
  schaltzustandAnwenden(Schaltzustand::ZahlungBereit);
}

void TForm1::txtAngebotChange(QObject*) {
  Deklarationen& d = zustand_.deklarationen;
  d.angebot = strToInt(txtAngebot->text().toStdString());
  if (angebotZuKlein(d.angebot)) {
    meldungen().nachricht(kZahlZuKlein);
    // Runs this handler again, nested and to its end, before this run goes on
    // with the same payment.
    txtAngebot->setText(QString::fromLatin1(kErsatzangebotText));
    d.angebot = kErsatzangebot;
  }
  angebotanwenden(d, d.angebot);
  lblGesamtkosten->setText(gesamtkostenText(d.gesamtkosten));
  wiesenanzeigen();
}

void TForm1::writekonfigClick(QObject*) {
  // Nothing in the window calls the sweep, so no handler edge stands around
  // it: it brings its own, and a file error ends it in the error box.
  ereignis([this] { writekonfig(zustand_.deklarationen, [this] { kostenberechnen(kKostenStreuung); }); });
}

}  // namespace talvenir
