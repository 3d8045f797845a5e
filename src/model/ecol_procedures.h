#pragma once
// The model's own random numbers: Knuth's subtractive generator with a table of
// 55 values (modulus 4,000,000), ln Gamma by the Lanczos series, and a binomial
// deviate built on both. Every binomial draw of the simulated year and of the
// weekly dispersal comes from `binomial`.
//
// A simulation draws billions of uniforms, so this unit does the same work as
// the plain routines (model/einfach.h) in less time, with results, draws and
// generator state identical to the last bit:
// - The generator runs ahead. Each draw replaces table entry i by entry i
//   minus entry i + 31 (mod 55), the value drawn 24 draws earlier: in the
//   sequence of draws x_n = x_{n-55} - x_{n-24} mod 4,000,000, so blocks of
//   up to 24 draws are independent and are computed together into a buffer.
//   The table and its indices are a view of the last 55 values before the
//   current position (`zustand`).
// - A draw compares with a probability p as its table value v compares with
//   the number of table values whose uniform lies below p: the uniform is a
//   monotone function of v. Direct trials count values below that threshold.
// - The small-mean and rejection branches decide their comparisons from
//   double approximations (model/naeherungen.h) with proven error bounds, and
//   compute the extended-precision value only when the bound does not keep
//   the comparison clear of its threshold.
// - ln Gamma of whole numbers and the logarithms of a probability are kept
//   once computed, with the very same formula and rounding.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace talvenir {

// Table values are whole numbers 0..3,999,999; a uniform is one times 2.5e-7.
inline constexpr std::int32_t kZufallsmodul = 4000000;

// The generator's state as the module holds it: the table [1..55] (index 0
// unused), the two indices and the number of uniforms drawn.
struct Zufallszustand {
  std::array<double, 56> zufallstabelle{};
  std::int32_t zufallsindex1 = 0;
  std::int32_t zufallsindex2 = 0;
  std::uint64_t ziehungen = 0;
  bool operator==(const Zufallszustand&) const = default;
};

// The cache of `binomial`: the last count of the rejection branch with
// ln Gamma(n + 1), the last probability with 1 - p and both logarithms.
struct Binomialspeicher {
  std::int32_t n = 0;
  double en = 0.0;
  double lngammaN = 0.0;
  double p = 0.0;
  double pc = 0.0;
  double plog = 0.0;
  double pclog = 0.0;
  bool operator==(const Binomialspeicher&) const = default;
};

// The binomial deviate in its plain form, one uniform per call of `zufall`;
// `lngamma` gives ln Gamma. The plain generator uses it for every call, the
// fast one for probabilities outside 0..1.
template <class Zufall, class Lngamma>
double binomialSchrittweise(double pp, std::int32_t n, Binomialspeicher& c, Zufall&& zufall, Lngamma&& lngamma);

class EcolProcedures {
 public:
  EcolProcedures();

  // The most draws `vorrat` shows at once.
  static constexpr std::size_t kVorratGroesse = 1u << 14;

  // The vector instructions with which the generator computes its blocks:
  // the widest the processor offers, or a narrower set that a test chooses.
  // The values are the same with either.
  enum class Befehlssatz { sse2, avx2 };
  static Befehlssatz verfuegbarerBefehlssatz();
  Befehlssatz befehlssatz() const { return befehlssatz_; }
  void befehlssatzBegrenzen(Befehlssatz hoechstens) {
    befehlssatz_ = hoechstens < verfuegbarerBefehlssatz() ? hoechstens : verfuegbarerBefehlssatz();
  }

  // The next uniform value in [0, 1): a table value times 2.5e-7. A negative
  // seed re-initialises the table first and is then set to 1.
  double zufallszahl(std::int32_t& saat);

  // ln Gamma(xx) for xx > 0.
  static double lngamma(double xx);

  // Number of successes in n trials with probability pp, as a whole number
  // held in a double.
  double binomial(double pp, std::int32_t n, std::int32_t& saat);

  // The same as an integer, for probabilities in 0..1 (others are rounded as
  // a caller rounds the double).
  std::int32_t binomialGanz(double pp, std::int32_t n, std::int32_t& saat);

