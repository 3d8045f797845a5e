#pragma once
// An index or a map cell outside its range. The runtime raised this error when
// range checking caught such an access; here the connectivity routines raise
// it instead of reading outside the meadow records, the matrices or the map.
#include "platform/fehler.h"

namespace talvenir {

inline constexpr const char* kBereichsfehler = "Range check error";

class BereichsFehler : public PlattformFehler {
 public:
  BereichsFehler() : PlattformFehler(kBereichsfehler) {}
};

}  // namespace talvenir
