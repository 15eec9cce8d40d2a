#pragma once

// Every value the calculator touches is an 80-bit extended real: a 64-bit significand with
// explicit integer bit and a 15-bit exponent, rounded to nearest even, with gradual underflow.
// The results shown to the user depend on its exact rounding. On x86 the x87 provides the
// format as `long double`; elsewhere, or when asked for, MPFR provides it with the same bits in
// every arithmetic step. The provider is chosen when the build is configured (LL_EXTENDED).
//
// The code above the steps is compiled once per provider, and the provider's name is part of
// every name whose meaning depends on it, so a program can hold both and compare them.

#include "calc/extended_encoding.h"

#include <cstdint>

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

constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
    return MpfrExtended::FromParts(significand, exponent);
}
inline Extended FromEncoding(ExtendedEncoding bits) {
    return MpfrExtended::FromEncoding(bits);
}
inline void EnterExtendedEnvironment() noexcept {
    EnterMpfrEnvironment();
}
#else
using Extended = X87Extended;

constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
    return X87FromParts(significand, exponent);
}
inline Extended FromEncoding(ExtendedEncoding bits) {
    return X87FromEncoding(bits);
}
inline void EnterExtendedEnvironment() noexcept {
    EnterX87Environment();
}
#endif

} // namespace LL_CALC_PROVIDER
} // namespace calc
