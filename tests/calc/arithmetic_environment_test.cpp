#include "calc/arithmetic_environment.h"
#include "calc/failures.h"
#include "calc/flow_curve.h"

#include <cfenv>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

std::uint16_t ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void LoadControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}

// 53-bit precision and rounding toward +infinity: a state another library could leave behind.
constexpr std::uint16_t kForeignControlWord = 0x0A7F;
constexpr std::uint16_t kCalculatorControlWord = 0x037F;

TEST(ArithmeticEnvironment, RestoresExtendedPrecisionAndNearestRounding) {
    LoadControlWord(kForeignControlWord);
    calc::SetArithmeticEnvironment();
    EXPECT_EQ(ControlWord(), kCalculatorControlWord);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST(ArithmeticEnvironment, IsSetAgainAfterEachArithmeticFailure) {
    LoadControlWord(kForeignControlWord);
    EXPECT_THROW(calc::FlowIndex(u"1", u"2", u"5", u"5"), calc::EZeroDivide);
    EXPECT_EQ(ControlWord(), kCalculatorControlWord);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(ArithmeticEnvironment, TheWorkedChainNeedsTheFullSignificand) {
    calc::SetArithmeticEnvironment();
    EXPECT_EQ(calc::LiquidLimit(u"-10", u"60"), u"46.0205999132796");
}

} // namespace
