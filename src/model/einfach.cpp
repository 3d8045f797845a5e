/*
 * Runs the two-species meadow simulation. `simulieren` checks the bounds, builds one zero-filled
 * heap state and, for each species in turn, runs every run through `laufSimulieren`, which repeats
 * `jahrSimulieren` until at most one adult is due or `simjahre` is reached. Within a year, eggs
 * pass through three flower-head weeks into ant nests over eight flight weeks, `ausbreitung` moves
 * adults between meadows each week, and the larvae then overwinter on a one-year and a two-year
 * path. Binomial draws use `EcolProcedures` with seed `m.saat`; weather, start numbers and flight
 * start come from `u`. M. nausithous must run first, because the M. teleius pass reads
 * `falternaus`.
 */
#include "model/einfach.h"

#include <cmath>
#include <memory>

#include "platform/zahltext.h"

namespace talvenir::einfach {

namespace {
constexpr std::int64_t kModulus = kZufallsmodul;
constexpr std::int64_t kSaatKonstante = 1618033;

// A binomial draw as the whole number it always is.
std::int32_t ziehen(EcolProcedures& g, double p, std::int32_t n, std::int32_t& saat) {
  // `runden` before the cast stops a result a hair below a whole number, such as 2.9999999, from
  // truncating to 2.
  return static_cast<std::int32_t>(runden(g.binomial(p, n, saat)));
}

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }
}  // namespace

double EcolProcedures::zufallszahl(std::int32_t& saat) {
  // A negative seed rebuilds the table; setting `saat` to 1 at the end means later calls only
  // draw.
  if (saat < 0) {
    // The table arithmetic is on whole numbers below 2^53, exact in a double;
    // 64-bit integers give the same values.
    std::int64_t mj = static_cast<std::int64_t>(saat) + kSaatKonstante;
    // Both branches give a value congruent to `mj` modulo `kModulus`; for a negative `mj` with `a`
    // = 3 the result is kModulus - 3.
    if (mj >= 0) {
      mj = mj - kModulus * (mj / kModulus);
    } else {
      const std::int64_t a = -mj;
      mj = kModulus - a + kModulus * (a / kModulus);
    }
    zufallstabelle[55] = static_cast<double>(mj);
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      // 21 and 55 share no factor, so i = 1..54 fills each index 1..54 once; index 55 was set
      // above and index 0 stays unused.
      const int ii = (21 * i) % 55;
      zufallstabelle[static_cast<std::size_t>(ii)] = static_cast<double>(mk);
      mk = mj - mk;
      if (mk < 0) mk += kModulus;
      mj = static_cast<std::int64_t>(zufallstabelle[static_cast<std::size_t>(ii)]);
    }
    // Four mixing passes over the table, each entry reduced by the entry 31 places ahead
    // (cyclically), wrapped into 0..kModulus-1.
    for (int k = 1; k <= 4; ++k) {
      for (int i = 1; i <= 55; ++i) {
        double v = zufallstabelle[static_cast<std::size_t>(i)] -
                   zufallstabelle[static_cast<std::size_t>(1 + ((i + 30) % 55))];
        if (v < 0) v += static_cast<double>(kModulus);
        zufallstabelle[static_cast<std::size_t>(i)] = v;
      }
    }
    // Both indices are incremented before use, so the first draw combines entries 1 and 32.
    zufallsindex1 = 0;
    zufallsindex2 = 31;
    saat = 1;
  }
  // Wrapping at 56 keeps both indices in 1..55.
  if (++zufallsindex1 == 56) zufallsindex1 = 1;
  if (++zufallsindex2 == 56) zufallsindex2 = 1;
  double mj = zufallstabelle[static_cast<std::size_t>(zufallsindex1)] -
              zufallstabelle[static_cast<std::size_t>(zufallsindex2)];
  if (mj < 0) mj += static_cast<double>(kModulus);
  zufallstabelle[static_cast<std::size_t>(zufallsindex1)] = mj;
  ++ziehungen;
  // Formed in extended precision and rounded once to double; a division by
  // 4,000,000 in double differs in the last bit for some table values.
  return static_cast<double>(static_cast<long double>(mj) * 2.5e-7L);
}

