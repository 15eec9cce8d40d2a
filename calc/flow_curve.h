#pragma once

#include "calc/extended.h"
#include "calc/number_format.h"

#include <string>
#include <string_view>

namespace calc {
inline namespace LL_CALC_PROVIDER {

// The three values of the flow line through two cup-test trials (moisture in percent against
// log10 of the blow count). Each takes the texts of the fields it needs, reads them in argument
// order (so a failure names the first bad text and the texts after it are not looked at), and
// returns the text for its result field.
// Each first sets the arithmetic environment, whatever other code has done to it since.

// Slope (flow index): (omega2 - omega1) / log10(n2 / n1).
std::u16string FlowIndex(std::u16string_view omega2, std::u16string_view omega1,
                         std::u16string_view n2, std::u16string_view n1,
                         const NumberFormat& format = {});

// Intercept at log10 N = 0: omega2 - slope * log10(n2).
std::u16string Intercept(std::u16string_view omega2, std::u16string_view slope,
                         std::u16string_view n2, const NumberFormat& format = {});

// Liquid limit, the moisture at 25 blows: intercept + slope * log10(25).
std::u16string LiquidLimit(std::u16string_view slope, std::u16string_view intercept,
                           const NumberFormat& format = {});

} // namespace LL_CALC_PROVIDER
} // namespace calc
