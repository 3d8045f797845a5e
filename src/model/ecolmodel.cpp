/*
 * Simulates two species on a set of meadows and writes their summary results into the
 * declarations. `simulieren` validates the input, sets up each meadow's mowing plan and the
 * dispersal tables, then for each species in turn runs `d.durchlaeufe` independent runs. Each run
 * seeds larvae and adults due, then simulates years until the adults due drop to `kStopschwelle`
 * or the year limit is reached. A year is eight flight weeks of binomial draws for flower stages,
 * ant nests, hatching, dispersal and egg laying, followed by winter and density-dependent
 * survival. The nausithous pass must come first, because the teleius pass reads its per-meadow,
 * per-year adult counts for joint occupancy.
 */
#include "model/ecolmodel.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/zahltext.h"

namespace talvenir {

namespace {

// The conventional regime: every year, first cut in the last week of May,
// second cut six weeks later.
constexpr TMahdregime kKonventionell = {1, 2, 0};

// Last calendar week that the set-up of a pass clears; every mark lies in -5..19.
constexpr int kLetzteMahdwoche = 19;

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// Throws `std::invalid_argument` whose message starts with "simulieren: ", so a failing check
// stops `simulieren` before any state is touched.
void pruefen(bool bedingung, const char* text) {
  if (!bedingung) throw std::invalid_argument(std::string("simulieren: ") + text);
}

}  // namespace

// The fixed working arrays bound what a call can handle; the driver keeps runs
// and years in range and the loaders size everything from the meadow count.
void voraussetzungenPruefen(const Deklarationen& d) {
  pruefen(d.durchlaeufe >= 1 && d.durchlaeufe <= kMaxDurchlaeufe, "runs must be 1..100");
  pruefen(d.simjahre >= 1 && d.simjahre <= kMaxJahre, "years must be 1..100");
  // Slot 0 is unused and meadows occupy slots 1..anzahlwiesen-1, so the limit on slots is one more
  // than kMaxWiesen.
  pruefen(d.anzahlwiesen >= 0 && d.anzahlwiesen <= kMaxWiesen + 1, "at most 500 meadows");
  const auto n = static_cast<std::size_t>(d.anzahlwiesen);
  pruefen(d.wiesen.size() >= n, "fewer meadow records than meadow slots");
  pruefen(d.zielanteil.size() >= n && d.transmission.size() >= n, "connectivity matrices too small");
  // Only rows 1..n-1 are checked, because no loop reads row 0.
  for (std::size_t i = 1; i < n; ++i) {
    pruefen(d.zielanteil[i].size() >= n && d.transmission[i].size() >= n, "connectivity matrices too small");
  }
  // The shared regime is validated only when at least one meadow uses it (regime != 0); the other
  // meadows use the fixed conventional regime.
  bool gefoerdert = false;
  for (std::size_t i = 1; i < n; ++i) gefoerdert = gefoerdert || d.wiesen[i].regime != 0;
  if (gefoerdert) {
    const TMahdregime& r = d.mahdregime;
    // woche -1..12 gives a first cut in weeks -5..8, and the largest gap of 8 puts the end of the
    // second cut at 8 + 8 + 3 = 19, which is kLetzteMahdwoche.
    pruefen(r.jahre >= 1 && r.jahre <= 3 && r.zweitschnitt <= 3 && r.woche >= -1 && r.woche <= 12,
            "no valid mowing regime for the promoted meadows");
  }
}

// Maps zweitschnitt 0..3 to a gap of 0, 4, 6 or 8 weeks, where a gap of 0 means one cut; for
// example, zweitschnitt 2 with woche 0 gives abstand 6, mahdwoche -4 and two cuts.
Mahdplan mahdplan(const TMahdregime& regime) {
  static constexpr std::array<std::int32_t, 4> kAbstand = {0, 4, 6, 8};
  Mahdplan plan;
  plan.intervall = regime.jahre;
  plan.abstand = kAbstand[regime.zweitschnitt];
  plan.mahdwoche = regime.woche - 4;
  plan.schnitte = (plan.abstand == 0) ? 1 : 2;
  return plan;
}

// Marks years 1, 1 + intervall and so on; intervall 3 over 7 years marks 1, 4 and 7, and an
// interval below 1 marks no year.
void mahdjahreSetzen(std::int32_t intervall, std::int32_t simjahre, Jahreszahlen& mahdjahr) {
  for (std::int32_t y = 1; y <= simjahre; ++y) mahdjahr[ix(y)] = 0;
  if (intervall < 1) return;
  for (std::int32_t y = 1; y <= simjahre; y += intervall) mahdjahr[ix(y)] = 1;
}

// Marks four weeks from each cut's start. Example: mahdwoche -4 and abstand 6 mark weeks -4..-1
// and 2..5. With abstand 0 both ranges coincide, which gives a single cut.
void mahdkalenderSetzen(std::int32_t mahdwoche, std::int32_t abstand, Mahdkalender& kalender) {
  for (int k = kErsteKalenderwoche; k <= kLetzteMahdwoche; ++k) kalender[k] = 0;
  for (int k = mahdwoche; k <= mahdwoche + 3; ++k) kalender[k] = 1;
  for (int k = mahdwoche + abstand; k <= mahdwoche + abstand + 3; ++k) kalender[k] = 1;
}

// 25,000 per unit of area, rounded by `runden`: an area of 0.5 gives 12,500.
std::int32_t kapazitaetAus(double flaeche) {
  return static_cast<std::int32_t>(runden(25000.0L * static_cast<long double>(flaeche)));
}

// Ten per unit of area. It is raised to 1 whenever rounding gives less, so even a tiny meadow
// needs more than one adult due to count as occupied.
std::int32_t schwelleAus(double flaeche) {
  auto schwelle = static_cast<std::int32_t>(runden(10.0L * static_cast<long double>(flaeche)));
  if (schwelle < 1) schwelle = 1;
  return schwelle;
}

// The habitat factor is scaled by 0.8 at weather 0, 0.9 at 0.5, and towards 1.0 as the weather
// approaches 1.
double qualitaetAus(double wetter, double habitatfaktor) {
  return static_cast<double>(((static_cast<long double>(wetter) - 0.5L) * 0.2L + 0.9L) *
                             static_cast<long double>(habitatfaktor));
}

// Cube root taken as exp(0.3333 ln q); q = 0.8 gives about 0.928.
double xAus(double qualitaet) {
  return static_cast<double>(expl(0.3333L * logl(static_cast<long double>(qualitaet))));
}

double adoptionAus(double eignung, double x) {
  return static_cast<double>(static_cast<long double>(eignung) * static_cast<long double>(x));
}

// Scales kWinter by 1 + 0.1 (u - 0.5), that is by 0.95..1.05.
double ueberwinterungAus(double u) {
  return static_cast<double>((static_cast<long double>(u) - 0.5L) * kWinter * 0.1L + kWinter);
}

// Density measure: all larvae on the meadow against capacity times suitability times winter
// survival.
double ratioAus(std::int32_t gesamt, std::int32_t kapazitaet, double eignung, double ueberwinterung) {
  return static_cast<double>(static_cast<long double>(gesamt) /
                             (static_cast<long double>(kapazitaet) * static_cast<long double>(eignung) *
                              static_cast<long double>(ueberwinterung)));
}

// Example with exponent 5 (binary 101): ergebnis becomes b, faktor is squared to b^2 and then b^4,
// and ergebnis becomes b * b^4. The squaring after the last bit is skipped, so no unused product
// is formed.
long double ganzePotenz(long double basis, std::int32_t exponent) {
  // Right-to-left binary powering, as the runtime's integer power does it.
  long double ergebnis = 1.0L;
  long double faktor = basis;
  auto rest = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
  while (rest != 0) {
    if ((rest & 1u) != 0) ergebnis = ergebnis * faktor;
    rest >>= 1;
    if (rest != 0) faktor = faktor * faktor;
  }
  return exponent < 0 ? 1.0L / ergebnis : ergebnis;
}

// The species value, truncated to an integer, is the exponent of the density ratio. e1 scales the
// base survival by 0.75..1.25, and the denominator grows with density.
double pAus(double e1, double ratio, double art) {
  const long double potenz = ganzePotenz(ratio, static_cast<std::int32_t>(art));
  return static_cast<double>(((static_cast<long double>(e1) - 0.5L) * 0.5L + 1.0L) * kDdbasis /
                             (potenz * kDdfaktor + 1.0L));
}

// Scales kPuppe by 0.75..1.25.
double qAus(double e2) {
  return static_cast<double>((static_cast<long double>(e2) - 0.5L) * kPuppe * 0.5L + kPuppe);
}

// `resize` only sets slots that are new. Seed -1 makes the first binomial draw re-initialise the
// generator's table.
void simulationEinrichten(Deklarationen& d, EcolModelZustand& m, Simulationsstand& s) {
  const auto n = static_cast<std::size_t>(d.anzahlwiesen);
  m.kapazitaet.resize(n, 0);
  m.falter.resize(n, 0);
  m.qualitaet.resize(n, 0.0);

  m.saat = -1;

  for (std::int32_t r = 1; r <= d.durchlaeufe; ++r) {
    for (std::int32_t y = 1; y <= d.simjahre; ++y) {
      s.flaechenaus[ix(r)][ix(y)] = 0.0;
      s.flaechetel[ix(r)][ix(y)] = 0.0;
      s.flaechebeide[ix(r)][ix(y)] = 0.0;
      d.flaechebesetztnaus[ix(y)] = 0.0;
      d.flaechebesetzttel[ix(y)] = 0.0;
      d.flaechebesetztbeide[ix(y)] = 0.0;
    }
  }

  // Every meadow with regime 0 points at this copy, so it must be set before the plans below are
  // built.
  d.konventionell = kKonventionell;

  for (std::int32_t i = 1; i <= d.anzahlwiesen - 1; ++i) {
    const TMahdregime& regime = (d.wiesen[ix(i)].regime == 0) ? d.konventionell : d.mahdregime;
    const Mahdplan plan = mahdplan(regime);
    s.intervall[ix(i)] = plan.intervall;
    s.abstand[ix(i)] = plan.abstand;
    s.mahdwoche[ix(i)] = plan.mahdwoche;
    s.schnitte[ix(i)] = plan.schnitte;
    mahdjahreSetzen(plan.intervall, d.simjahre, s.mahdjahr[ix(i)]);
  }

  ausbreitungVorbereiten(d, s.ausbreitungstafeln);
}

// Rebuilds the mowing calendars and capacities and clears the occupancy counters before each
// species. The counters then add up over all runs of that species until `inzidenzenSchreiben`
// reads them.
void artEinrichten(const Deklarationen& d, EcolModelZustand& m, Simulationsstand& s, double art) {
  const std::int32_t letzte = d.anzahlwiesen - 1;
  for (std::int32_t i = 1; i <= letzte; ++i) {
    mahdkalenderSetzen(s.mahdwoche[ix(i)], s.abstand[ix(i)], s.mahdkalender[ix(i)]);
  }
  s.art = art;
  if (art == kArtNausithous) {
    s.einjahresanteil = kEinjahresanteilNausithous;
    s.eignung = kEignungNausithous;
  } else {
    s.einjahresanteil = kEinjahresanteilTeleius;
    s.eignung = kEignungTeleius;
  }
  for (std::int32_t i = 1; i <= letzte; ++i) m.kapazitaet[ix(i)] = kapazitaetAus(d.wiesen[ix(i)].flaeche);
  for (std::int32_t i = 1; i <= letzte; ++i) {
    s.besetztejahre[ix(i)] = 0;
    s.gemeinsamejahre[ix(i)] = 0;
  }
  s.auswertungsjahre = 0.0;
}

// The initial values come from the platform uniform: last year's two-year larvae are (u - 0.5) *
// 100 + 100, in 50..150, stored in slot 0, where year 1 reads them as the previous year. Adults
// due are in 100..300.
std::int32_t laufSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                            Simulationsstand& s, std::int32_t r) {
  s.summe = 0.0;
  for (std::int32_t i = 1; i <= d.anzahlwiesen - 1; ++i) {
    // U is a multiple of 2^-32, so both products are exact.
    s.zweijaehrig[ix(i)][0] =
        static_cast<std::int32_t>(runden((static_cast<long double>(u.reell()) - 0.5L) * 100.0L)) + 100;
    s.schlupfbereit[ix(i)] =
        static_cast<std::int32_t>(runden((static_cast<long double>(u.reell()) - 0.5L) * 200.0L)) + 200;
    s.summe = s.summe + s.schlupfbereit[ix(i)];
  }
  std::int32_t jahr = 0;
  // A run ends early once the adults due summed over all meadows fall to kStopschwelle; later
  // years keep the zeros from set-up.
  while (s.summe > kStopschwelle && jahr < d.simjahre) {
    jahr = jahr + 1;
    jahrSimulieren(d, m, g, u, s, r, jahr);
  }
  // Only the years after kVorlauf count: a run that stops after year 30 adds 30 - kVorlauf
  // evaluated years.
  if (jahr > kVorlauf) s.auswertungsjahre = s.auswertungsjahre + (jahr - kVorlauf);
  return jahr;
}

void jahrSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                    Simulationsstand& s, std::int32_t r, std::int32_t jahr) {
  const std::int32_t letzte = d.anzahlwiesen - 1;
  const bool nausithous = (s.art == kArtNausithous);
  std::int32_t& saat = m.saat;

  double besetztflaeche = 0.0;
  double gemeinsamflaeche = 0.0;
  s.summe = 0.0;
  for (std::int32_t i = 1; i <= letzte; ++i) {
    s.bluete1[ix(i)] = 0;
    s.bluete2[ix(i)] = 0;
    s.bluete3[ix(i)] = 0;
    s.ameisennest[ix(i)] = 0;
    s.einjaehrig[ix(i)] = 0;
    s.eiablage[ix(i)] = 0;
    m.falter[ix(i)] = 0;
    m.qualitaet[ix(i)] = 0.0;
  }

  // The flight starts in week 1 for z up to 0.2, week 2 below 0.8, and week 3 otherwise, and it
  // lasts eight weeks.
  const double z = u.reell();
  std::int32_t flugbeginn;
  if (z <= 0.2L) {
    flugbeginn = 1;
  } else if (z < 0.8L) {
    flugbeginn = 2;
  } else {
    flugbeginn = 3;
  }

  for (std::int32_t woche = flugbeginn; woche <= flugbeginn + 7; ++woche) {
    const double wetter = u.reell();
    // Quality, x and the adoption probability depend on the meadow only
    // through its row and column of the regime tables: computed once per
    // week and table cell, x once per distinct quality.
    Regimetabelle qualitaet{};
    Regimetabelle x{};
    Regimetabelle adoption{};
    std::array<double, 12> bekannteQualitaet{};
    std::array<double, 12> bekanntesX{};
    std::size_t bekannt = 0;
    for (std::size_t sch = 0; sch < 3; ++sch) {
      for (std::size_t iv = 0; iv < 4; ++iv) {
        const double q = qualitaetAus(wetter, kHabitatfaktor[sch][iv]);
        std::size_t k = 0;
        while (k < bekannt && bekannteQualitaet[k] != q) ++k;
        if (k == bekannt) {
          bekannteQualitaet[k] = q;
          bekanntesX[k] = xAus(q);
          ++bekannt;
        }
        qualitaet[sch][iv] = q;
        x[sch][iv] = bekanntesX[k];
        adoption[sch][iv] = adoptionAus(s.eignung[sch][iv], bekanntesX[k]);
      }
    }
    // The week's offset from the flight start, 0..7, selects the share of adults due that hatch.
    const double schlupfanteil = kSchlupfanteil[ix(woche - flugbeginn)];
    for (std::int32_t i = 1; i <= letzte; ++i) {
      const auto sch = ix(s.schnitte[ix(i)]);
      const auto iv = ix(s.intervall[ix(i)]);
      m.qualitaet[ix(i)] = qualitaet[sch][iv];
      const double xi = x[sch][iv];
      // Nests are drawn from bluete3 before bluete3 is overwritten, and each stage is filled from
      // the stage below before that stage is replaced. In this order each cohort moves exactly one
      // stage per week.
      s.ameisennest[ix(i)] += g.binomialGanz(adoption[sch][iv], s.bluete3[ix(i)], saat);
      s.bluete3[ix(i)] = g.binomialGanz(xi, s.bluete2[ix(i)], saat);
      s.bluete2[ix(i)] = g.binomialGanz(xi, s.bluete1[ix(i)], saat);
      s.bluete1[ix(i)] = s.eiablage[ix(i)];
      // Each week draws from all adults due, with that week's share.
      m.falter[ix(i)] = g.binomialGanz(schlupfanteil, s.schlupfbereit[ix(i)], saat);
      // Mowing takes effect after the adults are drawn, so that week's adults still disperse,
      // while the quality and all flower stages are cleared.
      if (gemaeht(s, i, woche, jahr)) {
        m.qualitaet[ix(i)] = 0.0;
        s.bluete1[ix(i)] = 0;
        s.bluete2[ix(i)] = 0;
        s.bluete3[ix(i)] = 0;
      }
    }

    ausbreitung(d, m, g, s.abwanderer, s.zuwanderer, s.ausbreitungstafeln);

    for (std::int32_t i = 1; i <= letzte; ++i) {
      // With the draw made regardless of counts, the positions of later platform uniforms do not
      // depend on the population. The factor lies in 0.5..1.5.
      m.falter[ix(i)] = m.falter[ix(i)] - s.abwanderer[ix(i)] + s.zuwanderer[ix(i)];
      // One draw per meadow and week, also without adults and in a mown week.
      const long double faktor = static_cast<long double>(u.reell()) - 0.5L + 1.0L;
      const std::int32_t eier = m.falter[ix(i)] * kEizahl;
      s.eiablage[ix(i)] =
          eier == 0 ? 0 : static_cast<std::int32_t>(runden(faktor * static_cast<long double>(eier)));
      if (gemaeht(s, i, woche, jahr)) s.eiablage[ix(i)] = 0;
      // Adults live one week: after laying they are cleared, and eiablage feeds bluete1 in the
      // next week.
      m.falter[ix(i)] = 0;
    }
  }

  // These three uniforms are drawn in a fixed order once per year, before any per-meadow draw.
  const double ueberwinterung = ueberwinterungAus(u.reell());
  const double e1 = u.reell();
  const double e2 = u.reell();
  const long double uw = ueberwinterung;
  const auto ueberwintern = [uw](std::int32_t larven) {
    return larven == 0 ? 0 : static_cast<std::int32_t>(runden(larven * uw));
  };
  const double q = qAus(e2);

  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto sch = ix(s.schnitte[ix(i)]);
    const auto iv = ix(s.intervall[ix(i)]);
    Jahreszahlen& zweijaehrig = s.zweijaehrig[ix(i)];
    const auto y = ix(jahr);
    const auto vorjahr = ix(jahr - 1);

    // The nest larvae are split into one-year larvae and a rest that stays as this year's two-year
    // larvae.
    s.einjaehrig[ix(i)] = g.binomialGanz(s.einjahresanteil, s.ameisennest[ix(i)], saat);
    zweijaehrig[y] = s.ameisennest[ix(i)] - s.einjaehrig[ix(i)];

    // The two-year larvae meet the winter in both of their winters.
    s.einjaehrig[ix(i)] = ueberwintern(s.einjaehrig[ix(i)]);
    zweijaehrig[y] = ueberwintern(zweijaehrig[y]);
    zweijaehrig[vorjahr] = ueberwintern(zweijaehrig[vorjahr]);

    const std::int32_t gesamt = zweijaehrig[y] + s.einjaehrig[ix(i)] + zweijaehrig[vorjahr];
    // This year's one-year larvae and last year's two-year larvae pupate; this year's two-year
    // larvae wait a year in slot y.
    std::int32_t puppen = zweijaehrig[vorjahr] + s.einjaehrig[ix(i)];

    const double ratio = ratioAus(gesamt, m.kapazitaet[ix(i)], s.eignung[sch][iv], ueberwinterung);
    const double p = pAus(e1, ratio, s.art);
    zweijaehrig[y] = g.binomialGanz(p, zweijaehrig[y], saat);
    puppen = g.binomialGanz(p, puppen, saat);

    // The emerging pupae become next year's adults due, and their total decides whether the run
    // goes on.
    s.schlupfbereit[ix(i)] = g.binomialGanz(q, puppen, saat);
    s.summe = s.summe + s.schlupfbereit[ix(i)];

    // Stored per meadow, year and run, so that the later teleius pass can look up the same year
    // and run.
    if (nausithous) s.falternaus[ix(i)][y][ix(r)] = s.schlupfbereit[ix(i)];

    const double flaeche = d.wiesen[ix(i)].flaeche;
    if (s.schlupfbereit[ix(i)] > schwelleAus(flaeche)) {
      // The sums are formed in extended precision and rounded to double after each meadow.
      besetztflaeche = static_cast<double>(static_cast<long double>(besetztflaeche) + flaeche);
      if (jahr > kVorlauf) s.besetztejahre[ix(i)] += 1;
      // Both species: more than one M. nausithous adult due in the same year
      // of the same run, not its occupancy threshold.
      if (!nausithous && s.falternaus[ix(i)][y][ix(r)] > 1) {
        gemeinsamflaeche = static_cast<double>(static_cast<long double>(gemeinsamflaeche) + flaeche);
        if (jahr > kVorlauf) s.gemeinsamejahre[ix(i)] += 1;
      }
    }
  }

  if (nausithous) {
    s.flaechenaus[ix(r)][ix(jahr)] = besetztflaeche;
  } else {
    s.flaechetel[ix(r)][ix(jahr)] = besetztflaeche;
    s.flaechebeide[ix(r)][ix(jahr)] = gemeinsamflaeche;
  }
}

