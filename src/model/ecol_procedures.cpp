#include "model/ecol_procedures.h"

#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <limits>
#include <new>

#include "model/naeherungen.h"
#include "platform/zahltext.h"

namespace talvenir {

namespace {
constexpr std::int64_t kModulus = kZufallsmodul;
constexpr std::int64_t kSaatKonstante = 1618033;

// A table index 0..55 after `schritte` (>= 1) further draws.
std::int32_t indexNach(std::int32_t index, std::size_t schritte) {
  return static_cast<std::int32_t>((static_cast<std::size_t>(index) + schritte - 1) % 55) + 1;
}

// The draws at positions von..bis (rounded up to a whole vector) from the
// 55 and the 24 before each: draws 24 apart are independent, so each lane's
// operands were computed by an earlier step.
using Vier = std::int32_t __attribute__((vector_size(16)));
std::size_t erzeugenSse2(std::int32_t* f, std::size_t k, std::size_t bis) {
  const Vier modul = {kZufallsmodul, kZufallsmodul, kZufallsmodul, kZufallsmodul};
  for (; k < bis; k += 4) {
    Vier alt;
    Vier abzug;
    std::memcpy(&alt, f + k - 55, sizeof alt);
    std::memcpy(&abzug, f + k - 24, sizeof abzug);
    Vier neu = alt - abzug;
    neu += (neu < 0) & modul;
    std::memcpy(f + k, &neu, sizeof neu);
  }
  return k;
}
__attribute__((target("avx2"))) std::size_t erzeugenAvx2(std::int32_t* f, std::size_t k, std::size_t bis) {
  const __m256i modul = _mm256_set1_epi32(kZufallsmodul);
  const __m256i null = _mm256_setzero_si256();
  const __m256i umlauf = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 0);
  // The wide read below starts 56 back, one before the buffer when the block
  // starts right after the 55 table values: four lanes take that step.
  if (k < 56 && k < bis) k = erzeugenSse2(f, k, k + 4);
  for (; k < bis; k += 8) {
    // The values 55 back straddle two vectors that recent steps stored;
    // reading those two whole and shifting by one lane spares the processor
    // a load that no single pending store can serve.
    const __m256i vor56 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + k - 56));
    const __m256i vor48 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + k - 48));
    const __m256i alt = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(vor56, vor48, 0x01), umlauf);
    const __m256i abzug = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + k - 24));
    const __m256i neu = _mm256_sub_epi32(alt, abzug);
    const __m256i korrektur = _mm256_and_si256(_mm256_cmpgt_epi32(null, neu), modul);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + k), _mm256_add_epi32(neu, korrektur));
  }
  return k;
}
}  // namespace

EcolProcedures::Befehlssatz EcolProcedures::verfuegbarerBefehlssatz() {
  static const Befehlssatz verfuegbar = __builtin_cpu_supports("avx2") ? Befehlssatz::avx2 : Befehlssatz::sse2;
  return verfuegbar;
}

EcolProcedures::EcolProcedures()
    : folge_(new std::int32_t[kVorrat + kBlock + kUeberhang]()),
      lngammaTafel_(static_cast<double*>(std::calloc(kLngammaTafel + 1, sizeof(double)))),
      logTafel_(new LogEintrag[kLogTafel]),
      schwellenTafel_(new SchwellenEintrag[kSchwellenTafel]) {
  if (!lngammaTafel_) throw std::bad_alloc();
  // Probabilities reaching the tables lie in 0..0.5, so -1 matches none.
  for (std::size_t i = 0; i < kLogTafel; ++i) logTafel_[i] = {-1.0, 0.0, 0.0};
  for (std::size_t i = 0; i < kSchwellenTafel; ++i) schwellenTafel_[i] = {-1.0, 0};
}

