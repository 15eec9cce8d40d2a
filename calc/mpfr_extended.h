#pragma once

// The extended type without the x87: each value is held in the x87's own 80-bit encoding and
// every step is computed by GNU MPFR at a 64-bit significand, in the x87's exponent range, with
// gradual underflow and rounding to nearest even. For + - * / and the constants this gives the
// bits the x87 gives; the logarithm follows the x87's own as closely as a simple rule can. The
// names are the ones calc/x87_extended.h gives the x87 provider.

#include "calc/extended_encoding.h"
#include "calc/leading_digits.h"

#include <bit>
#include <concepts>
#include <cstdint>

namespace calc {
inline namespace mpfr_provider {

class MpfrExtended {
public:
    constexpr MpfrExtended() = default;

    // Every integer of up to 64 bits is exact in the format.
    template <std::integral Integer> constexpr explicit MpfrExtended(Integer n) {
        const bool negative = n < 0;
        const auto magnitude =
            negative ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
        bits_.signAndExponent = negative ? kSign : 0;
        if (magnitude != 0) {
            const int shift = std::countl_zero(magnitude);
            bits_.significand = magnitude << shift;
            bits_.signAndExponent |= static_cast<std::uint16_t>(kBias + 63 - shift);
        }
    }

    // The value an encoding stands for, bit for bit.
    constexpr explicit MpfrExtended(ExtendedEncoding bits) : bits_(bits) {}

    // The value nearest to x, for tests that write their expectations as long double literals.
    explicit MpfrExtended(long double x);
    explicit operator long double() const;

    constexpr ExtendedEncoding Encoding() const { return bits_; }

    constexpr MpfrExtended operator-() const {
        return MpfrExtended(ExtendedEncoding{
            bits_.significand, static_cast<std::uint16_t>(bits_.signAndExponent ^ kSign)});
    }
    friend MpfrExtended operator+(MpfrExtended a, MpfrExtended b);
    friend MpfrExtended operator-(MpfrExtended a, MpfrExtended b);
    friend MpfrExtended operator*(MpfrExtended a, MpfrExtended b);
    friend MpfrExtended operator/(MpfrExtended a, MpfrExtended b);
    friend bool operator==(MpfrExtended a, MpfrExtended b);
    friend bool operator<(MpfrExtended a, MpfrExtended b);

    static constexpr std::uint16_t kSign = 0x8000;
    static constexpr int kBias = 16383;

private:
    ExtendedEncoding bits_;
};

// significand * 2^exponent for a normal result; exact.
constexpr MpfrExtended FromParts(std::uint64_t significand, int exponent) {
    ExtendedEncoding e = MpfrExtended(significand).Encoding();
    e.signAndExponent = static_cast<std::uint16_t>(e.signAndExponent + exponent);
    return MpfrExtended(e);
}

constexpr bool IsInfinite(MpfrExtended x) {
    const ExtendedEncoding e = x.Encoding();
    return (e.signAndExponent & 0x7FFF) == 0x7FFF && (e.significand << 1) == 0;
}

constexpr ExtendedEncoding EncodingOf(MpfrExtended x) {
    return x.Encoding();
}

constexpr MpfrExtended FromEncoding(ExtendedEncoding e) {
    return MpfrExtended(e);
}

// log10(x) as FLDLG2 and FYL2X compute it, x positive, as nearly as a rule short of the x87's
// own algorithm can: log2(x) rounded to 68 bits, times log10(2) rounded to the format, rounded
// once to the format. The x87 multiplies its constant by an internal log2 of 68 bits whose last
// bit is not always the nearest; this rule gives its bits for about 98% of arguments and differs
// from them by one unit in the last place for the rest.
MpfrExtended RoundedLog10(MpfrExtended x);

// The exact leading digits of a positive value at any exponent, from MPFR.
void LibraryLeadingDigits(MpfrExtended magnitude, LeadingDigits& out);

// Sets MPFR's exponent range to the x87's, on which every step's overflow and gradual underflow
// depend (calc/arithmetic_environment.h). The range is the thread's, so anything else using MPFR
// may have left another.
void SetArithmeticEnvironment() noexcept;

} // namespace mpfr_provider
} // namespace calc