// Occupied years over evaluated years, both summed over all runs. For example, 30 occupied years
// out of 60 give 0.5, and no evaluated years give 0.
void inzidenzenSchreiben(Deklarationen& d, const Simulationsstand& s) {
  const long double t = s.auswertungsjahre;
  const auto anteil = [t](std::int32_t jahre) {
    return (jahre > 0 && t > 0) ? static_cast<double>(static_cast<long double>(jahre) / t) : 0.0;
  };
  for (std::int32_t i = 1; i <= d.anzahlwiesen - 1; ++i) {
    TWiese& wiese = d.wiesen[ix(i)];
    if (s.art == kArtNausithous) {
      wiese.inzidenznausithous = anteil(s.besetztejahre[ix(i)]);
    } else {
      wiese.inzidenzteleius = anteil(s.besetztejahre[ix(i)]);
      wiese.inzidenzbeide = anteil(s.gemeinsamejahre[ix(i)]);
    }
  }
}

void ergebnisseBerechnen(Deklarationen& d, const Simulationsstand& s) {
  const std::int32_t laeufe = d.durchlaeufe;
  const std::int32_t jahre = d.simjahre;
  const long double rl = laeufe;
  // Every sum is rounded to double after each term, so the order of terms is part of the result.
  const auto addieren = [](double& summe, long double wert) {
    summe = static_cast<double>(static_cast<long double>(summe) + wert);
  };
  for (std::int32_t y = 1; y <= jahre; ++y) {
    for (std::int32_t r = 1; r <= laeufe; ++r) {
      // Each term is divided by the number of runs before it is added.
      addieren(d.flaechebesetztnaus[ix(y)], static_cast<long double>(s.flaechenaus[ix(r)][ix(y)]) / rl);
      addieren(d.flaechebesetzttel[ix(y)], static_cast<long double>(s.flaechetel[ix(r)][ix(y)]) / rl);
      addieren(d.flaechebesetztbeide[ix(y)], static_cast<long double>(s.flaechebeide[ix(r)][ix(y)]) / rl);
    }
  }
  const long double anteil = 1.0L / rl;
  // For each whole area a, this is the share of runs whose occupied area in the last year is at
  // least a. A run that stopped early has area 0 there, so it counts as extinct. Four runs with
  // three above a give 3 × 0.25 = 0.75.
  for (std::int32_t a = 1; a <= kMaxFlaeche; ++a) {
    d.extinktionflaechenaus[ix(a)] = 0.0;
    d.extinktionflaechetel[ix(a)] = 0.0;
    d.extinktionflaechebeide[ix(a)] = 0.0;
    for (std::int32_t r = 1; r <= laeufe; ++r) {
      if (s.flaechenaus[ix(r)][ix(jahre)] >= a) addieren(d.extinktionflaechenaus[ix(a)], anteil);
      if (s.flaechetel[ix(r)][ix(jahre)] >= a) addieren(d.extinktionflaechetel[ix(a)], anteil);
      if (s.flaechebeide[ix(r)][ix(jahre)] >= a) addieren(d.extinktionflaechebeide[ix(a)], anteil);
    }
  }
}

void simulieren(Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                Fortschritt& ProgressBar1) {
  voraussetzungenPruefen(d);
  const auto s = std::make_unique<Simulationsstand>();
  simulationEinrichten(d, m, *s);

  // The bar starts at 1 and takes one step per run of each species, so it ends at 2 × runs + 1.
  ProgressBar1.setMax(2 * d.durchlaeufe + 1);
  ProgressBar1.setMin(1);
  ProgressBar1.setPosition(1);
  ProgressBar1.setStep(1);

  for (const double art : {kArtNausithous, kArtTeleius}) {
    artEinrichten(d, m, *s, art);
    for (std::int32_t r = 1; r <= d.durchlaeufe; ++r) {
      laufSimulieren(d, m, g, u, *s, r);
      ProgressBar1.stepIt();
    }
    inzidenzenSchreiben(d, *s);
  }
  ergebnisseBerechnen(d, *s);
}

}  // namespace talvenir
