#include "calc/x87_extended.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>

namespace calc {
inline namespace x87_provider {

namespace {

// x87 control word: all six exceptions masked (bits 0-5), precision control 11 = 64-bit
// significand (bits 8-9), rounding control 00 = to nearest (bits 10-11).
constexpr std::uint16_t kControlWord = 0x037F;

} // namespace

// glibc's conversion is exact for every exponent. Its 18 digits are already rounded ties to
// even, so the digit after them is reported as zero.
void LibraryLeadingDigits(X87Extended magnitude, LeadingDigits& out) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            out.Push(static_cast<unsigned>(*p - '0'));
        }
    }
    out.Push(0);
    out.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10)) + 1;
}

void SetArithmeticEnvironment() noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    std::uint16_t word = kControlWord;
    asm volatile("fclex\n\tfldcw %0" : : "m"(word));
}

} // namespace x87_provider
} // namespace calc
