/*
 * Tests how konnekt.txt is written: how a single is rounded to four decimals, the exact fields for
 * the count, the areas and both matrices, and what happens when the write is refused or stops
 * partway. Small scenes with hand-set values fix every byte of the file. The full region checks
 * the file's size and every entry against zehntausendstel. The failure cases run in a forked
 * child, as an unprivileged user or under a file-size limit, so that the parent can then inspect
 * the folder. Each test has its own Arbeitsordner, which removes the folder and everything left in
 * it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "common/testhilfen.h"
#include "connectivity/bereichsfehler.h"
#include "connectivity/konnektdatei.h"
#include "connectivity/konnektdaten.h"
#include "connectivity/konnektivitaet.h"
#include "connectivity/testszene.h"
#include "platform/zahltext.h"

namespace talvenir {
namespace {

using test::Arbeitsordner;
using test::dateiLesen;
using test::dateiSchreiben;
using test::fehlerText;
using test::zeilen;

// The field of width 7 that shows k ten-thousandths, 0 <= k < 100000.
std::string vierStellen(std::int32_t k) {
  char text[16];
  // k / 10000 is a single digit for any k below 100000, so the space, that digit, the point and
  // four digits fill exactly 7 characters; k = 313 gives " 0.0313".
  std::snprintf(text, sizeof text, " %d.%04d", k / 10000, k % 10000);
  return text;
}

// ---- the four-decimal value of a Single

TEST(Zehntausendstel, RoundsTheExactSingleHalfAwayFromZero) {
  // Halves round away from zero: 0.03125 is 312.5 ten-thousandths and gives 313, and its negative
  // gives -313. The single nearest 0.00005 lies below the half and gives 0, while the next single
  // up gives 1. Tiny and subnormal values give 0, and 200000 still gives 2000000000.
  const struct {
    float wert;
    std::int32_t k;
  } faelle[] = {
      {0.0f, 0},         {1.0f, 10000},    {0.03125f, 313},  {-0.03125f, -313}, {0.96875f, 9688},
      {0.00005f, 0},     {std::nextafter(0.00005f, 1.0f), 1},  {0.6853f, 6853},   {2.0625f, 20625},
      {1e-30f, 0},       {std::numeric_limits<float>::denorm_min(), 0},            {200000.0f, 2000000000},
  };
  for (const auto& f : faelle) EXPECT_EQ(zehntausendstel(f.wert), f.k) << f.wert;
  for (const float falsch : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             200001.0f, -3e30f}) {
    // NaN, infinity, 200001 and -3e30 raise the range error instead of returning a number.
    EXPECT_EQ(fehlerText([&] { zehntausendstel(falsch); }), kBereichsfehler) << falsch;
  }
}

TEST(Zehntausendstel, AgreesWithTheFileFieldForSinglesNearEveryFourDecimalNumber) {
  // gleich holds when the text the file writer makes for a field of width 7 with 4 decimals equals
  // the integer route, so both routes must round each single alike.
  auto gleich = [](float wert) { return dateiZahl(wert, 7, 4) == vierStellen(zehntausendstel(wert)); };
  for (std::uint16_t k = 0; k <= 10000; ++k) {
    const float wert = zehntausendstelWert(k);
    // Each four-decimal value must come back as its own k, and the two routes must also agree on
    // the singles on either side of it.
    ASSERT_EQ(zehntausendstel(wert), k);
    ASSERT_TRUE(gleich(wert)) << k;
    ASSERT_TRUE(gleich(std::nextafter(wert, 0.0f))) << k;
    ASSERT_TRUE(gleich(std::nextafter(wert, 2.0f))) << k;
  }
  // Singles just below and above the halves between two four-decimal numbers.
  for (std::int32_t k = 0; k < 10000; ++k) {
    // (2k + 1) / 20000 is the midpoint between k and k + 1 ten-thousandths; the single nearest it
    // and its neighbours lie closest to a rounding boundary.
    const auto halb = static_cast<float>((2 * k + 1) / 20000.0);
    for (const float wert : {std::nextafter(halb, 0.0f), halb, std::nextafter(halb, 2.0f)}) {
      ASSERT_TRUE(gleich(wert)) << k;
    }
  }
  test::Folge folge(5);
  for (int n = 0; n < 100000; ++n) {
    // Each draw is taken as a single's bit pattern; the patterns below 0x3f800001 are exactly the
    // singles from +0 through 1.0.
    const auto wert = std::bit_cast<float>(folge.unter(0x3f800001u));
    ASSERT_TRUE(gleich(wert)) << wert;
  }
}

// ---- the layout of konnekt.txt

TEST(Konnektdatei, WritesCountAreasAndBothMatricesInFixedFields) {
  Arbeitsordner ordner;
  auto d = test::szene();
  test::wiesenSetzen(*d, {{1, 1}, {5, 5}, {9, 9}});
  // 31 cells and 753 cells at 0.04 ha each; 753 / 25 = 30.12 fills the 8-character field as "
  // 30.120".
  d->wiesen[2].flaeche = 31 / 25.0;
  d->wiesen[3].flaeche = 753 / 25.0;
  groesseSetzen(d->zielanteil, 4, 4);
  groesseSetzen(d->transmission, 4, 4);
  d->zielanteil[0][1] = 0.5f;  // row 0 and column 0 are not written
  d->zielanteil[1][0] = 0.5f;
  d->zielanteil[1][2] = 0.03125f;  // an exact half
  d->zielanteil[1][3] = 0.96875f;
  d->zielanteil[2][1] = 0.00005f;  // just below the half
  d->zielanteil[2][3] = 1.0f;
  d->zielanteil[3][1] = 0.4868f;
  d->zielanteil[3][2] = 0.5132f;
  d->transmission[1][2] = d->transmission[2][1] = 0.6853f;
  d->transmission[1][3] = d->transmission[3][1] = 0.27555f;  // the Single lies just above the half
  d->transmission[2][3] = d->transmission[3][2] = 0.9846f;
  konnektdateischreiben(*d, ordner / "konnekt.txt");
  // The expected text runs: the count 4, a blank line, the areas in fields of 8 with 3 decimals, a
  // blank line, three zielanteil rows in fields of 7 with 4 decimals, a blank line, then three
  // transmission rows, each line ending in CR LF.
  EXPECT_EQ(dateiLesen(ordner / "konnekt.txt"),
            "4\r\n"
            "\r\n"
            "   0.040   1.240  30.120\r\n"
            "\r\n"
            " 0.0000 0.0313 0.9688\r\n"
            " 0.0000 0.0000 1.0000\r\n"
            " 0.4868 0.5132 0.0000\r\n"
            "\r\n"
            " 0.0000 0.6853 0.2756\r\n"
            " 0.6853 0.0000 0.9846\r\n"
            " 0.2756 0.9846 0.0000\r\n");
}

TEST(Konnektdatei, WritesEveryPossibleMeadowAreaExactly) {
  // 1..753 cells of 0.04 ha; most of these areas are no exact Double.
  for (std::int32_t zellen = 1; zellen <= 753; ++zellen) {
    char feld[16];
    // The expected field is built from whole thousandths: 31 cells are 1240 thousandths and give "
    // 1.240". dateiZahl, in contrast, starts from the inexact Double 31 / 25.0.
    std::snprintf(feld, sizeof feld, "%4d.%03d", zellen * 40 / 1000, zellen * 40 % 1000);
    ASSERT_EQ(dateiZahl(zellen / 25.0, 8, 3), feld) << zellen;
  }
}

TEST(Konnektdatei, WithoutMeadowsHoldsTheCountAndFourEmptyLines) {
  Arbeitsordner ordner;
  auto d = test::szene();
  test::wiesenSetzen(*d, {});
  konnektivitaetberechnen(*d, ordner / "konnekt.txt");
  // With only meadow 0 the count is 1. Four empty lines follow: the blank after the count, the
  // empty area line, and the blank lines before each matrix, which have no rows.
  EXPECT_EQ(dateiLesen(ordner / "konnekt.txt"), "1\r\n\r\n\r\n\r\n\r\n");
}

TEST(Konnektdatei, RefusesMatricesSmallerThanTheMeadowCount) {
  Arbeitsordner ordner;
  auto d = test::szene();
  test::wiesenSetzen(*d, {{1, 1}, {5, 5}, {9, 9}});
  groesseSetzen(d->zielanteil, 4, 4);
  groesseSetzen(d->transmission, 4, 3);
  // The transmission has 3 columns for 4 meadow numbers; the refusal leaves no file at all, not
  // even a partial one.
  EXPECT_EQ(fehlerText([&] { konnektdateischreiben(*d, ordner / "konnekt.txt"); }), kBereichsfehler);
  EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(Konnektdatei, OfTheFullRegionHasItsFixedSizeAndShowsEveryEntry) {
  Arbeitsordner ordner;
  auto d = test::region();
  // The old file is longer than the result, so a size check catches any leftover tail.
  dateiSchreiben(ordner / "konnekt.txt", std::string(2000000, 'x'));  // replaced whole, not appended to
  konnektivitaetberechnen(*d, ordner / "konnekt.txt");
  const std::string text = dateiLesen(ordner / "konnekt.txt");
  // 3 characters for "348", 347 x 8 area characters and 694 rows of 347 x 7, plus CR LF on each of
  // the 699 lines: 3 + 2776 + 1685726 + 1398 = 1689903.
  EXPECT_EQ(text.size(), 1689903u);
  const std::vector<std::string> z = zeilen(text);
  ASSERT_EQ(z.size(), 699u);
  EXPECT_EQ(z[0], "348");
  EXPECT_EQ(z[1], "");
  EXPECT_EQ(z[3], "");
  EXPECT_EQ(z[351], "");
  ASSERT_EQ(z[2].size(), 347u * 8);
  for (std::size_t j = 1; j <= 347; ++j) {
    // pixelzahl x 40 is the area in thousandths of a hectare.
    const std::int32_t tausendstel = d->wiesen[j].pixelzahl * 40;
    char feld[16];
    std::snprintf(feld, sizeof feld, "%4d.%03d", tausendstel / 1000, tausendstel % 1000);
    ASSERT_EQ(z[2].substr((j - 1) * 8, 8), feld) << j;
  }
  for (std::size_t i = 1; i <= 347; ++i) {
    const std::string& zeileZ = z[3 + i];
    const std::string& zeileT = z[351 + i];
    ASSERT_EQ(zeileZ.size(), 347u * 7) << i;
    ASSERT_EQ(zeileT.size(), 347u * 7) << i;
    for (std::size_t j = 1; j <= 347; ++j) {
      ASSERT_EQ(zeileZ.substr((j - 1) * 7, 7), vierStellen(zehntausendstel(d->zielanteil[i][j]))) << i << " " << j;
      ASSERT_EQ(zeileT.substr((j - 1) * 7, 7), vierStellen(zehntausendstel(d->transmission[i][j]))) << i << " " << j;
    }
    EXPECT_EQ(zeileZ.substr((i - 1) * 7, 7), " 0.0000");
    EXPECT_EQ(zeileT.substr((i - 1) * 7, 7), " 0.0000");
  }
  // A second computation writes the same bytes.
  konnektivitaetberechnen(*d, ordner / "konnekt.txt");
  EXPECT_EQ(dateiLesen(ordner / "konnekt.txt"), text);
}

// ---- failures while writing

TEST(Konnektdatei, AFileThatMayNotBeWrittenStaysAsItWas) {
  // Two ways a write is denied: a locked folder in which the file does not exist yet, and a
  // read-only file in a folder anyone may write to. In the second case, replacing the file by
  // renaming could succeed, yet the file must stay unchanged.
  for (const bool ordnerGesperrt : {false, true}) {
    Arbeitsordner ordner;
    auto d = test::region(6, 3);
    const std::string pfad = ordner / "konnekt.txt";
    if (ordnerGesperrt) {
      ::chmod(ordner.pfad().c_str(), 0555);
    } else {
      ::chmod(ordner.pfad().c_str(), 0777);
      dateiSchreiben(pfad, "alt\r\n");
      ::chmod(pfad.c_str(), 0444);
    }
    const int ergebnis = test::ohneSchreibrecht([&] {
      if (fehlerText([&] { konnektivitaetberechnen(*d, pfad); }) != "File access denied") return 1;
      // The matrices are complete and in use before the file is written.
      return d->zielanteil.size() == 7 && d->zielanteil[1][2] > 0.0f ? 0 : 2;
    });
    EXPECT_EQ(ergebnis, 0) << ordnerGesperrt;
    if (ordnerGesperrt) {
      EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
    } else {
      // The old content is intact, and no second entry, such as a temporary file, is in the
      // folder.
      EXPECT_EQ(dateiLesen(pfad), "alt\r\n");
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
    }
  }
}

TEST(Konnektdatei, AWritableFileInAFolderThatMayNotBeWrittenIsRewrittenInPlace) {
  Arbeitsordner ordner;
  auto d = test::szene();
  test::wiesenSetzen(*d, {{1, 1}, {5, 5}});
  d->wiesen[1].flaeche = 1 / 25.0;
  d->wiesen[2].flaeche = 31 / 25.0;
  groesseSetzen(d->zielanteil, 3, 3);
  groesseSetzen(d->transmission, 3, 3);
  d->zielanteil[1][2] = d->zielanteil[2][1] = 1.0f;
  d->transmission[1][2] = d->transmission[2][1] = 0.6853f;
  const std::string pfad = ordner / "konnekt.txt";
  // The old 1002 bytes are more than the new content, so an in-place rewrite must also cut the
  // file short.
  dateiSchreiben(pfad, std::string(1000, 'x') + "\r\n");  // longer than the new content
  ::chmod(pfad.c_str(), 0646);
  ::chmod(ordner.pfad().c_str(), 0555);
  // Mode 0646 lets the unprivileged child write the file but not the 0555 folder, so no file can
  // be created beside it.
  const int ergebnis =
      test::ohneSchreibrecht([&] { return fehlerText([&] { konnektdateischreiben(*d, pfad); }).empty() ? 0 : 1; });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(dateiLesen(pfad),
            "3\r\n"
            "\r\n"
            "   0.040   1.240\r\n"
            "\r\n"
            " 0.0000 1.0000\r\n"
            " 1.0000 0.0000\r\n"
            "\r\n"
            " 0.0000 0.6853\r\n"
            " 0.6853 0.0000\r\n");
  struct stat st {};
  ::stat(pfad.c_str(), &st);
  // The rewrite keeps the file's own mode bits.
  EXPECT_EQ(st.st_mode & 07777, 0646u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
}

TEST(Konnektdatei, AMissingFolderIsAnInvalidFilename) {
  Arbeitsordner ordner;
  auto d = test::region(6, 3);
  // A path into a folder that does not exist gives "Invalid filename" and creates nothing.
  EXPECT_EQ(fehlerText([&] { konnektivitaetberechnen(*d, ordner / "fehlt/konnekt.txt"); }), "Invalid filename");
  EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(Konnektdatei, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  // A file-size limit stops the writing after about 100 KB of some 300 KB.
  Arbeitsordner ordner;
  auto d = test::region(150, 4);
  const std::string pfad = ordner / "konnekt.txt";
  dateiSchreiben(pfad, "alt\r\n");
  const pid_t kind = ::fork();
  if (kind == 0) {
    // SIGXFSZ is ignored, so going past the limit makes the write fail with an error instead of
    // ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{100000, 100000};
    if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) ::_exit(9);
    // Exit codes tell the parent which step failed: 9 if the limit could not be set, 1 for a
    // different error text, 2 if the matrices were not computed.
    if (fehlerText([&] { konnektivitaetberechnen(*d, pfad); }) != "I/O error 27") ::_exit(1);
    ::_exit(d->zielanteil.size() == 151 && d->zielanteil[1][2] > 0.0f ? 0 : 2);
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The old content survives whole despite the partial write.
  EXPECT_EQ(dateiLesen(pfad), "alt\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);  // no temporary file left
}

}  // namespace
}  // namespace talvenir
