#pragma once

// Extended values compared bit for bit in the calc tests.

#include "calc/extended.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace calc_test {

// The largest extended value, written so that a wider long double holds it exactly.
constexpr long double kLargest = 0xFFFFFFFFFFFFFFFFp+16320L;

// Bit-exact view of an extended value, so a failing comparison prints the significand and
// exponent instead of a rounded decimal.
struct Bits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    explicit Bits(calc::Extended x) {
        const calc::ExtendedEncoding e = calc::EncodingOf(x);
        significand = e.significand;
        signAndExponent = e.signAndExponent;
    }
    friend bool operator==(const Bits&, const Bits&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Bits& b) {
        const int e = (b.signAndExponent & 0x7FFF) - 16383 - 63;
        return os << ((b.signAndExponent & 0x8000) ? "-" : "+") << "0x" << std::hex << b.significand
                  << std::dec << "p" << e;
    }
};

} // namespace calc_test
