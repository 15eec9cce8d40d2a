#include "calc/arithmetic_environment.h"
#include "calc/failures.h"
#include "calc/flow_curve.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#if LL_EXTENDED_MPFR
#include <mpfr.h>
#else
#include <cfenv>
#include <cstdint>
#endif

namespace {

// What other code in the process may leave behind, and whether the calculator's state is back.
#if LL_EXTENDED_MPFR

// MPFR's widest exponent range, where nothing overflows or underflows at the x87's limits.
void LoadForeignState() {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
}

bool CalculatorStateIsLoaded() {
    return mpfr_get_emin() == -16444 && mpfr_get_emax() == 16384;
}

#else

std::uint16_t ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// 53-bit precision and rounding toward +infinity: a state another library could leave behind,
// with an overflow flag pending.
void LoadForeignState() {
    std::uint16_t word = 0x0A7F;
    asm volatile("fldcw %0" : : "m"(word));
    std::feraiseexcept(FE_OVERFLOW);
}

bool CalculatorStateIsLoaded() {
    return ControlWord() == 0x037F && std::fegetround() == FE_TONEAREST;
}

#endif

TEST(ArithmeticEnvironment, RestoresTheCalculatorsState) {
    LoadForeignState();
    calc::SetArithmeticEnvironment();
    EXPECT_TRUE(CalculatorStateIsLoaded());
#if !LL_EXTENDED_MPFR
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#endif
}

// Windows starts a new thread with the x87 at 53-bit precision (only the main thread gets 64 bits
// from the C runtime); Wine and Linux start it with 64. The thread here begins in that Windows
// state, whatever system runs the test, and the calculation must still set its own.
TEST(ArithmeticEnvironment, ACalculationOnAThreadStartedAt53BitsSetsItsOwnState) {
    std::u16string slope;
    bool loaded = false;
    std::thread worker([&] {
        LoadForeignState();
        slope = calc::FlowIndex(u"33.1", u"20.7", u"31", u"30");
        loaded = CalculatorStateIsLoaded();
    });
    worker.join();
    EXPECT_EQ(slope, u"870.759665499218");
    EXPECT_TRUE(loaded);
}

// A calculation on field texts and the text it must give, or the message it must fail with.
struct Calculation {
    const char* name;
    std::function<std::u16string()> run;
    std::u16string text;
    std::u16string failure;
};

void PrintTo(const Calculation& c, std::ostream* os) {
    *os << c.name;
}

std::u16string Outcome(const Calculation& c) {
    try {
        return c.run();
    } catch (const calc::Failure& f) {
        return f.message();
    }
}

// Each calculation starts from a foreign state and must set its own first.
class AfterForeignCode : public testing::TestWithParam<Calculation> {
protected:
    void SetUp() override { LoadForeignState(); }
    void TearDown() override { calc::SetArithmeticEnvironment(); }
};

TEST_P(AfterForeignCode, TheCalculationGivesItsOwnResult) {
    const Calculation& c = GetParam();
    EXPECT_EQ(Outcome(c), c.failure.empty() ? c.text : c.failure);
    EXPECT_TRUE(CalculatorStateIsLoaded());
}

const std::u16string kOverflow = u"Floating point overflow";

// At 53 bits the first slope reads ...216 and the second 0; in MPFR's own range the sum does not
// overflow and the product is no denormal.
INSTANTIATE_TEST_SUITE_P(
    Results, AfterForeignCode,
    testing::Values(Calculation{"slope that needs the full significand",
                                [] { return calc::FlowIndex(u"33.1", u"20.7", u"31", u"30"); },
                                u"870.759665499218",
                                {}},
                    Calculation{"rise of 3 on moistures near 1e17",
                                [] {
                                    return calc::FlowIndex(u"100000000000000003",
                                                           u"100000000000000000", u"100", u"10");
                                },
                                u"3",
                                {}},
                    Calculation{"worked liquid limit",
                                [] { return calc::LiquidLimit(u"-10", u"60"); },
                                u"46.0205999132796",
                                {}},
                    Calculation{"worked intercept",
                                [] { return calc::Intercept(u"40", u"-10", u"100"); },
                                u"60",
                                {}},
                    Calculation{"sum past the largest value",
                                [] { return calc::LiquidLimit(u"1e4932", u"1e4932"); },
                                {},
                                kOverflow},
                    Calculation{"product among the denormals",
                                [] { return calc::LiquidLimit(u"1e-4940", u"0"); },
                                u"0",
                                {}}));

// A failure leaves the state that its calculation set, whatever kind it is.
INSTANTIATE_TEST_SUITE_P(
    EachFailureKind, AfterForeignCode,
    testing::Values(Calculation{"conversion",
                                [] { return calc::FlowIndex(u"40", u"x", u"100", u"10"); },
                                {},
                                u"'x' is not a valid floating point value"},
                    Calculation{"zero divide",
                                [] { return calc::FlowIndex(u"40", u"50", u"20", u"20"); },
                                {},
                                u"Floating point division by zero"},
                    Calculation{"invalid operation",
                                [] { return calc::FlowIndex(u"40", u"40", u"20", u"20"); },
                                {},
                                u"Invalid floating point operation"},
                    Calculation{"overflow",
                                [] { return calc::Intercept(u"40", u"1e4932", u"1e100"); },
                                {},
                                kOverflow}));

} // namespace
