/*
 * Tests TextDatei in its two modes. Appending writes to the end of an existing file and never
 * creates one. Replacing puts the new content in place only at schliessen(), and leaves the old
 * file whole when the object is dropped unclosed. Where no temporary file can be made beside the
 * target, the content is held until the close and written over the file in place. Failures surface
 * as EinAusgabeFehler, whose text fehlerText returns. The cases that need missing write rights run
 * inside test::ohneSchreibrecht, and their lambdas return 0 when every check inside passed.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "common/testhilfen.h"
#include "platform/fehler.h"
#include "platform/textdatei.h"

namespace talvenir {
namespace {

using test::Arbeitsordner;
using test::dateiLesen;
using test::dateiSchreiben;
using test::fehlerText;

// The result of stat is not checked; only the permission bits, masked with 07777, are returned.
mode_t modusVon(const std::string& pfad) {
  struct stat st {};
  ::stat(pfad.c_str(), &st);
  return st.st_mode & 07777;
}

// Sets the process's umask for one test and puts the old one back.
class Umask {
 public:
  // umask returns the previous mask, which the destructor restores.
  explicit Umask(mode_t maske) : alt_(::umask(maske)) {}
  ~Umask() { ::umask(alt_); }

 private:
  mode_t alt_;
};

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
  // Three ways to fail: no such file, no such folder, and a path that is a folder.
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner / "fehlt.txt"); }), "File not found");
  EXPECT_FALSE(std::filesystem::exists(ordner / "fehlt.txt"));
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner / "kein/ordner.txt"); }), "Invalid filename");
  EXPECT_EQ(fehlerText([&] { TextDatei::anhaengen(ordner.pfad()); }), "File access denied");
}

TEST(TextDatei, AFailedWriteIsReported) {
  std::string text;
  try {
    // Writing to /dev/full fails for lack of space, which must be reported as "Disk full".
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

TEST(TextDatei, TheReplacedFileKeepsItsPermissionBits) {
  // A new file gets what creating it would: 0666 less the umask.
  const struct {
    bool vorhanden;
    mode_t modus;  // of the existing file
    mode_t maske;
    mode_t erwartet;
  } faelle[] = {
      {true, 0640, 077, 0640},
      {true, 0604, 077, 0604},
      {true, 0666, 022, 0666},
      {false, 0, 027, 0640},
      {false, 0, 0, 0666},
  };
  for (const auto& fall : faelle) {
    Arbeitsordner ordner;
    const std::string pfad = ordner / "k.txt";
    if (fall.vorhanden) {
      dateiSchreiben(pfad, "alt");
      ::chmod(pfad.c_str(), fall.modus);
    }
    {
      Umask umask(fall.maske);
      TextDatei d = TextDatei::ersetzen(pfad);
      d.schreiben("neu");
      d.schliessen();
    }
    EXPECT_EQ(dateiLesen(pfad), "neu");
    EXPECT_EQ(modusVon(pfad), fall.erwartet) << std::oct << fall.modus << " " << fall.maske;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
  }
}

TEST(TextDatei, AWritableFileInAFolderThatMayNotBeWrittenIsRewrittenInPlace) {
  // No temporary file can be made beside it, so the whole content is held
  // until the close and then written over the old one; an abandoned
  // replacement leaves it untouched, and only a failing write leaves it short.
  const std::string alt = std::string(250000, 'a') + "\r\n";  // longer than the new content
  const std::string neu(200000, 'x');
  // Three endings: a proper close, an abandoned object, and a write cut short by the file-size
  // limit.
  enum class Ende { schliessen, aufgeben, schreibfehler };
  const struct {
    Ende ende;
    std::string fehler;
    std::string inhalt;
  } faelle[] = {
      {Ende::schliessen, "", neu},
      {Ende::aufgeben, "", alt},
      {Ende::schreibfehler, "I/O error 27", std::string(100000, 'x')},
  };
  for (const auto& fall : faelle) {
    Arbeitsordner ordner;
    const std::string pfad = ordner / "k.txt";
    dateiSchreiben(pfad, alt);
    ::chmod(pfad.c_str(), 0606);
    ::chmod(ordner.pfad().c_str(), 0555);
    const int ergebnis = test::ohneSchreibrecht([&] {
      if (fall.ende == Ende::schreibfehler) {
        // SIGXFSZ is ignored so that passing the limit makes the write fail instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // A limit of 100000 bytes stops the write of 200000 x's after 100000, which is the content
        // expected for this case.
        const rlimit grenze{100000, 100000};
        // Returns 9, a code distinct from the 0 and 1 the checks return, when the limit cannot be
        // set.
        if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 9;
      }
      const std::string text = fehlerText([&] {
        TextDatei d = TextDatei::ersetzen(pfad);
        d.schreiben(neu);
        // After the flush the old content must still be there, which shows that nothing reaches
        // the file before the close.
        d.leeren();
        if (dateiLesen(pfad) != alt) throw EinAusgabeFehler(0, "touched before the close");
        if (fall.ende != Ende::aufgeben) d.schliessen();
      });
      return text == fall.fehler ? 0 : 1;
    });
    EXPECT_EQ(ergebnis, 0) << static_cast<int>(fall.ende);
    const std::string inhalt = dateiLesen(pfad);
    EXPECT_TRUE(inhalt == fall.inhalt) << static_cast<int>(fall.ende) << ": " << inhalt.size() << " bytes, "
                                       << inhalt.substr(0, 24);
    // Rewriting in place keeps the file's own bits, 0606.
    EXPECT_EQ(modusVon(pfad), 0606u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1);
  }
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