void EcolProcedures::neuAnfangen(std::int32_t& saat) {
  const std::uint64_t gezogen = ziehungen();
  std::array<std::int64_t, 56> tabelle{};
  std::int64_t mj = static_cast<std::int64_t>(saat) + kSaatKonstante;
  if (mj >= 0) {
    mj = mj - kModulus * (mj / kModulus);
  } else {
    const std::int64_t a = -mj;
    mj = kModulus - a + kModulus * (a / kModulus);
  }
  tabelle[55] = mj;
  std::int64_t mk = 1;
  for (int i = 1; i <= 54; ++i) {
    const auto ii = static_cast<std::size_t>((21 * i) % 55);
    tabelle[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += kModulus;
    mj = tabelle[ii];
  }
  for (int k = 1; k <= 4; ++k) {
    for (std::size_t i = 1; i <= 55; ++i) {
      std::int64_t v = tabelle[i] - tabelle[1 + (i + 30) % 55];
      if (v < 0) v += kModulus;
      tabelle[i] = v;
    }
  }
  // Index 1 is replaced first.
  for (std::size_t m = 0; m < kVorrat; ++m) folge_[m] = static_cast<std::int32_t>(tabelle[m + 1]);
  pos_ = kVorrat;
  ende_ = kVorrat;
  abstand_ = 24;
  basisIndex1_ = 0;
  basisIndex2_ = 31;
  basisZiehungen_ = gezogen;
  saat = 1;
}

void EcolProcedures::nachfuellen() {
  const std::size_t verschoben = pos_ - kVorrat;
  if (verschoben > 0) {
    const std::size_t rest = ende_ - pos_;
    std::memmove(folge_.get(), folge_.get() + verschoben, (kVorrat + rest) * sizeof(std::int32_t));
    basisZiehungen_ += verschoben;
    basisIndex1_ = indexNach(basisIndex1_, verschoben);
    basisIndex2_ = indexNach(basisIndex2_, verschoben);
    pos_ = kVorrat;
    ende_ = kVorrat + rest;
  }
  std::int32_t* f = folge_.get();
  std::size_t k = ende_;
  const std::size_t bis = kVorrat + kBlock;
  if (abstand_ == 24) {
    k = befehlssatz_ == Befehlssatz::avx2 ? erzeugenAvx2(f, k, bis) : erzeugenSse2(f, k, bis);
  } else {
    for (; k < bis; ++k) {
      std::int32_t neu = f[k - 55] - f[k - abstand_];
      if (neu < 0) neu += kZufallsmodul;
      f[k] = neu;
    }
  }
  ende_ = k;
}

Zufallszustand EcolProcedures::zustand() const {
  Zufallszustand z;
  const std::size_t gezogen = pos_ - kVorrat;
  z.zufallsindex1 = gezogen == 0 ? basisIndex1_ : indexNach(basisIndex1_, gezogen);
  z.zufallsindex2 = gezogen == 0 ? basisIndex2_ : indexNach(basisIndex2_, gezogen);
  z.ziehungen = ziehungen();
  // folge_[m] went to entry a + m (mod 55, a the first entry replaced); each
  // entry holds the latest value of its residue before the position.
  const std::size_t a = static_cast<std::size_t>(basisIndex1_) % 55 + 1;
  for (std::size_t m = 0; m < 55; ++m) {
    const std::size_t letzte = m + 55 * ((pos_ - 1 - m) / 55);
    z.zufallstabelle[(a - 1 + m) % 55 + 1] = static_cast<double>(folge_[letzte]);
  }
  return z;
}

double EcolProcedures::zufallszahl(std::int32_t& saat) { return gleichverteilt(naechste(saat)); }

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

std::int32_t EcolProcedures::schwelle(double p) {
  // The uniform of v never decreases with v, so the values below p are a
  // prefix 0..T-1; the search finds T from any start, the estimate only
  // makes it short.
  if (!(p > 0.0)) return 0;
  if (!(p <= 1.0)) return kZufallsmodul;
  auto t = static_cast<std::int32_t>(std::ceil(p * 4000000.0));
  if (t > kZufallsmodul) t = kZufallsmodul;
  while (t > 0 && !(gleichverteilt(t - 1) < p)) --t;
  while (t < kZufallsmodul && gleichverteilt(t) < p) ++t;
  return t;
}

std::int32_t EcolProcedures::schwellencode(double pp) {
  const double p = (pp <= 0.5) ? pp : 1.0 - pp;
  const std::int32_t t = schwelle(p);
  return p != pp ? ~t : t;
}

std::int32_t EcolProcedures::schwelleGemerkt(double p) {
  std::uint64_t bits;
  std::memcpy(&bits, &p, sizeof bits);
  SchwellenEintrag& e = schwellenTafel_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kSchwellenTafelBits)];
  if (e.p != p) e = {p, schwelle(p)};
  return e.schwelle;
}

