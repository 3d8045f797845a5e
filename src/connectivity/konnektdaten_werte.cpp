#include "connectivity/konnektdaten_werte.h"

// Placeholder until the region's data set is generated into this file.
namespace talvenir {

const std::uint16_t kZielanteilWerte[347 * 347] = {};
const std::uint16_t kTransmissionWerte[347 * 347] = {};

}  // namespace talvenir
