#include "platform/zahltext.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/fehler.h"

namespace talvenir {

namespace {

// A decimal number 0.d1d2d3... * 10^exponent (the point stands after
// `exponent` digits), without sign.
struct Dezimal {
  std::string ziffern;
  int exponent = 0;
};

// Reads a scientific or fixed text without sign ("1.25e+01", "0.0625") into
// digits and the position of the decimal point.
Dezimal lesen(const char* text) {
  Dezimal d;
  int punkt = -1;
  int expo = 0;
  const char* p = text;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p == '.') {
      punkt = static_cast<int>(d.ziffern.size());
    } else {
      d.ziffern.push_back(*p);
    }
  }
  if (*p == 'e') {
    ++p;
    const bool minus = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::from_chars(p, p + std::char_traits<char>::length(p), expo);
    if (minus) expo = -expo;
  }
  if (punkt < 0) punkt = static_cast<int>(d.ziffern.size());
  d.exponent = punkt + expo;
  // Leading zeros carry no digit.
  std::size_t erste = d.ziffern.find_first_not_of('0');
  if (erste == std::string::npos) {
    d.ziffern.clear();
    d.exponent = 0;
  } else {
    d.ziffern.erase(0, erste);
    d.exponent -= static_cast<int>(erste);
  }
  return d;
}

// Keeps the first `n` digits, the last kept digit raised by one (with carry)
// when the first dropped digit is 5 or more.
void halbAufwaerts(Dezimal& d, int n) {
  if (n >= static_cast<int>(d.ziffern.size())) return;
  if (n < 0) {
    d.ziffern.clear();
    d.exponent = 0;
    return;
  }
  const bool auf = d.ziffern[static_cast<std::size_t>(n)] >= '5';
  d.ziffern.resize(static_cast<std::size_t>(n));
  if (auf) {
    int i = n - 1;
    while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9') {
      d.ziffern[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.ziffern[static_cast<std::size_t>(i)];
    } else {
      d.ziffern.insert(d.ziffern.begin(), '1');
      ++d.exponent;
    }
  }
  std::size_t letzte = d.ziffern.find_last_not_of('0');
  if (letzte == std::string::npos) {
    d.ziffern.clear();
    d.exponent = 0;
  } else {
    d.ziffern.resize(letzte + 1);
  }
}

// Fixed notation with exactly `dezimalen` decimals.
std::string fest(const Dezimal& d, int dezimalen, const std::string& trennzeichen) {
  auto ziffer = [&](int i) -> char {
    return (i >= 0 && i < static_cast<int>(d.ziffern.size())) ? d.ziffern[static_cast<std::size_t>(i)] : '0';
  };
  std::string s;
  if (d.exponent <= 0) {
    s.push_back('0');
  } else {
    for (int i = 0; i < d.exponent; ++i) s.push_back(ziffer(i));
  }
  if (dezimalen > 0) {
    s += trennzeichen;
    for (int k = 0; k < dezimalen; ++k) s.push_back(ziffer(d.exponent + k));
  }
  return s;
}

// The exact binary value rounded to `stellen` digits after the point, ties to
// even. std::to_chars never reads the C library's locale, so the point is a
// "." whoever set LC_NUMERIC; printf would write the locale's separator.
Dezimal ohneGebietsschema(long double betrag, std::chars_format form, int stellen) {
  char puffer[128];
  const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer - 1, betrag, form, stellen);
  if (r.ec != std::errc()) throw std::logic_error("number text longer than its buffer");
  *r.ptr = '\0';
  return lesen(puffer);
}

// First stage of every conversion: the extended value to 18 significant digits.
Dezimal achtzehnStellen(long double betrag) {
  return ohneGebietsschema(betrag, std::chars_format::scientific, 17);
}

}  // namespace

std::string fensterZahl(long double wert, int dezimalen, const std::string& trennzeichen) {
  constexpr int praezision = 6;
  if (std::isnan(wert)) return "NAN";
  if (std::isinf(wert)) return wert > 0 ? "INF" : "-INF";
  const bool negativ = std::signbit(wert);
  Dezimal d = achtzehnStellen(std::fabs(wert));
  const int behalten = std::min(praezision, d.exponent + dezimalen);
  halbAufwaerts(d, behalten);
  std::string s;
  if (d.exponent > praezision) {
    // Too many digits before the point for fixed notation: scientific form.
    s.push_back(d.ziffern[0]);
    if (d.ziffern.size() > 1) s += trennzeichen + d.ziffern.substr(1);
    const int e = d.exponent - 1;
    std::string es = std::to_string(e);
    while (static_cast<int>(es.size()) < std::max(dezimalen, 2)) es.insert(es.begin(), '0');
    s += "E+" + es;
  } else {
    s = fest(d, dezimalen, trennzeichen);
  }
  if (negativ && !d.ziffern.empty()) s.insert(s.begin(), '-');
  return s;
}

std::string diagrammZahl(double wert, const std::string& trennzeichen) {
  char puffer[64];
  // A tick computed as -0 is written as 0, as at any other place of an axis.
  const std::to_chars_result r =
      std::to_chars(puffer, puffer + sizeof puffer, wert + 0.0, std::chars_format::general, 6);
  if (r.ec != std::errc()) throw std::logic_error("number text longer than its buffer");
  std::string s(puffer, r.ptr);
  const std::size_t punkt = s.find('.');
  if (punkt != std::string::npos) s.replace(punkt, 1, trennzeichen);
  return s;
}

std::string dateiZahl(long double wert, int breite, int dezimalen) {
  std::string s;
  if (std::isnan(wert)) {
    s = "Nan";
  } else if (std::isinf(wert)) {
    s = wert > 0 ? "+Inf" : "-Inf";
  } else {
    const long double betrag = std::fabs(wert);
    Dezimal d;
    if (betrag < 10.0L) {
      d = ohneGebietsschema(betrag, std::chars_format::fixed, 17);
    } else {
      d = achtzehnStellen(betrag);
    }
    halbAufwaerts(d, d.exponent + dezimalen);
    s = fest(d, dezimalen, ".");
    if (std::signbit(wert)) s.insert(s.begin(), '-');
  }
  if (static_cast<int>(s.size()) < breite) s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
  return s;
}

std::string dateiGanz(std::int64_t wert, int breite) {
  std::string s = std::to_string(wert);
  if (static_cast<int>(s.size()) < breite) s.insert(0, static_cast<std::size_t>(breite) - s.size(), ' ');
  return s;
}

std::string keineGanzzahlText(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

std::int32_t strToInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  if (i == text.size()) throw KonvertierungsFehler(keineGanzzahlText(text));
  std::int64_t wert = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw KonvertierungsFehler(keineGanzzahlText(text));
    wert = wert * 10 + (c - '0');
    if (wert > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
      throw KonvertierungsFehler(keineGanzzahlText(text));
    }
  }
  if (negativ) wert = -wert;
  if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max()) {
    throw KonvertierungsFehler(keineGanzzahlText(text));
  }
  return static_cast<std::int32_t>(wert);
}

}  // namespace talvenir