double EcolProcedures::lngammaGanz(double k) {
  if (k <= static_cast<double>(kLngammaTafel)) {
    double& wert = lngammaTafel_[static_cast<std::size_t>(k)];
    if (wert == 0.0) wert = lngamma(k);
    return wert;
  }
  return lngamma(k);
}

void EcolProcedures::logarithmen(double p, double& plog, double& pclog) {
  std::uint64_t bits;
  std::memcpy(&bits, &p, sizeof bits);
  LogEintrag& e = logTafel_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kLogTafelBits)];
  if (e.p != p) e = {p, static_cast<double>(logl(p)), static_cast<double>(logl(1.0 - p))};
  plog = e.plog;
  pclog = e.pclog;
}

double EcolProcedures::tangensGenau(std::int32_t v) {
  const double angle = static_cast<double>(3.141592654L * gleichverteilt(v));
  return static_cast<double>(sinl(angle) / cosl(angle));
}

double EcolProcedures::schrittweise(double pp, std::int32_t n, std::int32_t& saat) {
  return binomialSchrittweise(
      pp, n, binomialspeicher, [this, &saat] { return zufallszahl(saat); },
      [this](double xx) { return lngammaGanz(xx); });
}

double EcolProcedures::binomial(double pp, std::int32_t n, std::int32_t& saat) {
  if (!(pp >= 0.0 && pp <= 1.0)) return schrittweise(pp, n, saat);
  return binomialGanz(pp, n, saat);
}

std::int32_t EcolProcedures::binomialGanz(double pp, std::int32_t n, std::int32_t& saat) {
  if (!(pp >= 0.0 && pp <= 1.0)) return static_cast<std::int32_t>(runden(schrittweise(pp, n, saat)));
  const double p = (pp <= 0.5) ? pp : 1.0 - pp;
  std::int32_t bnl;
  if (n <= 0) {
    bnl = 0;
  } else if (n < 25) {
    bnl = direkt(p, n, saat);
  } else {
    // am = n p formed in extended precision and rounded to double; the double
    // product rounds once instead of twice, so it lies within 1.2e-16 of
    // itself of am and decides am < 1 unless it is within 1e-15 of 1.
    const double amNaeherung = n * p;
    const bool kleinesAm = amNaeherung < 1.0 - 1e-15   ? true
                           : amNaeherung >= 1.0 + 1e-15 ? false
                                                        : static_cast<double>(static_cast<long double>(n) * p) < 1.0;
    if (kleinesAm) {
      bnl = kleinesMittel(p, amNaeherung, n, saat);
    } else {
      const double lngammaN = n == binomialspeicher.n ? binomialspeicher.lngammaN : lngammaGanz(static_cast<double>(n) + 1.0);
      bnl = verwerfung(p, n, lngammaN, std::numeric_limits<double>::quiet_NaN(), amNaeherung, saat);
    }
  }
  return p != pp ? n - bnl : bnl;
}

EcolProcedures::Anzahl EcolProcedures::anzahl(std::int32_t n) {
  return {n, lngammaGanz(static_cast<double>(n) + 1.0), static_cast<double>(logl(static_cast<long double>(n)))};
}

std::int32_t EcolProcedures::binomialGross(double pp, const Anzahl& a, std::int32_t& saat) {
  const std::int32_t n = a.n;
  const double p = (pp <= 0.5) ? pp : 1.0 - pp;
  const double amNaeherung = n * p;
  const bool kleinesAm = amNaeherung < 1.0 - 1e-15   ? true
                         : amNaeherung >= 1.0 + 1e-15 ? false
                                                      : static_cast<double>(static_cast<long double>(n) * p) < 1.0;
  const std::int32_t bnl =
      kleinesAm ? kleinesMittel(p, amNaeherung, n, saat) : verwerfung(p, n, a.lngammaN, a.lnN, amNaeherung, saat);
  return p != pp ? n - bnl : bnl;
}

