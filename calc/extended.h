#pragma once

// Every value the calculator touches is an 80-bit extended real: a 64-bit significand with
// explicit integer bit and a 15-bit exponent, rounded to nearest even, with gradual underflow.
// The results shown to the user depend on its exact rounding. On x86 the x87 provides the
// format as `long double`; elsewhere, or when asked for, MPFR provides it with the same bits in
// every arithmetic step. The provider is chosen when the build is configured (LL_EXTENDED).
//
// Both providers' headers give the same names: FromParts, FromEncoding, EncodingOf, IsInfinite,
// RoundedLog10, LibraryLeadingDigits and SetArithmeticEnvironment. The code above the steps is
// compiled once per provider, and the provider's namespace is part of every name whose meaning
// depends on it, so a program can hold both and compare them.

#if LL_EXTENDED_MPFR
#include "calc/mpfr_extended.h"
#define LL_CALC_PROVIDER mpfr_provider
#else
#include "calc/x87_extended.h"
#define LL_CALC_PROVIDER x87_provider
#endif

namespace calc {
inline namespace LL_CALC_PROVIDER {

#if LL_EXTENDED_MPFR
using Extended = MpfrExtended;
#else
using Extended = X87Extended;
#endif

} // namespace LL_CALC_PROVIDER
} // namespace calc
