// The connectivity computation's output over the compiled-in region, each entry
// rounded to four decimals as "konnekt.txt" writes it (tools/konnektgen).
#include "connectivity/konnektdaten_werte.h"

#include <cstddef>
#include <iterator>

namespace talvenir {
namespace {

constexpr std::size_t kN = 347;

constexpr std::uint16_t kZielanteil[] = {
#include "konnekt_zielanteil.inc"
};
static_assert(std::size(kZielanteil) == kN * kN, "zielanteil holds every pair");

// Transmission is symmetric, so the data hold the entries above the diagonal.
constexpr std::uint16_t kTransmissionDreieck[] = {
#include "konnekt_transmission.inc"
};
static_assert(std::size(kTransmissionDreieck) == kN * (kN - 1) / 2, "transmission holds every unordered pair");

struct Matrix {
  std::uint16_t werte[kN * kN];
};

constexpr Matrix symmetrischAusDreieck() {
  Matrix m{};
  std::size_t stelle = 0;
  for (std::size_t i = 0; i < kN; ++i) {
    for (std::size_t j = i + 1; j < kN; ++j) {
      m.werte[i * kN + j] = kTransmissionDreieck[stelle];
      m.werte[j * kN + i] = kTransmissionDreieck[stelle];
      ++stelle;
    }
  }
  return m;
}

constexpr Matrix kTransmission = symmetrischAusDreieck();

}  // namespace

const std::uint16_t* const kZielanteilWerte = kZielanteil;
const std::uint16_t* const kTransmissionWerte = kTransmission.werte;

}  // namespace talvenir
