#pragma once

#include <array>

namespace calc {

// Digits written: 18 exact digits of the binary value, rounded ties to even, then rounded again
// to the 15 that are shown.
inline constexpr int kExactDigits = 18;

// The leading decimal digits of a value: the first kExactDigits + 1 digits, whether anything
// non-zero follows them, and the decimal exponent E with value = 0.d1d2... * 10^E.
struct LeadingDigits {
    std::array<char, kExactDigits + 1> digit{};
    int count = 0;
    bool sticky = false;
    int exponent = 0;

    void Push(unsigned d) {
        if (count < static_cast<int>(digit.size())) {
            digit[static_cast<std::size_t>(count++)] = static_cast<char>('0' + d);
        } else if (d != 0) {
            sticky = true;
        }
    }
    bool Full() const { return count == static_cast<int>(digit.size()); }
};

} // namespace calc
