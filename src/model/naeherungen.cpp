#include "model/naeherungen.h"

#include <cmath>

namespace talvenir::naeherung {

const std::array<double, 128> kZweiHoch = [] {
  std::array<double, 128> t{};
  for (std::size_t j = 0; j < t.size(); ++j) t[j] = static_cast<double>(exp2l(static_cast<long double>(j) / 128.0L));
  return t;
}();

namespace {
long double winkelOben(std::size_t oben) {
  return static_cast<long double>(oben * 2048) * (3.141592654L / 4000000.0L);
}
}  // namespace

const std::array<double, 1954> kSinusOben = [] {
  std::array<double, 1954> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<double>(sinl(winkelOben(i)));
  return t;
}();

const std::array<double, 1954> kKosinusOben = [] {
  std::array<double, 1954> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<double>(cosl(winkelOben(i)));
  return t;
}();

const std::array<double, 128> kLnStuetz = [] {
  std::array<double, 128> t{};
  for (std::size_t j = 0; j < t.size(); ++j) t[j] = static_cast<double>(log1pl(static_cast<long double>(j) / 128.0L));
  return t;
}();

const std::array<double, 128> kKehrwertStuetz = [] {
  std::array<double, 128> t{};
  for (std::size_t j = 0; j < t.size(); ++j) t[j] = static_cast<double>(1.0L / (1.0L + static_cast<long double>(j) / 128.0L));
  return t;
}();

}  // namespace talvenir::naeherung
