/*
 * Builds, once, the lookup tables that the inline approximations of naeherungen.h read. These are
 * powers of two and logarithm support points, sine and cosine at the start of each 2048-value
 * stretch of table values, tangent data with error bounds for each `grob` and `blick` block, and
 * logarithms of the generator's uniforms at block starts. Everything is computed in long double
 * and rounded once to double, or rounded up to float for the `blick` bounds; callers only read the
 * returned reference.
 */
#include "model/naeherungen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvenir::naeherung {

const Tafeln& tafeln() {
  // A function-local static set up by a lambda, so the tables are built on the first call and
  // every later call returns the same object.
  static const Tafeln t = [] {
    // Uses the same pi' = 3.141592654 as the header's inline functions, so the angles here and
    // there agree.
    constexpr long double kWinkelJeWert = 3.141592654L / 4000000.0L;
    Tafeln neu{};
    for (std::size_t j = 0; j < 128; ++j) {
      const long double stuetz = static_cast<long double>(j) / 128.0L;
      neu.zweiHoch[j] = static_cast<double>(exp2l(stuetz));
      neu.lnStuetz[j] = static_cast<double>(log1pl(stuetz));
      neu.kehrwertStuetz[j] = static_cast<double>(1.0L / (1.0L + stuetz));
    }
    for (std::size_t oben = 0; oben < neu.sinusOben.size(); ++oben) {
      // For oben = 1 this is 2048 * 3.141592654 / 4,000,000, about 1.6085e-3.
      const long double winkel = static_cast<long double>(oben * 2048) * kWinkelJeWert;
      neu.sinusOben[oben] = static_cast<double>(sinl(winkel));
      neu.kosinusOben[oben] = static_cast<double>(cosl(winkel));
      const long double mitte = static_cast<long double>(oben * 2048 + 1024) * kWinkelJeWert;
      const long double tanMitte = sinl(mitte) / cosl(mitte);
      Tafeln::GrobBlock& block = neu.grobBlock[oben];
      block.tanMitte = static_cast<double>(tanMitte);
      block.lnMitte = static_cast<double>(log1pl(tanMitte * tanMitte));
      // (1 + tan^2)^2 grows towards the pole on either side of it, so its
      // largest value in the block lies at one of the block's ends; a
      // block that reaches within one block of the pole gets no bound.
      const long double anfang = static_cast<long double>(oben * 2048) * kWinkelJeWert;
      const long double ende = static_cast<long double>(oben * 2048 + 2047) * kWinkelJeWert;
      const long double pol = 1.5707963267948966192L;
      const long double abstand = 2048 * kWinkelJeWert;
      // The pole, pi/2, lies near table value 2,000,000, which is in block 976; the width test
      // also catches blocks 975 and 977, so those three get infinite bounds.
      if (anfang - abstand <= pol && pol <= ende + abstand) {
        block.fehler = std::numeric_limits<double>::infinity();
        block.emFehler = std::numeric_limits<double>::infinity();
      } else {
        // |tan| is largest at one of the ends too; a y of the first look is
        // at most `fehler` from the exact tangent of its value.
        long double groesste = 0.0L;
        long double groessterTangens = 0.0L;
        for (const long double a : {anfang, ende}) {
          const long double tangens = sinl(a) / cosl(a);
          const long double faktor = 1.0L + tangens * tangens;
          groesste = std::max(groesste, faktor * faktor);
          groessterTangens = std::max(groessterTangens, std::fabs(tangens));
        }
        const long double fehler = kGrobFehler * groesste;
        block.fehler = static_cast<double>(fehler);
        // |y| in the block is at most groessterTangens + fehler, which gives the header's 2 fehler
        // + 1.4e-15 |y|, with a relative margin of 1e-12 for the rounding to double.
        block.emFehler = static_cast<double>((2.0L * fehler + 1.4e-15L * (groessterTangens + fehler)) * (1.0L + 1e-12L));
      }
    }
    for (std::size_t oben = 0; oben < neu.blickBlock.size(); ++oben) {
      Tafeln::BlickBlock& block = neu.blickBlock[oben];
      const long double mitte = static_cast<long double>(oben * 4096 + 2048) * kWinkelJeWert;
      const long double tanMitte = sinl(mitte) / cosl(mitte);
      block.tanMitte = static_cast<double>(tanMitte);
      block.ableitung = static_cast<double>(1.0L + tanMitte * tanMitte);
      block.lnMitte = static_cast<double>(log1pl(tanMitte * tanMitte));
      const long double anfang = static_cast<long double>(oben * 4096) * kWinkelJeWert;
      const long double ende = static_cast<long double>(oben * 4096 + 4095) * kWinkelJeWert;
      const long double pol = 1.5707963267948966192L;
      const long double abstand = 4096 * kWinkelJeWert;
      const float unendlich = std::numeric_limits<float>::infinity();
      // Blocks next to the pole get infinite float bounds, and `continue` skips the bound
      // computation for them.
      if (anfang - abstand <= pol && pol <= ende + abstand) {
        block.fehler = unendlich;
        block.emFehler = unendlich;
        continue;
      }
      long double groessterTangens = 0.0L;
      for (const long double a : {anfang, ende}) groessterTangens = std::max(groessterTangens, std::fabs(sinl(a) / cosl(a)));
      const long double faktor = 1.0L + groessterTangens * groessterTangens;
      const long double d = 2048 * kWinkelJeWert;
      // Covers both of the header's remainders, |tan| (1 + tan^2) d^2 and (1 + tan^2) d^2, at the
      // largest distance d of 2048 steps from the middle.
      const long double rest = std::max(groessterTangens, 1.0L) * faktor * d * d;
      // Rounded up to float; the bound of em from the rounded one.
      const auto aufrunden = [unendlich](long double x) {
        const auto f = static_cast<float>(x);
        return static_cast<long double>(f) >= x ? f : std::nextafter(f, unendlich);
      };
      block.fehler = aufrunden(2.0L * rest + 1e-13L * faktor);
      // emFehler is built from the already rounded-up float, so it bounds what callers actually
      // compare against.
      const long double fehler = block.fehler;
      block.emFehler = aufrunden((2.0L * fehler + 1.4e-15L * (groessterTangens + fehler)) * (1.0L + 1e-12L));
    }
    // Block 0 starts at table value 0, whose uniform is 0, so its lower bound is ln 0 = -inf.
    neu.lnZiehung[0] = -std::numeric_limits<double>::infinity();
    for (std::size_t b = 1; b < neu.lnZiehung.size(); ++b) {
      // The last entry, b = 3907, would give 4,000,768 and is capped at 4,000,000. Its uniform is
      // 1.0, so the entry is 0.
      const long double v = std::min<long double>(static_cast<long double>(b * kLnZiehungBlock), 4000000.0L);
      // The uniform of v exactly as the generator forms it.
      const long double u = static_cast<double>(v * 2.5e-7L);
      neu.lnZiehung[b] = static_cast<double>(logl(u));
    }
    return neu;
  }();
  return t;
}

}  // namespace talvenir::naeherung
