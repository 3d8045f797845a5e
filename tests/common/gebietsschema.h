#pragma once
// The C library's locale for the span of a test. Qt's own locale data does not
// reach printf and friends: only a locale generated for glibc (localedef) shows
// what a German desktop does to them, so a test that needs one fails, saying
// how to make it, rather than passing on a machine that lacks it.
#include <clocale>
#include <string>

namespace talvenir::test {

inline constexpr const char* kDeutsch = "de_DE.UTF-8";

class CGebietsschema {
 public:
  // Sets every category to `name`; the locale before comes back with the object.
  explicit CGebietsschema(const char* name) : name_(name) {
    const char* vorher = std::setlocale(LC_ALL, nullptr);
    vorher_ = vorher != nullptr ? vorher : "C";
    gesetzt_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~CGebietsschema() { std::setlocale(LC_ALL, vorher_.c_str()); }
  CGebietsschema(const CGebietsschema&) = delete;
  CGebietsschema& operator=(const CGebietsschema&) = delete;

  bool gesetzt() const { return gesetzt_; }

  // Why the locale could not be set, and how to make it on Debian.
  std::string fehlt() const {
    const std::string n = name_;
    const std::string sprache = n.substr(0, n.find('.'));
    return "the C library has no locale " + n + ": generate it (as root) with `localedef -i " + sprache +
           " -f UTF-8 " + n + "` (Debian package locales), or add it to /etc/locale.gen and run locale-gen";
  }

 private:
  const char* name_;
  std::string vorher_;
  bool gesetzt_ = false;
};

}  // namespace talvenir::test
