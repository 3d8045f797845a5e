#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/testhilfen.h"
#include "platform/fehler.h"
#include "platform/textdatei.h"

namespace talvenir {
namespace {

using test::Arbeitsordner;
using test::dateiLesen;
using test::dateiSchreiben;
using test::fehlerText;

TEST(TextDatei, AppendsToAnExistingFile) {
  Arbeitsordner ordner;
  dateiSchreiben(ordner / "k.txt", "alt\r\n");
  {
    TextDatei d = TextDatei::anhaengen(ordner / "k.txt");
    d.schreiben("neu");
    d.zeilenende();
    d.schliessen();
  }
  EXPECT_EQ(dateiLesen(ordner / "k.txt"), "alt\r\nneu\r\n");
}

TEST(TextDatei, AppendNeverCreatesTheFile) {
  Arbeitsordner ordner;
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner / "fehlt.txt"); }), "File not found");
  EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt.txt"));
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner / "kein/ordner.txt"); }), "Invalid filename");
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner.pfad()); }), "File access denied");
}

TEST(TextDatei, AFailedWriteIsReported) {
  std::string text;
  try {
    TextDatei d = TextDatei::anhaengen("/dev/full");
    d.schreiben(std::string(100000, 'x'));
    d.schliessen();
  } catch (const EinAusgabeFehler& e) {
    text = e.what();
  }
  EXPECT_EQ(text, "Disk full");
}

TEST(TextDatei, ReplacesTheWholeContent) {
  Arbeitsordner ordner;
  dateiSchreiben(ordner / "k.txt", "eine lange alte Zeile\r\n");
  TextDatei d = TextDatei::ersetzen(ordner / "k.txt");
  d.schreiben("neu");
  d.schliessen();
  EXPECT_EQ(dateiLesen(ordner / "k.txt"), "neu");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
}

TEST(TextDatei, AnAbandonedReplacementLeavesTheOldFileWhole) {
  Arbeitsordner ordner;
  dateiSchreiben(ordner / "k.txt", "alt");
  {
    TextDatei d = TextDatei::ersetzen(ordner / "k.txt");
    d.schreiben(std::string(200000, 'x'));  // spills into the temporary file
  }  // not closed: as after an error half way
  EXPECT_EQ(dateiLesen(ordner / "k.txt"), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
}

TEST(TextDatei, ReplacingCreatesAMissingFile) {
  Arbeitsordner ordner;
  TextDatei d = TextDatei::ersetzen(ordner / "neu.txt");
  d.schreiben("x");
  d.schliessen();
  EXPECT_EQ(dateiLesen(ordner / "neu.txt"), "x");
  EXPECT_EQ(fehlerText([&] { TextDatei::ersetzen(ordner / "kein/ordner.txt"); }), "Invalid filename");
}

TEST(TextDatei, AReadOnlyFileIsDeniedAndStaysAsItWas) {
  Arbeitsordner ordner;
  const std::string pfad = ordner / "k.txt";
  dateiSchreiben(pfad, "alt");
  ::chmod(pfad.c_str(), 0444);
  const int ergebnis = test::ohneSchreibrecht([&] {
    if (fehlerText([&] { TextDatei::ersetzen(pfad); }) != "File access denied") return 1;
    if (fehlerText([&] { TextDatei::anhaengen(pfad); }) != "File access denied") return 2;
    return 0;
  });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(dateiLesen(pfad), "alt");
}

TEST(TextDatei, AFolderThatMayNotBeWrittenIsDenied) {
  Arbeitsordner ordner;
  ::chmod(ordner.pfad().c_str(), 0555);
  const int ergebnis = test::ohneSchreibrecht([&] {
    return fehlerText([&] { TextDatei::ersetzen(ordner / "neu.txt"); }) == "File access denied" ? 0 : 1;
  });
  EXPECT_EQ(ergebnis, 0);
  EXPECT_FALSE(std::filesystem::exists(ordner / "neu.txt"));
}

}  // namespace
}  // namespace talvenir
