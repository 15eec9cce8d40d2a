#pragma once

#include "calc/extended.h"
#include "calc/number_format.h"

#include <string>

namespace calc {
inline namespace LL_CALC_PROVIDER {

// Writes x with at most 15 significant digits, fixed notation for decimal exponents from -3 to
// 15 and scientific notation otherwise. Zero of either sign and denormals are written "0".
// Never fails.
std::u16string WriteNumber(Extended x, const NumberFormat& format = {});

} // namespace LL_CALC_PROVIDER
} // namespace calc
