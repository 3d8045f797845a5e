#include "model/dispersal_procedures.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace talvenir {

namespace {

// A source of 24 adults draws for up to 499 destinations at once.
static_assert(24 * kMaxWiesen + 24 <= EcolProcedures::kVorratGroesse);

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// The emigration probability of a rate and a matrix entry, as a Double.
double auswanderungsanteil(double rate, float ziel) {
  return static_cast<double>(static_cast<long double>(rate) * static_cast<long double>(ziel));
}

}  // namespace

void ausbreitungVorbereiten(const Deklarationen& d, Ausbreitungstafeln& t) {
  const auto n = ix(d.anzahlwiesen);
  t.anzahlwiesen = d.anzahlwiesen;
  t.auswanderung[0].assign(n * n, 0);
  t.auswanderung[1].assign(n * n, 0);
  t.ueberleben.assign(n * n, 0);
  t.zeilenbreite = (n + 7) / 8 * 8 + 8;
  t.ziele.assign(n * t.zeilenbreite, 0.0f);
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = 1; j < n; ++j) t.ziele[i * t.zeilenbreite + j] = d.zielanteil[i][j];
  }
  // The matrices hold values of four decimals, so few distinct
  // probabilities: their codes are kept by probability (-1 matches none).
  std::vector<std::pair<double, std::int32_t>> codes(8192, {-1.0, 0});
  const auto code = [&codes](double p) {
    std::uint64_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    auto& eintrag = codes[(bits * 0x9E3779B97F4A7C15ull) >> 51];
    if (eintrag.first != p) eintrag = {p, EcolProcedures::schwellencode(p)};
    return eintrag.second;
  };
  for (std::size_t i = 1; i < n; ++i) {
    for (std::size_t j = 1; j < n; ++j) {
      if (i == j) continue;
      const std::size_t k = i * n + j;
      t.auswanderung[0][k] = code(auswanderungsanteil(kRateOhneBlueten, d.zielanteil[i][j]));
      t.auswanderung[1][k] = code(auswanderungsanteil(kRateMitBlueten, d.zielanteil[i][j]));
      t.ueberleben[k] = code(static_cast<double>(d.transmission[i][j]));
    }
  }
}

namespace {

// Whether any of the first n (1..24) values at q lies below `schwelle`; q
// has 24 readable values.
bool irgendeinerUnter(const std::int32_t* q, std::int32_t schwelle, std::int32_t n) {
  const __m128i grenze = _mm_set1_epi32(schwelle);
  __m128i treffer = _mm_setzero_si128();
  std::int32_t k = 0;
  for (; k + 4 <= n; k += 4) {
    treffer = _mm_or_si128(treffer, _mm_cmplt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k)), grenze));
  }
  int bits = _mm_movemask_ps(_mm_castsi128_ps(treffer));
  if (k < n) {
    const __m128i rest = _mm_cmplt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q + k)), grenze);
    bits |= _mm_movemask_ps(_mm_castsi128_ps(rest)) & ((1 << (n - k)) - 1);
  }
  return bits != 0;
}

// The adults a source has sent so far, and the cap at its adults.
struct Quelle {
  std::int32_t falter;
  std::int32_t gesendet = 0;

