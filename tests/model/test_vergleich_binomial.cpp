// The fast generator and binomial deviate against the plain ones: every
// result, the generator's table, indices and draw count, and the cache of the
// deviate must be the same after every call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/naeherungen.h"
#include "model/vergleich.h"

namespace talvenir {
namespace {

using test::gleicheBits;
using test::gleicherZustand;

// A fast and a plain generator that make the same calls.
struct Paar {
  EcolProcedures schnell;
  einfach::EcolProcedures einfach;
  std::int32_t saatSchnell = -1;
  std::int32_t saatEinfach = -1;

  void zuruecksetzen() {
    saatSchnell = -1;
    saatEinfach = -1;
  }

  ::testing::AssertionResult binomial(double p, std::int32_t n) {
    const double a = schnell.binomial(p, n, saatSchnell);
    const double b = einfach.binomial(p, n, saatEinfach);
    if (!gleicheBits(a, b)) {
      return ::testing::AssertionFailure() << "binomial(" << p << ", " << n << "): " << a << " != " << b;
    }
    if (saatSchnell != saatEinfach) return ::testing::AssertionFailure() << "seed differs";
    return gleicherZustand(schnell, einfach);
  }

  // Both draw `anzahl` uniforms one at a time.
  void ziehen(int anzahl) {
    for (int k = 0; k < anzahl; ++k) {
      schnell.zufallszahl(saatSchnell);
      einfach.zufallszahl(saatEinfach);
    }
  }

