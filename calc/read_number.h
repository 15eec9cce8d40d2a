#pragma once

#include "calc/extended.h"
#include "calc/number_format.h"

#include <string_view>

namespace calc {
inline namespace LL_CALC_PROVIDER {

// Reads a field text as an extended real: blanks, an optional sign, digits with at most one
// decimal separator, an optional exponent, blanks. The digits are accumulated and scaled in
// rounded extended steps (deliberately not correctly rounded). Raises EConvertError for any
// other text and for a number outside the extended range.
Extended ReadNumber(std::u16string_view text, const NumberFormat& format = {});

} // namespace LL_CALC_PROVIDER
} // namespace calc
