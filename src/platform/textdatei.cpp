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

TextDatei::TextDatei(int fd, std::string ziel, std::string temp)
    : fd_(fd), ziel_(std::move(ziel)), temp_(std::move(temp)) {}

TextDatei::TextDatei(TextDatei&& andere) noexcept
    : fd_(andere.fd_), ziel_(std::move(andere.ziel_)), temp_(std::move(andere.temp_)),
      puffer_(std::move(andere.puffer_)) {
  andere.fd_ = -1;
  andere.temp_.clear();
}

TextDatei::~TextDatei() {
  if (fd_ >= 0) {
    if (temp_.empty()) {
      // An appended file keeps what was written before the failure.
      try {
        leeren();
      } catch (...) {
      }
    }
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
  return TextDatei(fd, pfad, "");
}

TextDatei TextDatei::ersetzen(const std::string& pfad) {
  // Check that the target may be written before anything changes.
  const int probe = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC);
  if (probe >= 0) {
    ::close(probe);
  } else if (errno != ENOENT) {
    throw dateiFehler(errno);
  }
  std::string muster = pfad + ".XXXXXX";
  std::vector<char> name(muster.begin(), muster.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    throw dateiFehler(e, e == ENOENT && ordnerFehlt(pfad));
  }
  // mkostemp creates 0600; give the file the usual permissions.
  const mode_t maske = ::umask(0);
  ::umask(maske);
  ::fchmod(fd, 0666 & ~maske);
  return TextDatei(fd, pfad, std::string(name.data()));
}

void TextDatei::leeren() {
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

void TextDatei::schreiben(const std::string& text) {
  puffer_ += text;
  if (puffer_.size() >= kPuffergroesse) leeren();
}

void TextDatei::zeilenende() { schreiben("\r\n"); }

void TextDatei::schliessen() {
  leeren();
  if (!temp_.empty() && ::fsync(fd_) != 0) throw dateiFehler(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw dateiFehler(errno);
  if (!temp_.empty()) {
    if (::rename(temp_.c_str(), ziel_.c_str()) != 0) throw dateiFehler(errno);
    temp_.clear();
  }
}

}  // namespace talvenir
