/*
 * Derives the start-up seed from the system clock: the milliseconds since the current UTC day
 * began, always below 86,400,000.
 */
#include "platform/zufall.h"

#include <chrono>

namespace talvenir {

std::uint32_t PlattformZufall::uhrSaat() {
  using namespace std::chrono;
  const auto jetzt = system_clock::now();
  const auto mitternacht = floor<days>(jetzt);
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(jetzt - mitternacht).count());
}

}  // namespace talvenir
