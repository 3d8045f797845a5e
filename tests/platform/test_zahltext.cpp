#include <gtest/gtest.h>

#include <cmath>

#include "platform/fehler.h"
#include "platform/zahltext.h"

namespace talvenir {
namespace {

TEST(Runden, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double wert;
    std::int64_t erwartet;
  } faelle[] = {{0.5L, 0},   {1.5L, 2},     {2.5L, 2},       {-0.5L, 0},         {-1.5L, -2},
                {484.5L, 484}, {7.5L, 8},   {49.5L, 50},     {78.5L, 78},        {2.4999999L, 2},
                {2.5000001L, 3}, {-2.7L, -3}, {1.0L, 1}};
  for (const auto& f : faelle) EXPECT_EQ(runden(f.wert), f.erwartet) << static_cast<double>(f.wert);
}

TEST(Abschneiden, CutsTowardZero) {
  EXPECT_EQ(abschneiden(2.9L), 2);
  EXPECT_EQ(abschneiden(-2.9L), -2);
  EXPECT_EQ(abschneiden(500.0L * (1.0 / 3.0)), 166);
  EXPECT_EQ(abschneiden(300.0L * (1.0 / 3.0)), 99);  // just below 100
  EXPECT_EQ(abschneiden(300.0L * (2.0 / 3.0)), 199);  // just below 200
}

TEST(FensterZahl, SixSignificantDigitsHalvesAwayFromZero) {
  const struct {
    long double wert;
    int dezimalen;
    const char* erwartet;
  } faelle[] = {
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
  for (const auto& f : faelle) {
    EXPECT_EQ(fensterZahl(f.wert, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
}

TEST(FensterZahl, UsesTheLocaleSeparator) {
  EXPECT_EQ(fensterZahl(1.16, 3, ","), "1,160");
  EXPECT_EQ(fensterZahl(12345.678, 2, ","), "12345,70");
}

TEST(DateiZahl, RightAlignedAndRoundedOnTheExactValue) {
  const struct {
    long double wert;
    int breite;
    int dezimalen;
    const char* erwartet;
  } faelle[] = {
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
  for (const auto& f : faelle) {
    EXPECT_EQ(dateiZahl(f.wert, f.breite, f.dezimalen), f.erwartet) << static_cast<double>(f.wert);
  }
}

TEST(DateiZahl, EveryFourDecimalSingleWritesItsOwnNumber) {
  for (int k = 0; k <= 10000; ++k) {
    const float wert = static_cast<float>(k / 10000.0);
    char erwartet[16];
    std::snprintf(erwartet, sizeof erwartet, "%d.%04d", k / 10000, k % 10000);
    ASSERT_EQ(dateiZahl(wert, 7, 4), std::string(" ") + erwartet) << k;
  }
}

TEST(DateiGanz, RightAligned) {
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
  const char* faelle[] = {"",   " ",   "abc",  "12.5", "2147483648", "-2147483649", "12 ", "1e3", "0x10",
                          "$10", "-",  "+",    "1,0",  "\xc3\xbc",   "99999999999999999999999999"};
  for (const char* text : faelle) {
    try {
      strToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const KonvertierungsFehler& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(FehlerBoxText, AppendsAPointAfterLettersOnly) {
  EXPECT_EQ(fehlerBoxText("'abc' is not a valid integer value"), "'abc' is not a valid integer value.");
  EXPECT_EQ(fehlerBoxText("File not found"), "File not found.");
  EXPECT_EQ(fehlerBoxText("Disk full."), "Disk full.");
  EXPECT_EQ(fehlerBoxText("I/O error 28"), "I/O error 28.");
  EXPECT_EQ(fehlerBoxText("done!"), "done!");
}

}  // namespace
}  // namespace talvenir
