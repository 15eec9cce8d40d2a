#include "calc/arithmetic_environment.h"

#include "calc/extended.h"

#include <cfenv>
#include <cstdint>

namespace calc {

namespace {

// x87 control word: all six exceptions masked (bits 0-5), precision control 11 = 64-bit
// significand (bits 8-9), rounding control 00 = to nearest (bits 10-11).
constexpr std::uint16_t kControlWord = 0x037F;

} // namespace

void SetArithmeticEnvironment() noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    std::uint16_t word = kControlWord;
    asm volatile("fclex\n\tfldcw %0" : : "m"(word));
}

} // namespace calc
