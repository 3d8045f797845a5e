#pragma once
// The compiled-in connectivity values: whole ten-thousandths k (value k / 10000),
// row-major over i = 1..347 and j = 1..347, diagonal included; entry
// (i - 1) * 347 + (j - 1) belongs to [i][j].
#include <cstdint>

namespace talvenir {

extern const std::uint16_t* const kZielanteilWerte;
extern const std::uint16_t* const kTransmissionWerte;

}  // namespace talvenir
