#pragma once
// Number conventions of the original runtime: rounding and truncation to whole
// numbers, number texts for the window and for text files, and the strict
// conversion of a text to a 32-bit integer.
#include <cmath>
#include <cstdint>
#include <string>

namespace talvenir {

// Nearest whole number, an exact half going to the even neighbour, taken from
// the extended value (the default rounding mode of the FPU).
inline std::int64_t runden(long double v) { return std::llrintl(v); }

// Whole part, cut toward zero.
inline std::int64_t abschneiden(long double v) { return static_cast<std::int64_t>(v); }

// Window number: fixed notation with `dezimalen` decimals at a precision of six
// significant digits. The value is rounded (halves away from zero) to its
// decimals or to six significant digits, whichever keeps fewer digits, and
// written with exactly `dezimalen` decimals; `trennzeichen` is the locale's
// decimal separator. A value with more than six digits before the point is
// written in scientific form ("1.23457E+06").
std::string fensterZahl(long double wert, int dezimalen, const std::string& trennzeichen = ".");

// Chart axis number: as printf's "%.6g" writes it in the C locale (six
// significant digits, no trailing zeros, "1e+06" for large values), with
// `trennzeichen` for the point. ASCII digits and no digit grouping, as every
// other number of the window.
std::string diagrammZahl(double wert, const std::string& trennzeichen = ".");

// Text-file number: right-aligned in at least `breite` characters, "." as the
// decimal point, rounded to `dezimalen` decimals with halves away from zero on
// the exact value (after a first rounding to 17 decimal places, ties to even).
// With `dezimalen` 0 no decimal point is written.
std::string dateiZahl(long double wert, int breite, int dezimalen);

// Text-file whole number, right-aligned in at least `breite` characters.
std::string dateiGanz(std::int64_t wert, int breite);

// Strict text-to-integer conversion: optional leading blanks, an optional sign
// and decimal digits, within the 32-bit range. Anything else raises
// KonvertierungsFehler with "'<text>' is not a valid integer value".
std::int32_t strToInt(const std::string& text);

// The message of a failed conversion.
std::string keineGanzzahlText(const std::string& text);

}  // namespace talvenir
