#include "platform/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/fehler.h"

namespace talvenir {

namespace {

constexpr std::size_t kPuffergroesse = 1 << 16;

std::string ordnerVon(const std::string& pfad) {
  const auto pos = pfad.find_last_of('/');
  if (pos == std::string::npos) return ".";
  if (pos == 0) return "/";
  return pfad.substr(0, pos);
}

bool ordnerFehlt(const std::string& pfad) {
  struct stat st {};
  return ::stat(ordnerVon(pfad).c_str(), &st) != 0;
}

}  // namespace

TextDatei::TextDatei(int fd, Art art, std::string ziel, std::string temp)
    : fd_(fd), art_(art), ziel_(std::move(ziel)), temp_(std::move(temp)) {}

TextDatei::TextDatei(TextDatei&& andere) noexcept
    : fd_(andere.fd_), art_(andere.art_), ziel_(std::move(andere.ziel_)), temp_(std::move(andere.temp_)),
      puffer_(std::move(andere.puffer_)) {
  andere.fd_ = -1;
  andere.temp_.clear();
}

TextDatei::~TextDatei() {
  if (fd_ >= 0) {
    if (art_ == Art::anhaengen) {
      // An appended file keeps what was written before the failure.
      try {
        pufferSchreiben();
      } catch (...) {
      }
    }
    // A file to be rewritten in place has not been touched yet.
    ::close(fd_);
  }
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

TextDatei TextDatei::anhaengen(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    throw dateiFehler(e, e == ENOENT && ordnerFehlt(pfad));
  }
  return TextDatei(fd, Art::anhaengen, pfad, "");
}

TextDatei TextDatei::ersetzen(const std::string& pfad) {
  // Check that the target may be written before anything changes.
  const int ziel = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC);
  mode_t modus = 0;
  if (ziel >= 0) {
    struct stat st {};
    if (::fstat(ziel, &st) != 0) {
      const int e = errno;
      ::close(ziel);
      throw dateiFehler(e);
    }
    modus = st.st_mode & 0777;
  } else if (errno != ENOENT) {
    throw dateiFehler(errno);
  } else {
    // A new file gets what creating it would give: 0666 less the umask.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    modus = 0666 & ~maske;
  }
  std::string muster = pfad + ".XXXXXX";
  std::vector<char> name(muster.begin(), muster.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    // A folder that may not be written takes no temporary file; a file in it
    // that may be written is rewritten in place, once its content is whole.
    if (ziel >= 0 && (e == EACCES || e == EPERM)) return TextDatei(ziel, Art::anOrt, pfad, "");
    if (ziel >= 0) ::close(ziel);
    throw dateiFehler(e, e == ENOENT && ordnerFehlt(pfad));
  }
  if (ziel >= 0) ::close(ziel);
  TextDatei datei(fd, Art::ueberTemp, pfad, std::string(name.data()));
  // mkostemp creates 0600; the new content keeps the target's permissions.
  if (::fchmod(fd, modus) != 0) throw dateiFehler(errno);
  return datei;
}

void TextDatei::pufferSchreiben() {
  std::size_t geschrieben = 0;
  while (geschrieben < puffer_.size()) {
    const ssize_t n = ::write(fd_, puffer_.data() + geschrieben, puffer_.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      puffer_.erase(0, geschrieben);
      throw dateiFehler(e);
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  puffer_.clear();
}

void TextDatei::leeren() {
  if (art_ != Art::anOrt) pufferSchreiben();
}

void TextDatei::schreiben(const std::string& text) {
  puffer_ += text;
  if (puffer_.size() >= kPuffergroesse) leeren();
}

void TextDatei::zeilenende() { schreiben("\r\n"); }

void TextDatei::schliessen() {
  if (art_ == Art::anOrt) {
    // The whole content is at hand: empty the file only now.
    if (::ftruncate(fd_, 0) != 0) throw dateiFehler(errno);
  }
  pufferSchreiben();
  if (art_ == Art::ueberTemp && ::fsync(fd_) != 0) throw dateiFehler(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw dateiFehler(errno);
  if (!temp_.empty()) {
    if (::rename(temp_.c_str(), ziel_.c_str()) != 0) throw dateiFehler(errno);
    temp_.clear();
  }
}

}  // namespace talvenir