double EcolProcedures::binomial(double pp, std::int32_t n, std::int32_t& saat) {
  // The uniform source and the log-gamma function are handed in as callables, so every uniform of
  // the binomial advances the same table and seed.
  return binomialSchrittweise(
      pp, n, binomialspeicher, [this, &saat] { return zufallszahl(saat); },
      [](double xx) { return talvenir::EcolProcedures::lngamma(xx); });
}

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer) {
  const std::int32_t letzte = d.anzahlwiesen - 1;
  // Cleared for all meadows first, because each source meadow adds into `zuwanderer` of the
  // others.
  for (std::int32_t k = 1; k <= letzte; ++k) {
    abwanderer[ix(k)] = 0;
    zuwanderer[ix(k)] = 0;
  }
  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto iu = ix(i);
    const double rate = (m.qualitaet[iu] < kQualitaetsgrenze) ? kRateOhneBlueten : kRateMitBlueten;
    const std::int32_t falter = m.falter[iu];
    // A meadow without adults makes no draws at all, so it leaves the seed stream untouched.
    if (falter <= 0) continue;
    const std::vector<float>& ziele = d.zielanteil[iu];
    const std::vector<float>& ueberleben = d.transmission[iu];
    std::int32_t gesendet = 0;
    for (std::int32_t j = 1; j <= letzte; ++j) {
      if (j == i) continue;
      const auto ju = ix(j);
      const double p = static_cast<double>(static_cast<long double>(rate) * static_cast<long double>(ziele[ju]));
      // Each target draws from the meadow's full adult count; with falter 10, draws of 6 and then
      // 7 cap the second to 4 and stop, so lower-numbered targets are served first.
      std::int32_t weg = ziehen(g, p, falter, m.saat);
      gesendet += weg;
      if (gesendet > falter) {
        weg = falter - (gesendet - weg);
        gesendet = falter;
      }
      // Only the survivors of the transit arrive, while `abwanderer` counts everyone sent, so
      // adults can be lost on the way.
      zuwanderer[ju] += ziehen(g, static_cast<double>(ueberleben[ju]), weg, m.saat);
      if (gesendet == falter) break;
    }
    abwanderer[iu] = gesendet;
  }
}

std::int32_t laufSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                            Simulationsstand& s, std::int32_t r) {
  s.summe = 0.0;
  for (std::int32_t i = 1; i <= d.anzahlwiesen - 1; ++i) {
    // Start numbers: two-year larvae 50..150 and adults due 100..300 around 100 and 200; a draw of
    // 0.75 gives 25 + 100 = 125 larvae. Year 1 reads `zweijaehrig[0]` as its previous year.
    s.zweijaehrig[ix(i)][0] =
        static_cast<std::int32_t>(runden((static_cast<long double>(u.reell()) - 0.5L) * 100.0L)) + 100;
    s.schlupfbereit[ix(i)] =
        static_cast<std::int32_t>(runden((static_cast<long double>(u.reell()) - 0.5L) * 200.0L)) + 200;
    s.summe = s.summe + s.schlupfbereit[ix(i)];
  }
  std::int32_t jahr = 0;
  while (s.summe > kStopschwelle && jahr < d.simjahre) {
    jahr = jahr + 1;
    jahrSimulieren(d, m, g, u, s, r, jahr);
  }
  // Only years past the burn-in count: a run stopping in year 3 adds 0, a full 100-year run adds
  // 95.
  if (jahr > kVorlauf) s.auswertungsjahre = s.auswertungsjahre + (jahr - kVorlauf);
  return jahr;
}