  // A count n of at least 25 with ln Gamma(n + 1) (as the cache holds it)
  // and ln n (within 1e-18 of itself), for many draws on it.
  struct Anzahl {
    std::int32_t n = 0;
    double lngammaN = 0.0;
    double lnN = 0.0;
  };
  Anzahl anzahl(std::int32_t n);

  // binomialGanz(pp, a.n, saat) for pp in 0..1, with what the count carries
  // ready.
  std::int32_t binomialGross(double pp, const Anzahl& a, std::int32_t& saat);

  // Table, indices and draw count as the plain generator would hold them
  // after the same calls.
  Zufallszustand zustand() const;

  // Uniforms drawn since construction.
  std::uint64_t ziehungen() const { return basisZiehungen_ + (pos_ - kVorrat); }

  // The cache, kept exactly as the plain `binomial` keeps it.
  Binomialspeicher binomialspeicher;

  // How often a bound could not decide and the extended-precision values
  // were computed: benchmarks report them, tests check that their
  // near-threshold cases take these paths.
  struct Rueckfaelle {
    std::uint64_t kleinesMittel = 0;  // the product of uniforms against exp(-am)
    std::uint64_t winkel = 0;         // the truncated em of an angle, or its range
    std::uint64_t annahme = 0;        // the acceptance test of the rejection branch
  } rueckfaelle;

  // --- Building blocks for the dispersal's inner loops -------------------

  // The uniform of table value v, formed in extended precision and rounded
  // once to double.
  static double gleichverteilt(std::int32_t v) {
    return static_cast<double>(static_cast<long double>(v) * 2.5e-7L);
  }

  // The number of table values whose uniform lies below p: a draw is below p
  // exactly when its table value is below this threshold.
  static std::int32_t schwelle(double p);

  // Threshold code of a probability pp in 0..1 for direct trials: the
  // threshold of p = pp, or of p = 1 - pp written as its complement ~T when
  // pp is above 0.5 and the count is mirrored.
  static std::int32_t schwellencode(double pp);

  // The table values of the next `anzahl` (<= kVorratGroesse) draws, the next one
  // first, without drawing them; 24 more values may be read past them. A
  // negative seed re-initialises the table first, as the next draw would, so
  // a draw must follow. The pointer is valid until the next other call.
  const std::int32_t* vorrat(std::int32_t& saat, std::size_t anzahl) {
    bereit(saat, anzahl);
    return folge_.get() + pos_;
  }

  // Draws `anzahl` of the values that `vorrat` showed.
  void ziehen(std::size_t anzahl) { pos_ += anzahl; }

  // The result of n direct trials (1 <= n < 25) on the values at q with the
  // probability of a threshold code: what `binomial` returns for n below 25.
  static std::int32_t direkteVersuche(const std::int32_t* q, std::int32_t code, std::int32_t n) {
    return code >= 0 ? zaehleUnter(q, code, n) : n - zaehleUnter(q, ~code, n);
  }

  // Count of the first n (< 25) values at q below `schwelle`; q has 24
  // readable values.
  static std::int32_t zaehleUnter(const std::int32_t* q, std::int32_t schwelle, std::int32_t n) {
    std::int32_t c = 0;
    for (std::int32_t k = 0; k < 24; ++k) {
      c += static_cast<std::int32_t>(q[k] < schwelle) & static_cast<std::int32_t>(k < n);
    }
    return c;
  }

 private:
  static constexpr std::size_t kVorrat = 55;        // the table: values before the position
  // Values computed ahead at once: enough for the direct trials of a source
  // of 24 adults to 499 destinations (12,000), and small enough that the
  // buffer stays in the first-level cache while it is read.
  static constexpr std::size_t kBlock = kVorratGroesse;
  static constexpr std::size_t kUeberhang = 64;     // reads of whole vectors past the end
  static constexpr std::size_t kFenster = 64;       // draws the small-mean branch keeps at hand
  static constexpr std::size_t kLngammaTafel = 1u << 21;
  static constexpr int kLogTafelBits = 14;
  static constexpr std::size_t kLogTafel = std::size_t{1} << kLogTafelBits;
  static constexpr int kSchwellenTafelBits = 10;
  static constexpr std::size_t kSchwellenTafel = std::size_t{1} << kSchwellenTafelBits;

