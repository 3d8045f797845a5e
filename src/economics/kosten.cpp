#include "economics/kosten.h"

namespace talvenir {

double maxwert(double a, double b) { return a > b ? a : b; }

int groessenklasse(double flaeche) {
  if (flaeche < 0.75) return 1;
  if (flaeche < 1.5) return 2;
  return 3;
}

void ertragsklasseSetzen(TWiese& wiese) {
  if (wiese.bodenzahl <= 40) {
    wiese.ertrag = 0;
  } else if (wiese.hoehe < 250 || wiese.feuchte == 0) {
    wiese.ertrag = 1;
  }
}

bool kostenberechnen(Deklarationen& d, PlattformZufall& zufall, std::int32_t streuung,
                     const std::function<TMahdregime()>& mahdregimelesen) {
  zufall.setzen(kKostenSaat);
  // Draws fall in 0 .. 2 * streuung, which fits 32 unsigned bits for every streuung >= 0.
  const auto spanne = static_cast<std::uint32_t>(2 * static_cast<std::int64_t>(streuung) + 1);
  for (std::int32_t i = 1; i < d.anzahlwiesen; ++i) {
    TWiese& wiese = d.wiesen[static_cast<std::size_t>(i)];
    ertragsklasseSetzen(wiese);
    d.mahdregime = mahdregimelesen();
    if (d.mahdregime.jahre == 0) return false;
    const int klasse = groessenklasse(wiese.flaeche);
    const std::uint32_t r = zufall.ganz(spanne);
    const double basis =
        d.kostentabelle(klasse, wiese.ertrag, d.mahdregime.jahre, d.mahdregime.zweitschnitt, d.mahdregime.woche);
    // Extended sum, rounded once where the cost is stored: a sum rounded to double
    // after every step can miss the cent.
    const long double kosten = static_cast<long double>(basis) + 100 + r - streuung;
    wiese.kostenproha = maxwert(0.0, static_cast<double>(kosten));
    wiese.kostengesamt = static_cast<double>(static_cast<long double>(wiese.kostenproha) * wiese.flaeche);
  }
  return true;
}

}  // namespace talvenir
