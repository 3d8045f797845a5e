#pragma once
// Fast double approximations that let the binomial deviate decide most of its
// comparisons without the extended-precision library functions. Each comes
// with a bound on its error; a caller decides a comparison from an
// approximation only when the bound keeps it clear of the threshold, and
// computes the exact value otherwise, so results never depend on them.
#include <array>
#include <cstdint>
#include <cstring>

namespace talvenir::naeherung {

// The tables behind the approximations, computed on first use from the
// extended-precision library functions and rounded to double.
struct Tafeln {
  std::array<double, 128> zweiHoch;        // 2^(j/128) (error < 1.2e-16)
  std::array<double, 1954> sinusOben;      // sin and cos of oben * 2048 pi' / 4,000,000
  std::array<double, 1954> kosinusOben;    //   for the upper bits oben = 0..1953 of a table value
  std::array<double, 128> lnStuetz;        // ln(1 + j/128)
  std::array<double, 128> kehrwertStuetz;  // 1 / (1 + j/128)
  struct GrobBlock {                       // for the angle of oben * 2048 + 1024, the
    double tanMitte;                       //   middle of a block: tan, ln(1 + tan^2),
    double lnMitte;                        //   the bound of `grob` in the block and
    double fehler;                         //   the bound of the em that the rejection
    double emFehler;                       //   branch takes from it
  };
  std::array<GrobBlock, 1954> grobBlock;
  struct BlickBlock {  // for the angle of oben * 4096 + 2048: tan, 1 + tan^2,
    double tanMitte;   //   ln(1 + tan^2) and the bounds of `blick` in the
    double ableitung;  //   block (rounded up)
    double lnMitte;
    float fehler;
    float emFehler;
  };
  std::array<BlickBlock, 977> blickBlock;
  std::array<double, 3908> lnZiehung;      // ln of the uniform of table value b * 1024 (see lnZiehungBlock)
};
const Tafeln& tafeln();

// e^x for -700 <= x <= 700, with a relative error below kExpFehler.
//
// Bound: x = k ln2/128 + r with k the nearest whole number to x 128/ln 2, so
// |r| <= 0.00271. ln2/128 is split into kLHi, whose 36-bit significand makes
// k kLHi exact for |k| < 2^17, and kLLo (|ln2/128 - kLHi - kLLo| < 1e-30);
// x - k kLHi is exact (x and k kLHi lie within a factor 2 of each other when
// k != 0), so r is off by less than 4e-19. The Taylor polynomial of degree 5
// leaves |r|^6/720 e^|r| < 6e-19; evaluating it rounds twice where it
// matters (1 + r and the final sum, the other terms are below 4e-3), 2.3e-16;
// the table entry adds 1.2e-16 and its product 1.1e-16; scaling by 2^(k/128
// rounded down) is exact and stays normal. In all < 5e-16.
inline double exp(const Tafeln& t, double x) {
  constexpr double kJeLn2 = 184.6649652337873;  // 128 / ln 2
  constexpr double kVerschiebung = 0x1.8p52;      // rounds to a whole number
  constexpr double kLHi = 0x1.62e42fefa0000p-8;
  constexpr double kLLo = 0x1.cf79abc9e3b3ap-47;
  double kd = x * kJeLn2 + kVerschiebung;
  std::uint64_t kBits;
  std::memcpy(&kBits, &kd, sizeof kBits);
  kd -= kVerschiebung;
  const double r = (x - kd * kLHi) - kd * kLLo;
  const double r2 = r * r;
  const double p = (1.0 + r) + r2 * ((0.5 + r * (1.0 / 6.0)) + r2 * (1.0 / 24.0 + r * (1.0 / 120.0)));
  const auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(kBits));
  const auto skalaBits = static_cast<std::uint64_t>((k >> 7) + 1023) << 52;
  double skala;
  std::memcpy(&skala, &skalaBits, sizeof skala);
  return t.zweiHoch[static_cast<std::size_t>(k & 127)] * p * skala;
}
inline constexpr double kExpFehler = 1e-15;