std::int32_t EcolProcedures::direkt(double p, std::int32_t n, std::int32_t& saat) {
  bereit(saat, static_cast<std::size_t>(n));
  const std::int32_t c = zaehleUnter(folge_.get() + pos_, schwelleGemerkt(p), n);
  pos_ += static_cast<std::size_t>(n);
  return c;
}

std::int32_t EcolProcedures::kleinesMittel(double p, double amNaeherung, std::int32_t n, std::int32_t& saat) {
  // amNaeherung lies within 1.2e-16 of am. Most calls end with the first draw
  // (all do for p = 0): g = exp(-am) rounded to double is at least
  // (1 - am)(1 - 2^-52), and the exact uniform lies within 4e-16 of
  // v * 2.5e-7, so a value below 1 - am - 1e-12 ends the call with no success.
  const double am = amNaeherung;
  bereit(saat, kFenster);
  if (static_cast<double>(folge_[pos_]) * 2.5e-7 < 1.0 - am - 1e-12) {
    ++pos_;
    return 0;
  }
  // Otherwise G differs from g by less than (1e-15 + 1.2e-16 + 2^-53 + the
  // library's 2^-62) g < 1e-14, far inside kToleranz. The product t of the first j + 1
  // uniforms is formed in double from uniforms taken as v * 2.5e-7: each
  // factor is within 3.2 * 2^-53 of the exact uniform and each product rounds
  // once (the exact one twice, to 64 and 53 bits), so t drifts from the exact
  // product by less than (j + 1) * 1e-15 of itself.
  const double gNaeherung = naeherung::exp(naeherung::tafeln(), -am);
  constexpr double kToleranz = 1e-12;
  const std::size_t anfang = pos_;
  double t = 1.0;
  for (std::int32_t j = 0; pos_ - anfang < kFenster; ++j) {
    t = t * (static_cast<double>(folge_[pos_++]) * 2.5e-7);
    const double fehler = (j + 1) * 1e-15 * t;
    if (t + fehler < gNaeherung - kToleranz) return j;
    if (!(t - fehler >= gNaeherung + kToleranz)) break;
    if (j == n) return n;
  }
  // Too close to call, or a long run of large uniforms: the exact products
  // from the call's first draw on.
  ++rueckfaelle.kleinesMittel;
  pos_ = anfang;
  const double amExakt = static_cast<double>(static_cast<long double>(n) * p);
  const double g = static_cast<double>(expl(-static_cast<long double>(amExakt)));
  double exakt = 1.0;
  for (std::int32_t j = 0;; ++j) {
    exakt = static_cast<double>(static_cast<long double>(exakt) * gleichverteilt(naechste(saat)));
    if (exakt < g) return j;
    if (j == n) return n;
  }
}

// The values of one call of the rejection branch that every angle uses.
struct EcolProcedures::Verwerfung {
  std::int32_t n;
  double p;
  double en;
  double grenze;  // n + 1: em lies in 0..n
  double am;      // n p and sq = sqrt(2 am (1 - p)), in double
  double sq;
  double esAm;
  double basis;  // ln Gamma(n + 1) + n ln(1 - p)
  double d;      // ln p - ln(1 - p)
  double toleranzBasis;
  double lnFaktor;  // ln(1.2 sq)
  double amExakt = 0.0;  // am and sq as the plain deviate forms them, once needed
  double sqExakt = 0.0;
};

