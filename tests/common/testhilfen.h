#pragma once
// Helpers shared by the tests: a scratch folder, whole-file reads, and running a
// check without the right to write (the tests often run as root, who may write
// read-only files).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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