// Sine and cosine of the angle that a table value v (0..3,999,999) gives the
// binomial deviate, pi' v / 4,000,000 (pi' = 3.141592654), from the tables and the Taylor
// series of the remaining angle (below 1.61e-3, where the series' next terms
// are below 1e-19) by the addition theorems. Their squares add up to 1 within
// kEinsFehler.
struct Winkel {
  double sinus;
  double kosinus;
};
inline Winkel winkel(const Tafeln& t, std::int32_t v) {
  constexpr double kWinkelJeWert = 3.141592654 / 4000000.0;
  const auto oben = static_cast<std::size_t>(v >> 11);
  const double a = static_cast<double>(v & 2047) * kWinkelJeWert;
  const double a2 = a * a;
  const double sinUnten = a + a * a2 * (-1.0 / 6.0 + a2 * (1.0 / 120.0));
  const double cosUnten = 1.0 + a2 * (-0.5 + a2 * (1.0 / 24.0));
  const double s = t.sinusOben[oben];
  const double c = t.kosinusOben[oben];
  return {s * cosUnten + c * sinUnten, c * cosUnten - s * sinUnten};
}
inline constexpr double kEinsFehler = 2e-15;

// The tangent of that angle, sine over cosine. The exact tangent is taken of
// that product formed in extended precision from the uniform and rounded to
// double, as sinl / cosl in extended precision, rounded to double. The two
// differ by less than kTanFehler (1 + y^2) for the approximation y: the
// angles differ by a few ulp (scaled by the derivative 1 + y^2), sine and
// cosine carry a few ulp each. The domain is finite, and a test checks this
// bound and that of kEinsFehler for every one of the 4,000,000 values.
inline double tangens(const Winkel& w) { return w.sinus / w.kosinus; }
inline constexpr double kTanFehler = 1e-14;

// A cheaper first look at the same angle: tan y and ln(1 + y^2) from their
// values T and L in the middle of the block of 2048 table values around v,
// to second order in the distance d from it (|d| <= 8.1e-4):
// y ~ T + (1 + T^2) d + T (1 + T^2) d^2 and L + 2 T d + (1 + T^2) d^2.
// The third derivatives, 2 (1 + y^2)(1 + 3 y^2) and 4 y (1 + y^2), are at
// most 6 F, with F the largest (1 + y^2)^2 in the block, so the remainders
// stay below F d^3 < 5.4e-10 F; the distance to the exact tangent (as for
// `tangens`) and the roundings add far less. `fehler` = kGrobFehler F bounds
// both (F is infinite for the blocks at the pole, where `tangens` takes
// over). A test checks the bound for every one of the 4,000,000 values.
//
// `emFehler` bounds 2 fehler + 1.4e-15 |y| for every y of the block: the
// rejection branch's bound on its truncated em, sq (2 fehler + 1.4e-15 |y|)
// + 1.4e-15 am, is then at most sq emFehler + 1.4e-15 am.
struct GroberWinkel {
  double tangens;
  double lnEinsPlusTan2;
  double fehler;
  double emFehler;
};
inline constexpr double kGrobFehler = 1.2e-9;
inline GroberWinkel grob(const Tafeln& t, std::int32_t v) {
  constexpr double kWinkelJeWert = 3.141592654 / 4000000.0;
  const auto oben = static_cast<std::size_t>(v >> 11);
  const double d = static_cast<double>((v & 2047) - 1024) * kWinkelJeWert;
  const Tafeln::GrobBlock& block = t.grobBlock[oben];
  const double tm = block.tanMitte;
  const double ableitung = 1.0 + tm * tm;
  const double y = tm + ableitung * (d + tm * d * d);
  const double l = block.lnMitte + d * (2.0 * tm + ableitung * d);
  return {y, l, block.fehler, block.emFehler};
}

// The quickest look at the same angle, for the rejection branch's first
// test of an angle: tan y and ln(1 + y^2) to first order in the distance d
// from the middle of the block of 4096 table values around v
// (|d| <= 1.61e-3): y ~ T + (1 + T^2) d and L + 2 T d, with the same
// meaning of `fehler` and `emFehler` as for `grob`.
//
// Bound: the second derivatives of tan and of ln(1 + tan^2) are
// 2 tan (1 + tan^2) and 2 (1 + tan^2), so the remainders are at most
// |tan| (1 + tan^2) d^2 and (1 + tan^2) d^2 with the largest |tan| of the
// block (at one of its ends); `fehler` is twice the larger of the two plus
// 1e-13 (1 + tan^2) for the roundings and the distance to the exact tangent
// of the rounded angle. A test checks it for every one of the 4,000,000
// values.
struct Blick {
  double tangens;
  double lnEinsPlusTan2;
  double fehler;
  double emFehler;
};
inline Blick blick(const Tafeln& t, std::int32_t v) {
  constexpr double kWinkelJeWert = 3.141592654 / 4000000.0;
  const Tafeln::BlickBlock& block = t.blickBlock[static_cast<std::size_t>(v >> 12)];
  const double d = static_cast<double>((v & 4095) - 2048) * kWinkelJeWert;
  const double tm = block.tanMitte;
  return {tm + block.ableitung * d, block.lnMitte + (tm + tm) * d, block.fehler, block.emFehler};
}

