#include "model/naeherungen.h"

#include <cmath>

namespace talvenir::naeherung {

const Tafeln& tafeln() {
  static const Tafeln t = [] {
    Tafeln neu{};
    for (std::size_t j = 0; j < 128; ++j) {
      const long double stuetz = static_cast<long double>(j) / 128.0L;
      neu.zweiHoch[j] = static_cast<double>(exp2l(stuetz));
      neu.lnStuetz[j] = static_cast<double>(log1pl(stuetz));
      neu.kehrwertStuetz[j] = static_cast<double>(1.0L / (1.0L + stuetz));
    }
    for (std::size_t oben = 0; oben < neu.sinusOben.size(); ++oben) {
      const long double winkel = static_cast<long double>(oben * 2048) * (3.141592654L / 4000000.0L);
      neu.sinusOben[oben] = static_cast<double>(sinl(winkel));
      neu.kosinusOben[oben] = static_cast<double>(cosl(winkel));
    }
    return neu;
  }();
  return t;
}

}  // namespace talvenir::naeherung
