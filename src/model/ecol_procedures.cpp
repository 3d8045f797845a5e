#include "model/ecol_procedures.h"

#include <cmath>

namespace talvenir {

namespace {
constexpr std::int64_t kModulus = 4000000;
constexpr std::int64_t kSaatKonstante = 1618033;
}  // namespace

double EcolProcedures::zufallszahl(std::int32_t& saat) {
  if (saat < 0) {
    // The table arithmetic is on whole numbers below 2^53, exact in a double;
    // 64-bit integers give the same values.
    std::int64_t mj = static_cast<std::int64_t>(saat) + kSaatKonstante;
    if (mj >= 0) {
      mj = mj - kModulus * (mj / kModulus);
    } else {
      const std::int64_t a = -mj;
      mj = kModulus - a + kModulus * (a / kModulus);
    }
    zufallstabelle[55] = static_cast<double>(mj);
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      const int ii = (21 * i) % 55;
      zufallstabelle[static_cast<std::size_t>(ii)] = static_cast<double>(mk);
      mk = mj - mk;
      if (mk < 0) mk += kModulus;
      mj = static_cast<std::int64_t>(zufallstabelle[static_cast<std::size_t>(ii)]);
    }
    for (int k = 1; k <= 4; ++k) {
      for (int i = 1; i <= 55; ++i) {
        double v = zufallstabelle[static_cast<std::size_t>(i)] -
                   zufallstabelle[static_cast<std::size_t>(1 + ((i + 30) % 55))];
        if (v < 0) v += static_cast<double>(kModulus);
        zufallstabelle[static_cast<std::size_t>(i)] = v;
      }
    }
    zufallsindex1 = 0;
    zufallsindex2 = 31;
    saat = 1;
  }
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

double EcolProcedures::lngamma(double xx) {
  const double x = xx - 1.0;
  double tmp = x + 5.5;
  tmp = static_cast<double>((static_cast<long double>(x) + 0.5L) * logl(tmp) - tmp);
  const long double xl = x;
  const double ser = static_cast<double>(1.0L + 76.18009173L / (xl + 1.0L) - 86.50532033L / (xl + 2.0L) +
                                         24.01409822L / (xl + 3.0L) - 1.231739516L / (xl + 4.0L) +
                                         0.00120858003L / (xl + 5.0L) - 0.00000536382L / (xl + 6.0L));
  return static_cast<double>(tmp + logl(2.50662827465L * ser));
}

double EcolProcedures::binomial(double pp, std::int32_t n, std::int32_t& saat) {
  const double p = (pp <= 0.5) ? pp : 1.0 - pp;
  const double am = static_cast<double>(static_cast<long double>(n) * p);
  double bnl;
  if (n < 25) {
    bnl = 0.0;
    for (std::int32_t j = 1; j <= n; ++j) {
      if (zufallszahl(saat) < p) bnl = bnl + 1.0;
    }
  } else if (am < 1.0) {
    const double g = static_cast<double>(expl(-static_cast<long double>(am)));
    double t = 1.0;
    std::int32_t j = 0;
    for (;; ++j) {
      t = static_cast<double>(static_cast<long double>(t) * zufallszahl(saat));
      if (t < g) break;
      if (j == n) break;
    }
    bnl = static_cast<double>(j);
  } else {
    Binomialspeicher& c = binomialspeicher;
    if (n != c.n) {
      c.n = n;
      c.en = static_cast<double>(n);
      c.lngammaN = lngamma(c.en + 1.0);
    }
    if (p != c.p) {
      c.p = p;
      c.pc = 1.0 - p;
      c.plog = static_cast<double>(logl(p));
      c.pclog = static_cast<double>(logl(c.pc));
    }
    const double sq = static_cast<double>(sqrtl(2.0L * am * c.pc));
    double em;
    double t;
    do {
      double y;
      do {
        const double angle = static_cast<double>(3.141592654L * zufallszahl(saat));
        y = static_cast<double>(sinl(angle) / cosl(angle));
        em = static_cast<double>(static_cast<long double>(sq) * y + am);
      } while (em < 0.0 || static_cast<long double>(em) >= static_cast<long double>(c.en) + 1.0L);
      em = std::trunc(em);
      const long double yl = y;
      const long double emL = em;
      const long double enL = c.en;
      t = static_cast<double>(1.2L * sq * (1.0L + yl * yl) *
                              expl(static_cast<long double>(c.lngammaN) - lngamma(em + 1.0) -
                                   lngamma(c.en - em + 1.0) + emL * c.plog + (enL - emL) * c.pclog));
    } while (zufallszahl(saat) > t);
    bnl = em;
  }
  if (p != pp) bnl = static_cast<double>(n) - bnl;
  return bnl;
}

}  // namespace talvenir
