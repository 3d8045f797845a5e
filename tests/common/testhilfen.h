#pragma once
// Helpers shared by the tests: a scratch folder, whole-file reads, the lines of
// a text file, the text of a platform error, and running a check without the
// right to write (the tests often run as root, who may write read-only files).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fehler.h"

namespace talvenir::test {

// A fresh folder under the temporary directory, removed with the object.
class Arbeitsordner {
 public:
  Arbeitsordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "talvenir-XXXXXX").string();
    pfad_ = ::mkdtemp(muster.data());
    ::chmod(pfad_.c_str(), 0755);
  }
  ~Arbeitsordner() {
    std::error_code fehler;
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, fehler);
    std::filesystem::remove_all(pfad_, fehler);
  }
  std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }
  const std::string& pfad() const { return pfad_; }

 private:
  std::string pfad_;
};

inline std::string dateiLesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

inline void dateiSchreiben(const std::string& pfad, const std::string& inhalt) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus << inhalt;
}

// The lines of a text whose lines each end in CR LF; text after the last
// CR LF comes back as a last line marked "<no CR LF>", so that a comparison
// of lines notices it.
inline std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> ergebnis;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find("\r\n", anfang);
    if (ende == std::string::npos) {
      ergebnis.push_back(text.substr(anfang) + "<no CR LF>");
      break;
    }
    ergebnis.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
  return ergebnis;
}

// The text of the platform error that `schritt` raises, or "" when it raises none.
template <class Schritt>
std::string fehlerText(Schritt&& schritt) {
  try {
    schritt();
  } catch (const PlattformFehler& e) {
    return e.what();
  }
  return "";
}

// Runs `pruefung` in a child process that may not override file permissions
// (as the unprivileged user "nobody" when the tests run as root) and returns
// the child's exit code; `pruefung` returns 0 for success.
inline int ohneSchreibrecht(const std::function<int()>& pruefung) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    if (::geteuid() == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(97);
    }
    ::_exit(pruefung());
  }
  int status = 0;
  ::waitpid(kind, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

}  // namespace talvenir::test