std::int32_t EcolProcedures::verwerfung(double p, std::int32_t n, double lngammaN, double lnN, double amNaeherung,
                                        std::int32_t& saat) {
  // The cache as the plain deviate leaves it; its values are the ones it
  // would compute.
  Binomialspeicher& c = binomialspeicher;
  c.n = n;
  c.en = static_cast<double>(n);
  c.lngammaN = lngammaN;
  if (p != c.p) {
    c.p = p;
    c.pc = 1.0 - p;
    logarithmen(p, c.plog, c.pclog);
  }
  Verwerfung v;
  v.n = n;
  v.p = p;
  v.en = c.en;
  v.grenze = c.en + 1.0;
  // am and sq = sqrt(2 am (1 - p)) as the exact paths need them are formed
  // only when first needed; the bounds work with double values within
  // 1.2e-16 and 3.5e-16 of themselves of these.
  v.am = amNaeherung;
  v.sq = std::sqrt(2.0 * v.am * c.pc);
  v.esAm = 1.4e-15 * v.am;

  // The acceptance test rejects when the next uniform u exceeds
  // t = 1.2 sq (1 + y^2) exp(E) with
  // E = ln Gamma(n + 1) - ln Gamma(em + 1) - ln Gamma(n - em + 1) + em ln p
  //     + (n - em) ln(1 - p).
  // It is decided on logarithms, ln u against ln(1.2 sq) + ln(1 + y^2) + E.
  // The first look at an angle (naeherung::grob) gives ln(1 + y^2) with its
  // tangent, and ln u is first bounded by the block of table values of the
  // uniform (naeherung::lnZiehung), then taken from naeherung::log. The
  // second look (naeherung::winkel) gives sine s and cosine c, and the test
  // then takes ln(u c^2) against ln(1.2 sq) + E: with y' = s / c,
  // 1 + y'^2 = (s^2 + c^2) / c^2, and s^2 + c^2 lies within kEinsFehler of 1.
  //
  // Errors: E is taken in double as (basis + em d) - (ln Gamma(em + 1) +
  // ln Gamma(n - em + 1)). Both sums add the same exact doubles; each of their
  // roundings is below 2^-53 of the largest partial sum or term, and every
  // term and partial sum is bounded by `summe` (ln Gamma(em + 1) +
  // ln Gamma(n - em + 1) <= ln Gamma(n + 1) + 1 for whole em in 0..n), so the
  // two differ by less than 10 * 2^-53 summe. ln(1 + y^2) for the exact y is
  // off by the first look's `fehler`, or, after the second, by less than
  // 2.1 kTanFehler |y'| + 3e-16 from ln(1 + y'^2), where ln(s^2 + c^2) adds
  // 2 kEinsFehler. The two logarithms carry kLogFehler each (the bounds of
  // ln u from its block kLnZiehungFehler), and the roundings of the exact t,
  // of 1.2 sq, of u c^2 and of the final sums, the distance of sq from the
  // exact one, the uniform v * 2.5e-7 and the library's expl add below
  // 3e-15. The tolerances bound twice all that.
  v.basis = c.lngammaN + c.en * c.pclog;
  v.d = c.plog - c.pclog;
  const double summe = std::fabs(c.lngammaN) + std::fabs(c.en * c.pclog) + std::fabs(v.basis) +
                       c.en * (std::fabs(v.d) + std::fabs(c.plog) + std::fabs(c.pclog)) +
                       3.0 * (std::fabs(c.lngammaN) + 1.0) + std::fabs(v.basis) + c.en * std::fabs(v.d);
  v.toleranzBasis = 2.0 * (2.0 * naeherung::kLogFehler + 3e-15) + 2.5e-15 * summe;
  // sq lies in 1..2^16: am >= 1 and p <= 0.5.
  const naeherung::Tafeln& tafeln = naeherung::tafeln();
  v.lnFaktor = std::isnan(lnN) ? naeherung::log(tafeln, 1.2 * v.sq) : naeherung::lnFaktor(lnN, c.plog, c.pclog);

  // Most angles are decided here from the first look alone, with both draws
  // read in place; anything else (a truncated em or an acceptance test that
  // the first look leaves open, a count beyond the ln Gamma table) takes the
  // whole careful step from the same draws. The position is kept in a
  // register and written back when the call ends or the step takes over.
  if (static_cast<std::size_t>(n) >= kLngammaTafel) {
    for (;;) {
      const std::int32_t em = verwerfungSchritt(v, saat);
      if (em >= 0) return em;
    }
  }
  const double* const lngammaTafel = lngammaTafel_.get();
  const std::int32_t* const folge = folge_.get();
  bereit(saat, 2);
  std::size_t pos = pos_;
  for (;;) {
    if (ende_ - pos < 2) {
      pos_ = pos;
      nachfuellen();
      pos = pos_;
    }
    const std::int32_t winkelwert = folge[pos];
    const naeherung::Blick g = naeherung::blick(tafeln, winkelwert);
    // The interval s +- es of `verwerfungSchritt` with the bounds of this
    // look: es is at most sq g.emFehler + esAm.
    const double s = v.sq * g.tangens + v.am;
    const double es = v.sq * g.emFehler + v.esAm;
    const double unten = s - es;
    const double oben = s + es;
    if (oben < 0.0 || unten >= v.grenze) {
      ++pos;
      continue;
    }
    // ln u against ln t with the tolerance on the side of ln u: each bound
    // is rounded once more, by less than 2e-15 (|ln u| < 15.3), which the
    // tolerance, twice its errors, covers with the logarithm's share.
    const double toleranz = v.toleranzBasis + 2.0 * g.fehler;
    const naeherung::LnSchranken lnU = naeherung::lnZiehung(tafeln, folge[pos + 1]);
    const double verwerfenUeber = lnU.unten - toleranz;
    const double annehmenUnter = lnU.oben + toleranz;
    if (unten >= 0.0 && oben < v.grenze) {
      // 0 <= s < n + 1, and em is the truncated s when both ends agree.
      const auto em = static_cast<std::int64_t>(s);
      double lg1 = lngammaTafel[em + 1];
      double lg2 = lngammaTafel[n - em + 1];
      if ((lg1 == 0.0) | (lg2 == 0.0)) {
        lg1 = lngammaGanz(static_cast<double>(em + 1));
        lg2 = lngammaGanz(static_cast<double>(n - em + 1));
      }
      const double e = (v.basis + static_cast<double>(em) * v.d) - (lg1 + lg2);
      const double rechts = (v.lnFaktor + g.lnEinsPlusTan2) + e;
      if (static_cast<std::int64_t>(unten) == static_cast<std::int64_t>(oben)) {
        if (verwerfenUeber > rechts) {
          pos += 2;
          continue;
        }
        if (annehmenUnter < rechts) {
          pos_ = pos + 2;
          return static_cast<std::int32_t>(em);
        }
      }
    }
    pos_ = pos;
    const std::int32_t em = verwerfungSchritt(v, saat);
    if (em >= 0) return em;
    pos = pos_;
  }
}