void jahrSimulieren(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                    Simulationsstand& s, std::int32_t r, std::int32_t jahr) {
  const std::int32_t letzte = d.anzahlwiesen - 1;
  const bool nausithous = (s.art == kArtNausithous);

  double besetztflaeche = 0.0;
  double gemeinsamflaeche = 0.0;
  s.summe = 0.0;
  // Stages are cleared each year, so nothing on flower heads or in this season's nests carries
  // over a winter.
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

  const double z = u.reell();
  std::int32_t flugbeginn;
  // The flight begins in week 1, 2 or 3; the eight weeks then run from there and are matched
  // against the mowing calendar by that week number.
  if (z <= 0.2L) {
    flugbeginn = 1;
  } else if (z < 0.8L) {
    flugbeginn = 2;
  } else {
    flugbeginn = 3;
  }

  for (std::int32_t woche = flugbeginn; woche <= flugbeginn + 7; ++woche) {
    const double wetter = u.reell();
    for (std::int32_t i = 1; i <= letzte; ++i) {
      const auto sch = ix(s.schnitte[ix(i)]);
      const auto iv = ix(s.intervall[ix(i)]);
      m.qualitaet[ix(i)] = qualitaetAus(wetter, kHabitatfaktor[sch][iv]);
      const double x = xAus(m.qualitaet[ix(i)]);
      // Adoption reads `bluete3` before the shift, so eggs laid in week w reach the nests in week
      // w + 4.
      s.ameisennest[ix(i)] += ziehen(g, adoptionAus(s.eignung[sch][iv], x), s.bluete3[ix(i)], m.saat);
      s.bluete3[ix(i)] = ziehen(g, x, s.bluete2[ix(i)], m.saat);
      s.bluete2[ix(i)] = ziehen(g, x, s.bluete1[ix(i)], m.saat);
      s.bluete1[ix(i)] = s.eiablage[ix(i)];
      // Each week draws from the full count due, with that week's share of `kSchlupfanteil`.
      m.falter[ix(i)] = ziehen(g, kSchlupfanteil[ix(woche - flugbeginn)], s.schlupfbereit[ix(i)], m.saat);
      // A cut after the shift wipes every flower stage, and the zero quality lowers this week's
      // dispersal rate.
      if (gemaeht(s, i, woche, jahr)) {
        m.qualitaet[ix(i)] = 0.0;
        s.bluete1[ix(i)] = 0;
        s.bluete2[ix(i)] = 0;
        s.bluete3[ix(i)] = 0;
      }
    }

    ausbreitung(d, m, g, s.abwanderer, s.zuwanderer);

    for (std::int32_t i = 1; i <= letzte; ++i) {
      m.falter[ix(i)] = m.falter[ix(i)] - s.abwanderer[ix(i)] + s.zuwanderer[ix(i)];
      const long double faktor = static_cast<long double>(u.reell()) - 0.5L + 1.0L;
      // Eggs = round((u + 0.5) * adults * kEizahl); 3 adults with u = 0.25 give 0.75 * 240 = 180.
      s.eiablage[ix(i)] =
          static_cast<std::int32_t>(runden(faktor * static_cast<long double>(m.falter[ix(i)] * kEizahl)));
      if (gemaeht(s, i, woche, jahr)) s.eiablage[ix(i)] = 0;
      // Adults live one week; next week's adults come only from the emergence draw.
      m.falter[ix(i)] = 0;
    }
  }

  // These three draws are made once a year, in this order, and shared by every meadow.
  const double ueberwinterung = ueberwinterungAus(u.reell());
  const double e1 = u.reell();
  const double e2 = u.reell();
  const long double uw = ueberwinterung;

  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto sch = ix(s.schnitte[ix(i)]);
    const auto iv = ix(s.intervall[ix(i)]);
    Jahreszahlen& zweijaehrig = s.zweijaehrig[ix(i)];
    const auto y = ix(jahr);
    const auto vorjahr = ix(jahr - 1);

    s.einjaehrig[ix(i)] = ziehen(g, s.einjahresanteil, s.ameisennest[ix(i)], m.saat);
    zweijaehrig[y] = s.ameisennest[ix(i)] - s.einjaehrig[ix(i)];

    s.einjaehrig[ix(i)] = static_cast<std::int32_t>(runden(s.einjaehrig[ix(i)] * uw));
    zweijaehrig[y] = static_cast<std::int32_t>(runden(zweijaehrig[y] * uw));
    // Winter survival applies to this year's one-year and two-year cohorts and to last year's
    // two-year cohort.
    zweijaehrig[vorjahr] = static_cast<std::int32_t>(runden(zweijaehrig[vorjahr] * uw));

    const std::int32_t gesamt = zweijaehrig[y] + s.einjaehrig[ix(i)] + zweijaehrig[vorjahr];
    // Pupating this year are last year's two-year larvae and this year's one-year larvae; all
    // larvae in the nests set the crowding.
    std::int32_t puppen = zweijaehrig[vorjahr] + s.einjaehrig[ix(i)];

    const double ratio = ratioAus(gesamt, m.kapazitaet[ix(i)], s.eignung[sch][iv], ueberwinterung);
    const double p = pAus(e1, ratio, s.art);
    zweijaehrig[y] = ziehen(g, p, zweijaehrig[y], m.saat);
    puppen = ziehen(g, p, puppen, m.saat);

    const double q = qAus(e2);
    s.schlupfbereit[ix(i)] = ziehen(g, q, puppen, m.saat);
    s.summe = s.summe + s.schlupfbereit[ix(i)];

    // Kept for the M. teleius pass of the same run and year.
    if (nausithous) s.falternaus[ix(i)][y][ix(r)] = s.schlupfbereit[ix(i)];

    const double flaeche = d.wiesen[ix(i)].flaeche;
    // Area is added in extended precision and rounded once per step.
    if (s.schlupfbereit[ix(i)] > schwelleAus(flaeche)) {
      besetztflaeche = static_cast<double>(static_cast<long double>(besetztflaeche) + flaeche);
      if (jahr > kVorlauf) s.besetztejahre[ix(i)] += 1;
      // Shared occupancy needs more than one M. nausithous adult due in the same meadow, year and
      // run.
      if (!nausithous && s.falternaus[ix(i)][y][ix(r)] > 1) {
        gemeinsamflaeche = static_cast<double>(static_cast<long double>(gemeinsamflaeche) + flaeche);
        if (jahr > kVorlauf) s.gemeinsamejahre[ix(i)] += 1;
      }
    }
  }

  // Years after a run stops keep their zero.
  if (nausithous) {
    s.flaechenaus[ix(r)][ix(jahr)] = besetztflaeche;
  } else {
    s.flaechetel[ix(r)][ix(jahr)] = besetztflaeche;
    s.flaechebeide[ix(r)][ix(jahr)] = gemeinsamflaeche;
  }
}

void simulieren(Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, PlattformZufall& u,
                Fortschritt& ProgressBar1) {
  voraussetzungenPruefen(d);
  // Allocated once on the heap because the state is too large for the stack.
  const auto s = std::make_unique<Simulationsstand>();
  simulationEinrichten(d, m, *s);

  ProgressBar1.setMax(2 * d.durchlaeufe + 1);
  ProgressBar1.setMin(1);
  ProgressBar1.setPosition(1);
  ProgressBar1.setStep(1);

  // The M. nausithous pass comes first so that `falternaus` is filled before M. teleius reads it.
  for (const double art : {kArtNausithous, kArtTeleius}) {
    artEinrichten(d, m, *s, art);
    for (std::int32_t r = 1; r <= d.durchlaeufe; ++r) {
      laufSimulieren(d, m, g, u, *s, r);
      ProgressBar1.stepIt();
    }
    // Written per species before the next `artEinrichten` resets the counters.
    inzidenzenSchreiben(d, *s);
  }
  // Needs the area tables of both passes.
  ergebnisseBerechnen(d, *s);
}

}  // namespace talvenir::einfach