  // `weg` drawn for a destination: what it gets after the cap.
  std::int32_t begrenzen(std::int32_t weg) {
    gesendet += weg;
    if (gesendet > falter) {
      weg = falter - (gesendet - weg);
      gesendet = falter;
    }
    return weg;
  }
  bool alleGesendet() const { return gesendet == falter; }
};

}  // namespace

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer, const Ausbreitungstafeln& t) {
  if (t.anzahlwiesen != d.anzahlwiesen) throw std::logic_error("ausbreitung: tables of another landscape");
  const std::int32_t letzte = d.anzahlwiesen - 1;
  const auto breite = ix(d.anzahlwiesen);
  for (std::int32_t k = 1; k <= letzte; ++k) {
    abwanderer[ix(k)] = 0;
    zuwanderer[ix(k)] = 0;
  }
  // With a single meadow nothing moves and nothing is drawn.
  if (letzte < 2) return;
  std::int32_t& saat = m.saat;
  for (std::int32_t i = 1; i <= letzte; ++i) {
    const auto iu = ix(i);
    const std::int32_t falter = m.falter[iu];
    if (falter <= 0) continue;
    const bool ohneBlueten = m.qualitaet[iu] < kQualitaetsgrenze;
    const double rate = ohneBlueten ? kRateOhneBlueten : kRateMitBlueten;
    const std::int32_t* wegCodes = t.auswanderung[ohneBlueten ? 0 : 1].data() + iu * breite;
    const std::int32_t* ankunftCodes = t.ueberleben.data() + iu * breite;
    const float* ueberleben = d.transmission[iu].data();
    // Each destination is drawn on the source's full number of adults, so
    // the draws may add up to more than it has; the cap then leaves the later
    // destinations with the rest. A destination drawn no emigrant costs no
    // survival draw.
    Quelle quelle{falter};

    if (falter < 25) {
      // Direct trials for every destination, mostly without a success. Each
      // destination takes `falter` draws, the survival draws all together at
      // most `falter` more.
      const std::int32_t* w = g.vorrat(saat, ix(falter) * ix(letzte) + 24);
      std::size_t genutzt = 0;
      for (std::int32_t j = 1; j <= letzte; ++j) {
        if (j == i) continue;
        const auto ju = ix(j);
        const std::int32_t code = wegCodes[ju];
        const std::int32_t* q = w + genutzt;
        genutzt += ix(falter);
        if (code >= 0 && !irgendeinerUnter(q, code, falter)) continue;
        std::int32_t weg = EcolProcedures::direkteVersuche(q, code, falter);
        if (weg == 0) continue;
        weg = quelle.begrenzen(weg);
        zuwanderer[ju] += EcolProcedures::direkteVersuche(w + genutzt, ankunftCodes[ju], weg);
        genutzt += ix(weg);
        if (quelle.alleGesendet()) break;
      }
      g.ziehen(genutzt);
      abwanderer[iu] = quelle.gesendet;
      continue;
    }

    // A large source: most destinations get no emigrant from the single draw
    // of the small-mean branch, which this test sees without computing g.
    // With A = z falter rate (z the matrix entry), the exact am = falter p
    // is A within 5e-16 of itself. The float sum s = z c + v k (c = falter
    // rate, k = 2.5e-7, both rounded to float) is A + v / 4,000,000 within
    // 2.5e-7 of itself; s < G = float(0.999999) = 1 - 1.013e-6 therefore
    // gives A + v / 4,000,000 < 1 - 8e-7. Then am < 1 (the small-mean
    // branch), p = am / falter < 0.04 (not mirrored), and the exact uniform,
    // within 4e-16 of v / 4,000,000, lies below 1 - am - 7e-7 < (1 - am)
    // (1 - 2^-52) <= exp(-am) rounded to double = g: no success, one draw.
    // A negative z passes as well, as the small-mean branch then has g > 1; a
    // NaN fails.
    const EcolProcedures::Anzahl anzahl = g.anzahl(falter);
    const __m128 faktorZiel = _mm_set1_ps(static_cast<float>(falter * rate));
    const __m128 faktorWert = _mm_set1_ps(2.5e-7f);
    const __m128 schnellGrenze = _mm_set1_ps(0.999999f);
    const auto vierBestehen = [&](const float* z, const std::int32_t* v) {
      const __m128 summe =
          _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(z), faktorZiel),
                     _mm_mul_ps(_mm_cvtepi32_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v))), faktorWert));
      return static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(summe, schnellGrenze)));
    };
    const float* zeile = t.ziele.data() + iu * t.zeilenbreite;
    // The destinations before i, then those after it.
    for (const auto& [erste, letzteZiel] : {std::pair{1, i - 1}, std::pair{i + 1, letzte}}) {
      std::int32_t j = erste;
      while (j <= letzteZiel) {
        // The run of destinations that pass the quick test, one draw each,
        // eight at a time; a row has zeros and the draws 8 values past its
        // end, and the run stops at the segment's end whatever lies there.
        const std::int32_t rest = letzteZiel - j + 1;
        const std::int32_t* w = g.vorrat(saat, ix(rest) + 8);
        const float* z = zeile + j;
        std::int32_t lauf = 0;
        for (;;) {
          const unsigned bestanden = vierBestehen(z + lauf, w + lauf) | (vierBestehen(z + lauf + 4, w + lauf + 4) << 4);
          if (bestanden != 0xFF) {
            lauf += __builtin_ctz(~bestanden);
            break;
          }
          lauf += 8;
          if (lauf >= rest) break;
        }
        if (lauf >= rest) {
          g.ziehen(ix(rest));
          break;
        }
        g.ziehen(ix(lauf));
        j += lauf;

        // Destination j fails the quick test: the full draw.
        const auto ju = ix(j);
        ++j;
        std::int32_t weg = g.binomialGross(auswanderungsanteil(rate, zeile[ju]), anzahl, saat);
        if (weg == 0) continue;
        weg = quelle.begrenzen(weg);
        if (weg < 25) {
          const std::int32_t* q = g.vorrat(saat, ix(weg));
          zuwanderer[ju] += EcolProcedures::direkteVersuche(q, ankunftCodes[ju], weg);
          g.ziehen(ix(weg));
        } else {
          zuwanderer[ju] += g.binomialGanz(static_cast<double>(ueberleben[ju]), weg, saat);
        }
        if (quelle.alleGesendet()) break;
      }
      if (quelle.alleGesendet()) break;
    }
    abwanderer[iu] = quelle.gesendet;
  }
}

void ausbreitung(const Deklarationen& d, EcolModelZustand& m, EcolProcedures& g, Wiesenzahlen& abwanderer,
                 Wiesenzahlen& zuwanderer) {
  Ausbreitungstafeln t;
  ausbreitungVorbereiten(d, t);
  ausbreitung(d, m, g, abwanderer, zuwanderer, t);
}

}  // namespace talvenir