std::int32_t EcolProcedures::verwerfungSchritt(Verwerfung& v, std::int32_t& saat) {
  const Binomialspeicher& c = binomialspeicher;
  const naeherung::Tafeln& tafeln = naeherung::tafeln();
  const auto exakt = [&] {
    if (v.sqExakt == 0.0) {
      v.amExakt = static_cast<double>(static_cast<long double>(v.n) * v.p);
      v.sqExakt = static_cast<double>(sqrtl(2.0L * v.amExakt * c.pc));
    }
  };

  // Whether an angle of tangent y (off by at most `fehler` from the exact
  // one) gives an em in 0..n, and which: the exact em (y from sinl / cosl,
  // the sum in extended precision, both rounded to double) differs from the
  // double s by at most sq `fehler`, the distances of am and sq from the
  // exact ones and the roundings on either side, together below
  // 7e-16 (|sq y| + am), which `es` bounds twice over. When the interval
  // s +- es holds no whole number, a bound of the range or a change of the
  // truncated value, em is known without the exact tangent.
  enum class Befund { ausserhalb, innerhalb, offen };
  const auto pruefen = [&](double y, double fehler, double& em) {
    const double s = v.sq * y + v.am;
    const double es = 2.0 * v.sq * fehler + 1.4e-15 * (std::fabs(v.sq * y) + v.am);
    const double unten = s - es;
    const double oben = s + es;
    if (oben < 0.0 || unten >= v.grenze) return Befund::ausserhalb;
    if (unten >= 0.0 && oben < v.grenze) {
      // Both ends lie in 0..n + 1 < 2^31.
      const auto ganz = static_cast<std::int64_t>(unten);
      if (ganz == static_cast<std::int64_t>(oben)) {
        em = static_cast<double>(ganz);
        return Befund::innerhalb;
      }
    }
    return Befund::offen;  // also when not finite
  };

  // The angle: first look, second look, exact. An em outside 0..n ends the
  // step after this one draw.
  const std::int32_t winkelwert = naechste(saat);
  const naeherung::GroberWinkel grob = naeherung::grob(tafeln, winkelwert);
  naeherung::Winkel w{};
  double y = grob.tangens;
  double em = 0.0;
  Befund befund = pruefen(y, grob.fehler, em);
  int stufe = 1;
  if (befund == Befund::offen) {
    w = naeherung::winkel(tafeln, winkelwert);
    y = naeherung::tangens(w);
    befund = pruefen(y, naeherung::kTanFehler * (1.0 + y * y), em);
    stufe = 2;
  }
  if (befund == Befund::ausserhalb) return -1;
  if (befund == Befund::offen) {
    ++rueckfaelle.winkel;
    exakt();
    y = tangensGenau(winkelwert);
    stufe = 3;
    const double roh = static_cast<double>(static_cast<long double>(v.sqExakt) * y + v.amExakt);
    if (roh < 0.0 || static_cast<long double>(roh) >= static_cast<long double>(c.en) + 1.0L) return -1;
    em = std::trunc(roh);
  }

  const std::int32_t annahmewert = naechste(saat);
  const double lg1 = lngammaGanz(em + 1.0);
  const double lg2 = lngammaGanz(c.en - em + 1.0);
  const double e = (v.basis + em * v.d) - (lg1 + lg2);
  const double u = static_cast<double>(annahmewert) * 2.5e-7;
  // 1 rejected, -1 accepted, 0 open; the logarithms against their tolerance.
  const auto entscheiden = [](double links, double rechts, double toleranz) {
    return links > rechts + toleranz ? 1 : (links < rechts - toleranz ? -1 : 0);
  };
  int entscheidung = 0;
  if (annahmewert == 0) {
    entscheidung = -1;  // u = 0 never exceeds t
  } else if (stufe != 3) {
    if (stufe == 1) {
      const double rechts = (v.lnFaktor + grob.lnEinsPlusTan2) + e;
      const double toleranz = v.toleranzBasis + 2.0 * grob.fehler;
      entscheidung = entscheiden(naeherung::log(tafeln, u), rechts, toleranz);
      if (entscheidung == 0) {
        w = naeherung::winkel(tafeln, winkelwert);
        y = naeherung::tangens(w);
      }
    }
    if (entscheidung == 0) {
      // u >= 2.5e-7 and |c| >= 2e-10 for an angle whose em lies in 0..2^31.
      const double uKosinus2 = u * (w.kosinus * w.kosinus);
      if (uKosinus2 >= naeherung::kLogUntergrenze) {
        entscheidung = entscheiden(naeherung::log(tafeln, uKosinus2), v.lnFaktor + e,
                                   v.toleranzBasis + 4.0 * naeherung::kEinsFehler + 4.2e-14 * std::fabs(y));
      }
    }
  }
  if (entscheidung == 0) {
    ++rueckfaelle.annahme;
    exakt();
    if (stufe != 3) y = tangensGenau(winkelwert);
    const long double yl = y;
    const long double emL = em;
    const long double enL = c.en;
    const double t = static_cast<double>(1.2L * v.sqExakt * (1.0L + yl * yl) *
                                         expl(static_cast<long double>(c.lngammaN) - lg1 - lg2 + emL * c.plog +
                                              (enL - emL) * c.pclog));
    entscheidung = gleichverteilt(annahmewert) > t ? 1 : -1;
  }
  return entscheidung < 0 ? static_cast<std::int32_t>(em) : -1;
}

}  // namespace talvenir
