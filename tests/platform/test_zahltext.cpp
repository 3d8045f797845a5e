/*
 * Checks the number-to-text and text-to-number helpers: rounding of halves to even, cutting toward
 * zero, window text with six significant digits and a chosen decimal separator, right-aligned file
 * text rounded on the exact binary value, chart tick text, padded integers, strict integer parsing
 * that throws KonvertierungsFehler, and the text of error boxes. kFensterFaelle and kDateiFaelle
 * are run twice, once plainly and once under a fixture that switches the C library to a German
 * locale. Equal results in both runs show that none of these texts follow the C locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/fehler.h"
#include "common/gebietsschema.h"
#include "platform/zahltext.h"

namespace talvenir {
namespace {

// Only an exact half goes to the even neighbour: 2.4999999 falls to 2 and 2.5000001 rises to 3,
// while 2.5 and 484.5 go down and 7.5 and 49.5 go up.
TEST(Runden, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double wert;
    std::int64_t erwartet;
  } faelle[] = {{0.5L, 0},   {1.5L, 2},     {2.5L, 2},       {-0.5L, 0},         {-1.5L, -2},
                {484.5L, 484}, {7.5L, 8},   {49.5L, 50},     {78.5L, 78},        {2.4999999L, 2},
                {2.5000001L, 3}, {-2.7L, -3}, {1.0L, 1}};
  for (const auto& f : faelle) EXPECT_EQ(runden(f.wert), f.erwartet) << static_cast<double>(f.wert);
}

// No correction for binary error is made. A product that lies a hair below a whole number, as in
// the last two cases, drops to the whole number below.
TEST(Abschneiden, CutsTowardZero) {
  EXPECT_EQ(abschneiden(2.9L), 2);
  EXPECT_EQ(abschneiden(-2.9L), -2);
  EXPECT_EQ(abschneiden(500.0L * (1.0 / 3.0)), 166);
  EXPECT_EQ(abschneiden(300.0L * (1.0 / 3.0)), 99);  // just below 100
  EXPECT_EQ(abschneiden(300.0L * (2.0 / 3.0)), 199);  // just below 200
}

// One window-text case: the value, the decimals wanted and the text expected.
struct FensterFall {
  long double wert;
  int dezimalen;
  const char* erwartet;
};

// The expected texts show the rules. A value is cut to six significant digits and then padded with
// zeros to the decimals, so 12345.678 becomes "12345.70" and 100000.25 becomes "100000.00". Seven
// or more integer digits switch to the "E+06" form. Halves go away from zero, as in 0.125 to
// "0.13". -0.001 gives "0.00" without a sign.
const FensterFall kFensterFaelle[] = {
    {1.16, 3, "1.160"},
    {12345.678, 2, "12345.70"},
    {static_cast<double>(170.162L * 1.16L), 2, "197.39"},
    {0.0, 2, "0.00"},
    {0.04, 3, "0.040"},
    {30.12, 3, "30.120"},
    {10000.5, 2, "10000.50"},
    {100000.25, 2, "100000.00"},
    {999999.4, 2, "999999.00"},
    {0.125, 2, "0.13"},
    {-0.125, 2, "-0.13"},
    {2.675, 2, "2.67"},  // the double lies below the half
    {1.005, 2, "1.00"},
    // 1.0749999999999999555...: below the half at 18 significant digits, on it at 17.
    {1.075, 2, "1.07"},
    {-0.001, 2, "0.00"},
    {1.0 / 3.0, 2, "0.33"},
    {2.0 / 3.0, 2, "0.67"},
    {3.0, 2, "3.00"},
    {203.36, 2, "203.36"},
    {99999.995, 2, "100000.00"},
    {1234567.0, 2, "1.23457E+06"},
    {7.0, 0, "7"},
};

// On failure the value is printed as a double, since long double may not stream usefully.
TEST(FensterZahl, SixSignificantDigitsHalvesAwayFromZero) {
  for (const auto& f : kFensterFaelle) {
    EXPECT_EQ(fensterZahl(f.wert, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
}

// The third argument replaces the point and changes nothing else.
TEST(FensterZahl, UsesTheLocaleSeparator) {
  EXPECT_EQ(fensterZahl(1.16, 3, ","), "1,160");
  EXPECT_EQ(fensterZahl(12345.678, 2, ","), "12345,70");
}

// One file-text case: the value, the field width, the decimals and the text expected.
struct DateiFall {
  long double wert;
  int breite;
  int dezimalen;
  const char* erwartet;
};

// The number is right-aligned in the width. A number wider than the field is written whole, not
// cut. Halves go away from zero, so 0.5 gives "1" and -2.5 gives "-3". -0.0 keeps its minus sign
// here.
const DateiFall kDateiFaelle[] = {
    {2.0625, 8, 3, "   2.063"},
    {0.03125f, 7, 4, " 0.0313"},  // printf would write 0.0312
    {0.00005f, 7, 4, " 0.0000"},  // the single lies just below the half
    {1.0f, 7, 4, " 1.0000"},
    {0.0f, 7, 4, " 0.0000"},
    {0.6853f, 7, 4, " 0.6853"},
    {1.24, 8, 3, "   1.240"},
    {30.12, 8, 3, "  30.120"},
    {203.36, 8, 0, "     203"},
    {0.5, 8, 0, "       1"},
    {2.5, 8, 0, "       3"},
    {-2.5, 8, 0, "      -3"},
    {-0.0, 7, 4, "-0.0000"},
    {123456789.5, 5, 0, "123456790"},  // written whole when longer
    {12.0625, 3, 3, "12.063"},
    // 0.0624999999999999930...: below the half at 17 decimal places, on it at 16.
    {std::nextafter(0.0625, 0.0), 8, 3, "   0.062"},
};

TEST(DateiZahl, RightAlignedAndRoundedOnTheExactValue) {
  for (const auto& f : kDateiFaelle) {
    EXPECT_EQ(dateiZahl(f.wert, f.breite, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
}

// For k = 0..10000, k/10000 is stored as a float and must come back as its own four decimals. For
// example k = 5 gives " 0.0005", six characters padded to seven. ASSERT stops at the first
// mismatch instead of flooding the log.
TEST(DateiZahl, EveryFourDecimalSingleWritesItsOwnNumber) {
  for (int k = 0; k <= 10000; ++k) {
    const float wert = static_cast<float>(k / 10000.0);
    char erwartet[16];
    std::snprintf(erwartet, sizeof erwartet, "%d.%04d", k / 10000, k % 10000);
    ASSERT_EQ(dateiZahl(wert, 7, 4), std::string(" ") + erwartet) << k;
  }
}

// Trailing zeros are dropped and there is no digit grouping. Unlike fensterZahl, an exact half
// goes to the even digit, and the separator may be any string, even several bytes long.
TEST(DiagrammZahl, SixSignificantDigitsWithoutTrailingZerosAndTheLocaleSeparator) {
  const struct {
    double wert;
    const char* trennzeichen;
    const char* erwartet;
  } faelle[] = {
      {0.0, ".", "0"},
      {-0.0, ".", "0"},  // a tick computed as -0
      {5.0, ",", "5"},
      {100.0, ".", "100"},
      {1000.0, ",", "1000"},  // no grouping
      {0.2, ".", "0.2"},
      {0.2, ",", "0,2"},
      {0.2, "\u066B", "0\u066B2"},  // the Arabic decimal separator, with ASCII digits
      {3 * 0.2, ".", "0.6"},          // 0.6000000000000000888 is written as the tick it stands for
      {0.30000000000000004, ",", "0,3"},
      {123456.4, ".", "123456"},
      {123456.5, ".", "123456"},  // an exact half goes to the even digit, as in printf
      {123457.5, ".", "123458"},
      {123456.50000000001, ".", "123457"},
      {-2.5, ",", "-2,5"},
      {1234567.0, ",", "1,23457e+06"},
      {0.0001, ".", "0.0001"},
      {0.00001, ".", "1e-05"},
  };
  for (const auto& f : faelle) EXPECT_EQ(diagrammZahl(f.wert, f.trennzeichen), f.erwartet) << f.wert;
}

// A German desktop sets the C library's locale from the environment when the
// window starts: printf then writes "," for the point. No number text may
// follow it, neither in the window nor in a file.
class UnterDeutschemGebietsschema : public ::testing::Test {
 protected:
  // Fails early, naming what is missing, when the German locale cannot be installed on this
  // machine.
  void SetUp() override {
    ASSERT_TRUE(schema_.gesetzt()) << schema_.fehlt();
    // The locale really reaches printf, or this fixture would show nothing.
    char probe[16];
    // Probes printf directly, because a locale that is set but not seen by printf would let every
    // test below pass for the wrong reason.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5");
  }

 private:
  test::CGebietsschema schema_{test::kDeutsch};
};

// The same table must give the same texts with the C library writing "," for the point.
TEST_F(UnterDeutschemGebietsschema, WindowNumbersAreTheSame) {
  for (const auto& f : kFensterFaelle) {
    EXPECT_EQ(fensterZahl(f.wert, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
  // With the window's separator: the scientific form, a half rounded up.
  EXPECT_EQ(fensterZahl(1234567.0, 2, ","), "1,23457E+06");
  EXPECT_EQ(fensterZahl(0.125, 2, ","), "0,13");
  EXPECT_EQ(fensterZahl(247.5, 2, ","), "247,50");
  // Non-finite values are written in upper case, with the sign of a negative infinity kept.
  EXPECT_EQ(fensterZahl(std::numeric_limits<double>::quiet_NaN(), 2, ","), "NAN");
  EXPECT_EQ(fensterZahl(-std::numeric_limits<double>::infinity(), 2, ","), "-INF");
  EXPECT_EQ(diagrammZahl(0.2, ","), "0,2");
  // Without a separator argument, diagrammZahl writes a point.
  EXPECT_EQ(diagrammZahl(0.2), "0.2");
}

TEST_F(UnterDeutschemGebietsschema, FileNumbersKeepThePoint) {
  for (const auto& f : kDateiFaelle) {
    EXPECT_EQ(dateiZahl(f.wert, f.breite, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
  // File text writes NaN as "Nan" and infinity as "+Inf", padded to the width like a number.
  EXPECT_EQ(dateiZahl(std::numeric_limits<double>::quiet_NaN(), 5, 2), "  Nan");
  EXPECT_EQ(dateiZahl(std::numeric_limits<double>::infinity(), 5, 2), " +Inf");
}

TEST(DateiGanz, RightAligned) {
  // Width 0, or a width smaller than the number, gives the digits whole.
  EXPECT_EQ(dateiGanz(348, 0), "348");
  EXPECT_EQ(dateiGanz(-1, 3), " -1");
  EXPECT_EQ(dateiGanz(12, 3), " 12");
  EXPECT_EQ(dateiGanz(400000, 8), "  400000");
  EXPECT_EQ(dateiGanz(123456789, 5), "123456789");
}

TEST(StrToInt, AcceptsWholeNumbersInTheIntegerRange) {
  const struct {
    const char* text;
    std::int32_t wert;
  } faelle[] = {{"0", 0},   {"10", 10},     {"-5", -5},           {"+7", 7},
                {" 12", 12}, {"007", 7},    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
  for (const auto& f : faelle) EXPECT_EQ(strToInt(f.text), f.wert) << f.text;
}

TEST(StrToInt, RejectsEverythingElseWithThePlatformText) {
  // Trailing blanks, fractions, exponents, hex, a lone sign and any overflow are all refused,
  // although a leading blank and leading zeros pass.
  const char* faelle[] = {"",   " ",   "abc",  "12.5", "2147483648", "-2147483649", "12 ", "1e3", "0x10",
                          "$10", "-",  "+",    "1,0",  "\xc3\xbc",   "99999999999999999999999999"};
  for (const char* text : faelle) {
    try {
      strToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const KonvertierungsFehler& e) {
      // The message quotes the rejected text exactly as given.
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(FehlerBoxText, AppendsAPointAfterLettersOnly) {
  EXPECT_EQ(fehlerBoxText("'abc' is not a valid integer value"), "'abc' is not a valid integer value.");
  EXPECT_EQ(fehlerBoxText("File not found"), "File not found.");
  EXPECT_EQ(fehlerBoxText("Disk full."), "Disk full.");
  // A trailing digit also gets a point, while text ending in "." or "!" is left as it is.
  EXPECT_EQ(fehlerBoxText("I/O error 28"), "I/O error 28.");
  EXPECT_EQ(fehlerBoxText("done!"), "done!");
}

}  // namespace
}  // namespace talvenir