  // Makes sure `anzahl` (<= kBlock) draws are computed; a negative seed
  // re-initialises the table first.
  void bereit(std::int32_t& saat, std::size_t anzahl) {
    if (saat < 0) neuAnfangen(saat);
    if (ende_ - pos_ < anzahl) nachfuellen();
  }
  std::int32_t naechste(std::int32_t& saat) {
    bereit(saat, 1);
    return folge_[pos_++];
  }
  void neuAnfangen(std::int32_t& saat);
  void nachfuellen();

  std::int32_t direkt(double p, std::int32_t n, std::int32_t& saat);
  // The two branches for n >= 25, p <= 0.5, with n p in double.
  std::int32_t kleinesMittel(double p, double amNaeherung, std::int32_t n, std::int32_t& saat);
  // p <= 0.5 with n p >= 1; lnN is ln n, or NaN to take ln(1.2 sq) from its
  // logarithm.
  std::int32_t verwerfung(double p, std::int32_t n, double lngammaN, double lnN, double amNaeherung,
                          std::int32_t& saat);
  struct Verwerfung;
  // One angle of the rejection branch and, if its em lies in 0..n, its
  // acceptance test, decided with every look up to the exact values: em if
  // accepted, -1 otherwise.
  [[gnu::noinline]] std::int32_t verwerfungSchritt(Verwerfung& v, std::int32_t& saat);
  double schrittweise(double pp, std::int32_t n, std::int32_t& saat);
  static double tangensGenau(std::int32_t v);

  // ln Gamma of a whole number k >= 1 (or NaN), kept once computed.
  double lngammaGanz(double k);
  void logarithmen(double p, double& plog, double& pclog);
  std::int32_t schwelleGemerkt(double p);

  struct Freigabe {
    void operator()(void* z) const { std::free(z); }
  };
  struct LogEintrag {
    double p, plog, pclog;
  };
  struct SchwellenEintrag {
    double p;
    std::int32_t schwelle;
  };

  // folge_[0..kVorrat) are the 55 values that precede the buffer's first
  // draw, in the order of the table entries that the next draws replace;
  // draws are read at pos_, values are computed up to ende_.
  std::unique_ptr<std::int32_t[]> folge_;
  std::size_t pos_ = kVorrat;
  std::size_t ende_ = kVorrat;
  // The draw at position k subtracts the value at k - abstand_: 24 once the
  // table is initialised, 55 (the same entry) in the all-zero start state.
  std::size_t abstand_ = 55;
  // Indices and draw count at position kVorrat.
  std::int32_t basisIndex1_ = 0;
  std::int32_t basisIndex2_ = 0;
  std::uint64_t basisZiehungen_ = 0;

  Befehlssatz befehlssatz_ = verfuegbarerBefehlssatz();

  std::unique_ptr<double[], Freigabe> lngammaTafel_;  // [k] for whole k; 0.0 not yet computed
  std::unique_ptr<LogEintrag[]> logTafel_;
  std::unique_ptr<SchwellenEintrag[]> schwellenTafel_;
};

template <class Zufall, class Lngamma>
double binomialSchrittweise(double pp, std::int32_t n, Binomialspeicher& c, Zufall&& zufall, Lngamma&& lngamma) {
  const double p = (pp <= 0.5) ? pp : 1.0 - pp;
  const double am = static_cast<double>(static_cast<long double>(n) * p);
  double bnl;
  if (n < 25) {
    bnl = 0.0;
    for (std::int32_t j = 1; j <= n; ++j) {
      if (zufall() < p) bnl = bnl + 1.0;
    }
  } else if (am < 1.0) {
    const double g = static_cast<double>(expl(-static_cast<long double>(am)));
    double t = 1.0;
    std::int32_t j = 0;
    for (;; ++j) {
      t = static_cast<double>(static_cast<long double>(t) * zufall());
      if (t < g) break;
      if (j == n) break;
    }
    bnl = static_cast<double>(j);
  } else {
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
        const double angle = static_cast<double>(3.141592654L * zufall());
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
    } while (zufall() > t);
    bnl = em;
  }
  if (p != pp) bnl = static_cast<double>(n) - bnl;
  return bnl;
}

}  // namespace talvenir