  // The uniform that the next draw will give, without drawing it.
  double naechste(int weiter = 0) const {
    einfach::EcolProcedures probe = einfach;
    std::int32_t saat = saatEinfach;
    for (int k = 0; k < weiter; ++k) probe.zufallszahl(saat);
    return probe.zufallszahl(saat);
  }
};

// A deterministic source of test arguments.
class Argumente {
 public:
  explicit Argumente(std::uint64_t saat) : z_(saat) {}
  double reell() { return static_cast<double>(z_() >> 11) * 0x1p-53; }
  std::int32_t ganz(std::int32_t lo, std::int32_t hi) {
    return lo + static_cast<std::int32_t>(z_() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // Spread evenly over the logarithm of lo..hi.
  double logGleich(double lo, double hi) { return lo * std::pow(hi / lo, reell()); }
  std::int32_t logGanz(std::int32_t lo, std::int32_t hi) {
    return std::min(hi, static_cast<std::int32_t>(logGleich(lo, hi + 1.0)));
  }

 private:
  std::mt19937_64 z_;
};

class GeneratorJeBefehlssatz : public ::testing::TestWithParam<EcolProcedures::Befehlssatz> {};

TEST_P(GeneratorJeBefehlssatz, MatchesThePlainOneDrawForDraw) {
  if (GetParam() > EcolProcedures::verfuegbarerBefehlssatz()) GTEST_SKIP() << "not offered by this processor";
  Paar paar;
  paar.schnell.befehlssatzBegrenzen(GetParam());
  ASSERT_EQ(paar.schnell.befehlssatz(), GetParam());
  const int anzahl = 300000;
  for (int k = 0; k < anzahl; ++k) {
    // Resets at irregular points, also inside a block computed ahead.
    if (k % 70001 == 69999) paar.zuruecksetzen();
    const double a = paar.schnell.zufallszahl(paar.saatSchnell);
    const double b = paar.einfach.zufallszahl(paar.saatEinfach);
    ASSERT_TRUE(gleicheBits(a, b)) << k;
    if (k % 997 == 0 || k < 200) {
      ASSERT_TRUE(gleicherZustand(paar.schnell, paar.einfach)) << k;
    }
  }
  EXPECT_TRUE(gleicherZustand(paar.schnell, paar.einfach));
}

INSTANTIATE_TEST_SUITE_P(Vergleich, GeneratorJeBefehlssatz,
                         ::testing::Values(EcolProcedures::Befehlssatz::sse2, EcolProcedures::Befehlssatz::avx2),
                         [](const auto& info) {
                           return info.param == EcolProcedures::Befehlssatz::avx2 ? std::string("avx2")
                                                                                   : std::string("sse2");
                         });

TEST(Vergleich, GeneratorWithoutAResetStaysAtItsZeroState) {
  // The module state starts all zero with both indices 0: every draw
  // subtracts an entry from itself.
  Paar paar;
  paar.saatSchnell = 0;
  paar.saatEinfach = 0;
  for (int k = 0; k < 40000; ++k) {
    ASSERT_EQ(paar.schnell.zufallszahl(paar.saatSchnell), paar.einfach.zufallszahl(paar.saatEinfach)) << k;
  }
  EXPECT_TRUE(gleicherZustand(paar.schnell, paar.einfach));
  EXPECT_TRUE(paar.binomial(0.3, 500));
}

TEST(Vergleich, BinomialMatchesThePlainDeviateOnRandomArguments) {
  struct Familie {
    const char* name;
    int anzahl;
    std::function<std::pair<double, std::int32_t>(Argumente&)> ziehen;
  };
  const auto gespiegelt = [](Argumente& a, double p) { return a.ganz(0, 1) == 0 ? p : 1.0 - p; };
  const std::vector<Familie> familien = {
      {"direct trials", 20000, [](Argumente& a) { return std::pair{a.reell(), a.ganz(0, 24)}; }},
      {"24 and 25 trials", 20000, [](Argumente& a) { return std::pair{a.reell(), a.ganz(24, 25)}; }},
      {"small mean",
       30000,
       [&](Argumente& a) {
         const std::int32_t n = a.logGanz(25, 1000000);
         return std::pair{gespiegelt(a, a.reell() / n), n};
       }},
      {"mean one and just below",
       20000,
       [&](Argumente& a) {
         const std::int32_t n = a.logGanz(25, 1000000);
         double p = 1.0 / n;
         const int schritte = a.ganz(-3, 3);
         for (int k = 0; k < std::abs(schritte); ++k) p = std::nextafter(p, schritte < 0 ? 0.0 : 1.0);
         return std::pair{gespiegelt(a, p), n};
       }},
      {"rejection",
       60000,
       [&](Argumente& a) {
         const std::int32_t n = a.logGanz(25, 1000000);
         return std::pair{gespiegelt(a, a.logGleich(1.0 / n, 0.5)), n};
       }},
      {"counts up to a million, any probability",
       20000,
       [](Argumente& a) { return std::pair{a.reell(), a.logGanz(1, 1000000)}; }},
      {"0, 1 and one half",
       20000,
       [](Argumente& a) {
         const double werte[] = {0.0, 1.0, 0.5, std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0)};
         return std::pair{werte[a.ganz(0, 4)], a.logGanz(0, 1000000)};
       }},
      {"probability at a table uniform",
       20000,
       [](Argumente& a) {
         const double u = EcolProcedures::gleichverteilt(a.ganz(0, kZufallsmodul - 1));
         const double werte[] = {u, std::nextafter(u, 0.0), std::nextafter(u, 1.0)};
         return std::pair{werte[a.ganz(0, 2)], a.logGanz(1, 100000)};
       }},
  };
  const std::uint64_t faktor = test::vergleichsfaktor();
  Argumente arg(2);
  for (const Familie& f : familien) {
    Paar paar;
    const std::uint64_t anzahl = static_cast<std::uint64_t>(f.anzahl) * 5 * faktor;
    for (std::uint64_t k = 0; k < anzahl; ++k) {
      if (arg.ganz(0, 4999) == 0) paar.zuruecksetzen();
      const auto [p, n] = f.ziehen(arg);
      ASSERT_TRUE(paar.binomial(p, n)) << f.name << " call " << k;
    }
  }
}

TEST(Vergleich, BinomialOutsideZeroToOneAsThePlainDeviate) {
  const double inf = std::numeric_limits<double>::infinity();
  const double werte[] = {-0.5, -0.0, 1.5, inf, -inf, std::numeric_limits<double>::quiet_NaN(), -1e-300};
  Paar paar;
  for (const double p : werte) {
    for (const std::int32_t n : {-3, 0, 1, 24, 25, 1000}) ASSERT_TRUE(paar.binomial(p, n)) << p << " " << n;
  }
}

// ---------------------------------------------------------------------------
// Near the thresholds of the bounds: arguments chosen so that the compared
// quantities lie within a few ulp of each other, where only the exact values
// can decide.

// The exact quantities of one iteration of the rejection branch, computed as
// the plain deviate computes them.
struct Iteration {
  double emRoh;  // sq y + am, before truncation
  double t;      // acceptance bound of the truncated em
};
Iteration iteration(double p, std::int32_t n, double winkelUniform) {
  const double am = static_cast<double>(static_cast<long double>(n) * p);
  const double pc = 1.0 - p;
  const double sq = static_cast<double>(sqrtl(2.0L * am * pc));
  const double angle = static_cast<double>(3.141592654L * winkelUniform);
  const double y = static_cast<double>(sinl(angle) / cosl(angle));
  const double emRoh = static_cast<double>(static_cast<long double>(sq) * y + am);
  const double em = std::trunc(emRoh);
  const double en = n;
  const long double e = static_cast<long double>(EcolProcedures::lngamma(en + 1.0)) -
                        EcolProcedures::lngamma(em + 1.0) - EcolProcedures::lngamma(en - em + 1.0) +
                        static_cast<long double>(em) * static_cast<double>(logl(p)) +
                        (static_cast<long double>(en) - em) * static_cast<double>(logl(pc));
  const long double yl = y;
  return {emRoh, static_cast<double>(1.2L * sq * (1.0L + yl * yl) * expl(e))};
}

// The adjacent doubles lo < hi in [lo, hi] between which `vorzeichen` changes.
std::pair<double, double> eingrenzen(double lo, double hi, const std::function<bool(double)>& oben) {
  while (std::nextafter(lo, hi) < hi) {
    const double mitte = lo + (hi - lo) / 2;
    if (mitte <= lo || mitte >= hi) break;
    (oben(mitte) ? hi : lo) = mitte;
  }
  return {lo, hi};
}

// Brings a pair to the `welche`-th position (from 0), after a reset, whose
// next uniforms satisfy `passt`, drawing the same uniforms from both;
// returns the number of draws to replay.
int position(Paar& paar, const std::function<bool(const Paar&)>& passt, int welche = 0) {
  paar.zuruecksetzen();
  int gezogen = 0;
  for (;;) {
    if (passt(paar) && welche-- == 0) return gezogen;
    paar.ziehen(1);
    ++gezogen;
  }
}

// Positions tried for each case.
constexpr int kPositionen = 4;

// The binomial at each argument, each from the same position.
void anDerPosition(Paar& paar, int gezogen, const std::vector<std::pair<double, std::int32_t>>& argumente,
                   const char* fall) {
  for (const auto& [p, n] : argumente) {
    paar.zuruecksetzen();
    paar.ziehen(gezogen);
    ASSERT_TRUE(paar.binomial(p, n)) << fall << " p " << p << " n " << n;
  }
}

// The doubles within `schritte` of each of the given ones.
std::vector<double> umgebung(std::initializer_list<double> mitten, int schritte) {
  std::vector<double> werte;
  for (double m : mitten) {
    double lo = m;
    for (int k = 0; k < schritte; ++k) lo = std::nextafter(lo, -1.0);
    for (int k = 0; k <= 2 * schritte; ++k, lo = std::nextafter(lo, 2.0)) werte.push_back(lo);
  }
  return werte;
}

TEST(Vergleich, BinomialNearTheThresholdsOfItsBounds) {
  Paar paar;

  // Small mean: exp(-am) against the first uniform, and against the product
  // of the first two. n = 64 makes p = am / 64 and n p = am exact.
  for (int welche = 0; welche < kPositionen; ++welche) {
    const int gezogen =
        position(paar, [](const Paar& q) { return q.naechste() > 0.7 && q.naechste(1) > 0.7; }, welche);
    const double u1 = paar.naechste();
    const double u2 = paar.naechste(1);
    const double produkt = static_cast<double>(static_cast<long double>(u1) * u2);
    std::vector<std::pair<double, std::int32_t>> argumente;
    for (const double am : umgebung({static_cast<double>(-logl(u1)), static_cast<double>(-logl(produkt))}, 6)) {
      argumente.push_back({am / 64.0, 64});
    }
    const std::uint64_t vorher = paar.schnell.rueckfaelle.kleinesMittel;
    anDerPosition(paar, gezogen, argumente, "small mean");
    EXPECT_GT(paar.schnell.rueckfaelle.kleinesMittel, vorher);
  }

  // Rejection, the truncated em: sq y + am at a whole number, for an angle
  // with a small positive tangent (right after a reset), one with a negative
  // tangent (em at 0) and one with a large tangent (em at n + 1).
  struct Winkelfall {
    const char* name;
    std::function<bool(double)> winkel;  // the uniform of the angle
    std::int32_t n;
    std::function<double(double)> ziel;  // the whole number sought, from sq y + am at p = 0.3
  };
  const Winkelfall winkelfaelle[] = {
      {"em changes", [](double u) { return u < 0.2; }, 1000, [](double e) { return std::floor(e) + 1.0; }},
      {"em at 0", [](double u) { return u > 0.6 && u < 0.7; }, 40, [](double) { return 0.0; }},
      {"em at n + 1", [](double u) { return u > 0.47 && u < 0.49; }, 25, [](double) { return 26.0; }},
  };
  for (int welche = 0; welche < kPositionen; ++welche) {
   for (const Winkelfall& f : winkelfaelle) {
    const int gezogen = position(paar, [&](const Paar& q) { return f.winkel(q.naechste()); }, welche);
    const double u = paar.naechste();
    const double ziel = f.ziel(iteration(0.3, f.n, u).emRoh);
    // sq y + am changes monotonically with p on 0..0.5 for these angles.
    const bool steigt = iteration(0.45, f.n, u).emRoh > iteration(0.05, f.n, u).emRoh;
    const auto [lo, hi] =
        eingrenzen(1.0 / f.n, 0.5, [&](double p) { return (iteration(p, f.n, u).emRoh >= ziel) == steigt; });
    std::vector<std::pair<double, std::int32_t>> argumente;
    for (const double p : umgebung({lo, hi}, 3)) argumente.push_back({p, f.n});
    const std::uint64_t vorher = paar.schnell.rueckfaelle.winkel;
    anDerPosition(paar, gezogen, argumente, f.name);
    EXPECT_GT(paar.schnell.rueckfaelle.winkel, vorher) << f.name;
   }
  }

  // Rejection, an angle just below the pole (tangent 1,200 to 2,500), where
  // the first look has no bound and the second one decides both em and the
  // acceptance test: large counts keep em in range.
  for (int welche = 0; welche < kPositionen; ++welche) {
    const int gezogen = position(
        paar,
        [](const Paar& q) {
          const double u = q.naechste();
          return u > 0.5 - 1024 * 2.5e-7 && u < 0.5 - 512 * 2.5e-7;
        },
        welche);
    std::vector<std::pair<double, std::int32_t>> argumente;
    for (const double p : {0.02, 0.05, 0.1}) {
      for (const std::int32_t n : {1000000, 2000000}) argumente.push_back({p, n});
    }
    anDerPosition(paar, gezogen, argumente, "next to the pole");
  }

  // Rejection, the acceptance test: the bound t of the first angle right at
  // the uniform that follows it. Search p over a grid for a crossing that
  // keeps em, then close in on it.
  for (int welche = 0; welche < kPositionen; ++welche) {
    // An angle with a tangent of 0.8..1.3, so that em lies off the mode,
    // and a uniform of 0.5..0.6 after it, within the range that t takes.
    const int gezogen = position(
        paar,
        [](const Paar& q) {
          const double y = std::tan(3.141592654 * q.naechste());
          const double u = q.naechste(1);
          return y > 0.8 && y < 1.3 && u > 0.5 && u < 0.6;
        },
        welche);
    const double winkel = paar.naechste();
    const double annahme = paar.naechste(1);
    bool gefunden = false;
    for (const std::int32_t n : {200, 50, 1000, 5000}) {
      for (int k = 0; k < 2450 && !gefunden; ++k) {
        const double a = 0.01 + k * 0.0002;
        const double b = a + 0.0002;
        const Iteration ia = iteration(a, n, winkel);
        const Iteration ib = iteration(b, n, winkel);
        if (std::trunc(ia.emRoh) != std::trunc(ib.emRoh) || ia.emRoh < 0 || ib.emRoh < 0) continue;
        if ((ia.t >= annahme) == (ib.t >= annahme)) continue;
        const bool steigt = ib.t >= annahme;
        const auto [lo, hi] =
            eingrenzen(a, b, [&](double p) { return (iteration(p, n, winkel).t >= annahme) == steigt; });
        std::vector<std::pair<double, std::int32_t>> argumente;
        for (const double p : umgebung({lo, hi}, 3)) argumente.push_back({p, n});
        const std::uint64_t vorher = paar.schnell.rueckfaelle.annahme;
        anDerPosition(paar, gezogen, argumente, "acceptance");
        EXPECT_GT(paar.schnell.rueckfaelle.annahme, vorher);
        gefunden = true;
      }
    }
    EXPECT_TRUE(gefunden) << "no crossing of the acceptance bound found";
  }
}

// ---------------------------------------------------------------------------
// Thresholds and approximations

TEST(Schwelle, SeparatesTheTableValuesBelowAProbability) {
  Argumente arg(3);
  std::vector<double> werte = {0.0, -0.0, 1.0, 0.5, -1.0, 2.0, 1e-300, EcolProcedures::gleichverteilt(kZufallsmodul - 1)};
  for (int k = 0; k < 20000; ++k) werte.push_back(arg.reell());
  for (int k = 0; k < 20000; ++k) {
    const double u = EcolProcedures::gleichverteilt(arg.ganz(0, kZufallsmodul - 1));
    werte.insert(werte.end(), {u, std::nextafter(u, 0.0), std::nextafter(u, 1.0)});
  }
  for (const double p : werte) {
    const std::int32_t t = EcolProcedures::schwelle(p);
    ASSERT_GE(t, 0);
    ASSERT_LE(t, kZufallsmodul);
    if (t > 0) {
      ASSERT_LT(EcolProcedures::gleichverteilt(t - 1), p) << p;
    }
    if (t < kZufallsmodul) {
      ASSERT_FALSE(EcolProcedures::gleichverteilt(t) < p) << p;
    }
  }
  EXPECT_EQ(EcolProcedures::schwelle(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Naeherung, AngleWithinItsBoundsForEveryTableValue) {
  // The domain is finite: this is the proof of both bounds.
  double groessterAnteil = 0.0;
  for (std::int32_t v = 0; v < kZufallsmodul; ++v) {
    const double angle = static_cast<double>(3.141592654L * EcolProcedures::gleichverteilt(v));
    const double exakt = static_cast<double>(sinl(angle) / cosl(angle));
    const naeherung::Winkel w = naeherung::winkel(naeherung::tafeln(), v);
    const double y = naeherung::tangens(w);
    const double anteil = std::fabs(y - exakt) / (naeherung::kTanFehler * (1.0 + y * y));
    groessterAnteil = std::max(groessterAnteil, anteil);
    ASSERT_LE(anteil, 0.5) << v;  // the bound holds twice over
    const long double eins = static_cast<long double>(w.sinus) * w.sinus + static_cast<long double>(w.kosinus) * w.kosinus;
    ASSERT_LE(std::fabs(eins - 1.0L), naeherung::kEinsFehler / 2) << v;
    // The first look: tangent and ln(1 + y^2) within its bound.
    const naeherung::GroberWinkel g = naeherung::grob(naeherung::tafeln(), v);
    const long double lnEinsPlusY2 = logl(1.0L + static_cast<long double>(exakt) * exakt);
    ASSERT_LE(std::fabs(g.tangens - exakt), g.fehler / 2) << v;
    ASSERT_LE(std::fabs(g.lnEinsPlusTan2 - lnEinsPlusY2), g.fehler / 2) << v;
    // The rejection branch's bound on em from the first look.
    ASSERT_GE(g.emFehler, 2.0 * g.fehler + 1.4e-15 * std::fabs(g.tangens)) << v;
    // The quickest look, to first order, with its bounds.
    const naeherung::Blick b = naeherung::blick(naeherung::tafeln(), v);
    ASSERT_LE(std::fabs(b.tangens - exakt), b.fehler / 2) << v;
    ASSERT_LE(std::fabs(b.lnEinsPlusTan2 - lnEinsPlusY2), b.fehler / 2) << v;
    ASSERT_GE(b.emFehler, 2.0 * b.fehler + 1.4e-15 * std::fabs(b.tangens)) << v;
  }
  RecordProperty("largest share of the tangent's bound", std::to_string(groessterAnteil));
}

TEST(Naeherung, LogarithmOfEveryUniformWithinItsBlockBounds) {
  // u never decreases with v, so the bounds of ln u from v's block of table
  // values hold for all of them; the domain is finite.
  const naeherung::Tafeln& t = naeherung::tafeln();
  for (std::int32_t v = 0; v < kZufallsmodul; ++v) {
    const long double lnU = logl(EcolProcedures::gleichverteilt(v));
    const naeherung::LnSchranken s = naeherung::lnZiehung(t, v);
    ASSERT_LE(s.unten, lnU + naeherung::kLnZiehungFehler / 2) << v;
    ASSERT_LE(lnU, s.oben + naeherung::kLnZiehungFehler / 2) << v;
  }
  // Bounds that decide most comparisons: a block spans less than 1/b in ln u.
  const naeherung::LnSchranken mitte = naeherung::lnZiehung(t, 2000000);
  EXPECT_LT(mitte.oben - mitte.unten, 1.0 / 1900);
}

TEST(Naeherung, LnFactorOfTheRejectionBranchWithinItsBound) {
  // ln(1.2 sq) from ln n, ln p and ln(1 - p) against the logarithm of sq as
  // the deviate forms it, for counts up to 2^31 and every probability that
  // reaches the rejection branch (n p >= 1, p <= 0.5), the ends included.
  Argumente arg(6);
  std::vector<std::pair<std::int32_t, double>> faelle = {
      {25, 0.5}, {25, 1.0 / 25}, {2147483647, 0.5}, {2147483647, 1.0 / 2147483647.0}, {1000000, 1e-6}};
  for (int k = 0; k < 200000; ++k) {
    const std::int32_t n = arg.logGanz(25, 2147483646);
    faelle.push_back({n, arg.logGleich(1.0 / n, 0.5)});
  }
  for (const auto& [n, p] : faelle) {
    const double am = static_cast<double>(static_cast<long double>(n) * p);
    if (am < 1.0) continue;
    const double pc = 1.0 - p;
    const double sq = static_cast<double>(sqrtl(2.0L * am * pc));
    const double lnN = static_cast<double>(logl(static_cast<long double>(n)));
    const double wert = naeherung::lnFaktor(lnN, static_cast<double>(logl(p)), static_cast<double>(logl(pc)));
    ASSERT_LE(std::fabs(static_cast<long double>(wert) - logl(1.2L * sq)), naeherung::kLogFehler / 2) << n << " " << p;
  }
}

TEST(Naeherung, ExponentialWithinItsBound) {
  Argumente arg(4);
  std::vector<double> werte = {-700.0, 700.0, 0.0, -0.0, -1e-300, 1e-300, -1.0, 1.0, -0.3465735902799727};
  for (int k = 0; k < 200000; ++k) werte.push_back(-700.0 + 1400.0 * arg.reell());
  for (int k = 0; k < 200000; ++k) werte.push_back(-arg.logGleich(1e-20, 50.0));
  for (const double x : werte) {
    const long double genau = expl(static_cast<long double>(x));
    const long double fehler = std::fabs(static_cast<long double>(naeherung::exp(naeherung::tafeln(), x)) - genau) / genau;
    ASSERT_LE(fehler, naeherung::kExpFehler / 2) << x;
  }
}

TEST(Naeherung, LogarithmWithinItsBound) {
  Argumente arg(5);
  std::vector<double> werte = {naeherung::kLogUntergrenze, naeherung::kLogObergrenze, 1.0, 2.0, 0.5,
                               std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 2.5e-7, 0.99999975, 1.2};
  for (int j = 0; j < 128; ++j) {
    const double stuetz = 1.0 + j / 128.0;
    werte.insert(werte.end(), {stuetz, std::nextafter(stuetz, 0.0), std::nextafter(stuetz, 2.0)});
  }
  for (int k = 0; k < 400000; ++k) werte.push_back(arg.logGleich(naeherung::kLogUntergrenze, naeherung::kLogObergrenze));
  for (int k = 0; k < 100000; ++k) werte.push_back(EcolProcedures::gleichverteilt(arg.ganz(1, kZufallsmodul - 1)));
  for (int k = 0; k < 100000; ++k) werte.push_back(arg.logGleich(naeherung::kLogUntergrenze, 1e-10));
  for (const double x : werte) {
    const long double fehler = std::fabs(static_cast<long double>(naeherung::log(naeherung::tafeln(), x)) - logl(x));
    ASSERT_LE(fehler, naeherung::kLogFehler / 2) << x;
  }
}

}  // namespace
}  // namespace talvenir
