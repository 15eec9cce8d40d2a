#pragma once

#include <cstdint>

namespace calc {

// The 80-bit extended encoding as the x87 stores it: a 64-bit significand with explicit integer
// bit, then the sign and the 15-bit biased exponent. Both providers of the extended type agree
// on it bit for bit, so it is how their values are written and compared.
struct ExtendedEncoding {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    friend bool operator==(const ExtendedEncoding&, const ExtendedEncoding&) = default;
};

} // namespace calc