// ln x for 1e-30 <= x <= 1e10, with an absolute error below kLogFehler.
//
// Bound: x = 2^e m with m in [1, 2) and m = m0 (1 + r), m0 = 1 + j/128 from
// the top seven bits of m, so 0 <= r < 1/128; m - m0 is exact and r carries
// the rounding of 1/m0 and of the product (relative 2.3e-16, so 2e-18 in
// ln(1 + r)). The series of ln(1 + r) to r^6 leaves r^7/7 < 2.7e-16, its
// evaluation rounds below 1e-18 (every term is below 8e-3). ln m0 adds 6e-17,
// e ln 2 splits into an exact product with kLn2Hi (42 bits, |e| < 2^11) and
// one with kLn2Lo, and the two final sums round by 1.2e-16 of 0.7 and of
// |ln x| <= 69.1. In all < 8.5e-15.
inline double log(const Tafeln& t, double x) {
  constexpr double kLn2Hi = 0x1.62e42fefa3800p-1;
  constexpr double kLn2Lo = 0x1.ef35793c76730p-45;
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const double e = static_cast<double>(static_cast<std::int32_t>(bits >> 52) - 1023);
  const std::size_t j = (bits >> 45) & 127;
  const std::uint64_t mBits = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52);
  double m;
  std::memcpy(&m, &mBits, sizeof m);
  const double r = (m - (1.0 + static_cast<double>(j) / 128.0)) * t.kehrwertStuetz[j];
  const double r2 = r * r;
  const double reihe = r + r2 * ((-0.5 + r * (1.0 / 3.0)) + r2 * ((-0.25 + r * 0.2) + r2 * (-1.0 / 6.0)));
  return e * kLn2Hi + (t.lnStuetz[j] + (reihe + e * kLn2Lo));
}
inline constexpr double kLogFehler = 2e-14;

// ln(1.2 sq) of the rejection branch, sq = sqrt(2 n p (1 - p)) with
// n p >= 1 and p <= 0.5, from ln n (within 1e-18 of itself), ln p and
// ln(1 - p) (each rounded to double), without a logarithm:
// ln 1.2 + (ln 2 + ln n + ln p + ln(1 - p)) / 2.
//
// Bound: sq as the deviate forms it is within 2.5e-16 of itself of the root
// of the exact product (ln(1.2 sq) within 3e-16), the logarithms of p and
// 1 - p are within half an ulp of themselves (below 1.8e-15, |ln p| < 21.5),
// and the three sums round by less than 4.5e-15 (every partial sum is below
// 32 in magnitude): below kLogFehler.
inline double lnFaktor(double lnN, double plog, double pclog) {
  constexpr auto kBasis = static_cast<double>(0.52889514707392728092L);  // ln 1.2 + ln 2 / 2
  return kBasis + 0.5 * ((lnN + plog) + pclog);
}

// Bounds of ln u for the uniform u of a table value v (1..3,999,999) without
// computing a logarithm: u never decreases with v, so for v in the block
// b = v / 1024, ln u lies between ln of the uniforms of table values b * 1024
// and (b + 1) * 1024 (the latter 1.0 for the last block). lnZiehung holds
// these, each within kLnZiehungFehler (the library's logl and one rounding
// to double, |ln u| <= 15.3); it is -inf for b = 0. A comparison of ln u with
// a value more than 1/b off it is decided by the block alone.
struct LnSchranken {
  double unten;
  double oben;
};
inline constexpr std::int32_t kLnZiehungBlock = 1024;
inline constexpr double kLnZiehungFehler = 4e-15;
inline LnSchranken lnZiehung(const Tafeln& t, std::int32_t v) {
  const auto b = static_cast<std::size_t>(static_cast<std::uint32_t>(v) / kLnZiehungBlock);
  return {t.lnZiehung[b], t.lnZiehung[b + 1]};
}
inline constexpr double kLogUntergrenze = 1e-30;
inline constexpr double kLogObergrenze = 1e10;

}  // namespace talvenir::naeherung
