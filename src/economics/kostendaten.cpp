#include "economics/kostendaten.h"

namespace talvenir {

void kostenfuellen(Kostentabelle&) {
  // The values are not entered yet.
}

}  // namespace talvenir
