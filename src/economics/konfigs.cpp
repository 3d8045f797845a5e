#include "economics/konfigs.h"

#include "economics/angebot.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

namespace talvenir {

namespace {

// The weeks between the two cuts that the second-cut choice stands for.
std::int32_t wochenBisZweitschnitt(std::uint8_t zweitschnitt) {
  return zweitschnitt == 0 ? 0 : 2 * zweitschnitt + 2;
}

}  // namespace

std::string konfigzeile(const Deklarationen& d, std::int32_t angebot) {
  const TMahdregime& m = d.mahdregime;
  std::string zeile = dateiGanz(m.jahre, 2) + dateiGanz(wochenBisZweitschnitt(m.zweitschnitt), 2) +
                      dateiGanz(m.woche, 3) + dateiGanz(d.budget, 8) + dateiZahl(d.gesamtkosten, 8, 0) +
                      dateiGanz(angebot, 5) + "    ";
  zeile.reserve(zeile.size() + 2 * static_cast<std::size_t>(d.anzahlwiesen));
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) {
    zeile += d.wiesen[static_cast<std::size_t>(i)].regime == 1 ? " 1" : " 0";
  }
  return zeile;
}

void writekonfig(Deklarationen& d, const std::function<void()>& kostenberechnen, const std::string& pfad) {
  TextDatei datei = TextDatei::anhaengen(pfad);
  for (std::int32_t k = 1; k <= 20; ++k) {
    d.budget = k * k * 1000;
    // Every cost calculation restarts the generator at the same seed, so the
    // ten lines of a budget come out alike.
    for (int lauf = 0; lauf < 10; ++lauf) {
      kostenberechnen();
      std::int32_t angebot = 0;
      angebotberechnen(d, angebot, d.gesamtkosten, static_cast<double>(d.budget));
      datei.schreiben(konfigzeile(d, angebot));
      datei.zeilenende();
      // A failed write ends the sweep at its own line, not a buffer later.
      datei.leeren();
    }
  }
  datei.schliessen();
}

}  // namespace talvenir
