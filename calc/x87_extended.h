#pragma once

// The extended type as the x87 provides it: `long double` of GCC and Clang on x86. The names
// here are the ones calc/mpfr_extended.h gives the other provider; each provider's names live in
// an inline namespace of its own, so a program can link both and compare them.

#include "calc/extended_encoding.h"
#include "calc/leading_digits.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

// The one statement of what this provider needs. The build compiles this header to decide
// whether the target has the x87 (CMakeLists.txt), and every source that uses it checks again.
#if !(defined(__x86_64__) || defined(__i386__)) || !(defined(__GNUC__) || defined(__clang__))
#error                                                                                             \
    "The x87 provider of the extended type needs GCC or Clang on x86; configure with LL_EXTENDED=mpfr."
#endif
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double is not the 80-bit x87 extended format on this target; configure with "
              "LL_EXTENDED=mpfr");

namespace calc {
inline namespace x87_provider {

using X87Extended = long double;

// significand * 2^exponent, exact for every value the generated tables hold. Powers of two are
// built by squaring, so a constant needs a dozen steps at compile time, not thousands.
constexpr X87Extended FromParts(std::uint64_t significand, int exponent) {
    X87Extended scale = 1;
    X87Extended factor = exponent < 0 ? 0.5L : 2.0L;
    for (unsigned n = static_cast<unsigned>(exponent < 0 ? -exponent : exponent); n != 0; n >>= 1) {
        if ((n & 1) != 0) {
            scale *= factor;
        }
        if (n > 1) {
            factor *= factor;
        }
    }
    return static_cast<X87Extended>(significand) * scale;
}

inline bool IsInfinite(X87Extended x) {
    return std::isinf(x);
}

inline ExtendedEncoding EncodingOf(X87Extended x) {
    ExtendedEncoding e;
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    std::memcpy(&e.significand, bytes, 8);
    std::memcpy(&e.signAndExponent, bytes + 8, 2);
    return e;
}

inline X87Extended FromEncoding(ExtendedEncoding e) {
    X87Extended x = 0;
    unsigned char bytes[10];
    std::memcpy(bytes, &e.significand, 8);
    std::memcpy(bytes + 8, &e.signAndExponent, 2);
    std::memcpy(&x, bytes, sizeof bytes);
    return x;
}

// log10(x) as log10(2) * log2(x) in one FYL2X, the x87's own logarithm step; x is positive.
// The C library's log10l takes another route and can differ in the last bit, which shows in the
// 15th digit.
inline X87Extended RoundedLog10(X87Extended x) {
    X87Extended log10Of2;
    asm("fldlg2" : "=t"(log10Of2));
    X87Extended result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(log10Of2) : "st(1)");
    return result;
}

// The exact leading digits of a positive value at any exponent, from the C library.
void LibraryLeadingDigits(X87Extended magnitude, LeadingDigits& out);

// Puts the x87 into the state every calculation assumes: round to nearest, full 64-bit
// significand, all exceptions masked and no flag pending (calc/arithmetic_environment.h).
void SetArithmeticEnvironment() noexcept;

} // namespace x87_provider
} // namespace calc
