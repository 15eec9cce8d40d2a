#include "calc/write_number.h"
#include "extended_bits.h"
#include "tests/support/reference_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using calc::Extended;
using calc::NumberFormat;
using calc::WriteNumber;
using calc_test::kLargest;
using calc_test::ReferenceText;

struct Written {
    const char* name;
    long double value; // exact in the extended format
    std::u16string text;
};

void PrintTo(const Written& c, std::ostream* os) {
    *os << c.name;
}

class WriteNumberWrites : public testing::TestWithParam<Written> {};

TEST_P(WriteNumberWrites, TheShownText) {
    EXPECT_EQ(WriteNumber(Extended{GetParam().value}), GetParam().text);
}

// A denormal as a long double; its nearest extended value is itself, also where long double is
// wider than the extended format.
long double Denormal(std::uint64_t significand, bool negative) {
    return std::ldexp(static_cast<long double>(significand), -16445) * (negative ? -1 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WriteNumberWrites,
    testing::Values(
        Written{"two thirds", 2.0L / 3, u"0.666666666666667"},
        Written{"ten to the 14th, fixed", 1e14L, u"100000000000000"},
        Written{"ten to the 15th, scientific", 1e15L, u"1E15"},
        Written{"one ten-thousandth, fixed", 1e-4L, u"0.0001"},
        Written{"one hundred-thousandth, scientific", 1e-5L, u"1E-5"},
        Written{"negative log of 25 times ten", -13.97940008672037609572522210551L,
                u"-13.9794000867204"},
        Written{"integer beyond 15 digits", 123456789012345678.0L, u"1.23456789012346E17"},
        Written{"small fixed", 0.000123L, u"0.000123"},
        Written{"liquid limit", 46.0205999132796L, u"46.0205999132796"}, Written{"one", 1, u"1"},
        Written{"minus ten", -10, u"-10"}, Written{"padding zeros", 1.5e13L, u"15000000000000"},
        Written{"fifteen digits fixed", 123456789012345.0L, u"123456789012345"},
        Written{"rounds into the next decade", 9.999999999999999L, u"10"},
        Written{"carry makes scientific", 999999999999999.9L, u"1E15"},
        Written{"negative exponent with digits", -2.5e-7L, u"-2.5E-7"},
        Written{"large", 6.02214076e23L, u"6.02214076E23"},
        Written{"beyond 2^128 by the library", 1e40L, u"1E40"},
        Written{"tiny by the library", 1.5e-30L, u"1.5E-30"},
        Written{"largest value", kLargest, u"1.18973149535723E4932"},
        Written{"smallest normal", LDBL_MIN, u"3.36210314311209E-4932"},
        Written{"negative zero", -0.0L, u"0"}, Written{"positive zero", 0.0L, u"0"},
        Written{"largest denormal", Denormal(0x7FFFFFFFFFFFFFFF, false), u"0"},
        Written{"negative denormal", Denormal(1, true), u"0"},
        // The 18 exact digits are rounded ties to even before the rounding to 15: here the
        // 19th digit is an exact 5 and the 18th decides whether the 16th becomes a 5.
        Written{"tie at 18 digits, even stays, then down", 1234567890123454985.0L,
                u"1.23456789012345E18"},
        Written{"tie at 18 digits, odd goes up, then up", 1234567890123454995.0L,
                u"1.23456789012346E18"},
        Written{"tie at 18 digits, odd goes up, still down", 1234567890123454975.0L,
                u"1.23456789012345E18"},
        // Digits after the 15th in [.4995, .5) round up through the two roundings, where a
        // single rounding to 15 digits would go down.
        Written{"two roundings go up", 0.1234567890123454996L, u"0.123456789012346"},
        Written{"below the double-rounding window", 0.1234567890123454994L, u"0.123456789012345"}));

TEST(WriteNumber, UsesTheSeparatorOfTheFormat) {
    EXPECT_EQ(WriteNumber(Extended{1.5L}, NumberFormat{u','}), u"1,5");
    EXPECT_EQ(WriteNumber(Extended{2.5e-20L}, NumberFormat{u'\u066B'}), u"2\u066B5E-20");
    EXPECT_EQ(WriteNumber(Extended{0.001L}, NumberFormat{u','}), u"0,001");
}

// Random significands across the whole exponent range, with extra weight on the magnitudes
// where the integer digit generation switches between its 64- and 128-bit paths.
TEST(WriteNumberSweep, AgreesWithTheLibraryConversion) {
    std::mt19937_64 random(20261220);
    std::uniform_int_distribution<int> anyExponent(-16382, 16383);
    std::uniform_int_distribution<int> nearPaths(-130, 140);
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const int exponent = (i % 2 == 0) ? nearPaths(random) : anyExponent(random);
        const long double x = std::ldexp(static_cast<long double>(significand), exponent - 63) *
                              ((i % 3 == 0) ? -1 : 1);
        ASSERT_EQ(WriteNumber(Extended{x}), ReferenceText(x))
            << std::hex << significand << std::dec << " * 2^" << exponent - 63;
    }
}

TEST(WriteNumberSweep, IntegersAndShortDecimals) {
    for (int i = -20000; i <= 20000; ++i) {
        const long double x = static_cast<long double>(i) / 8;
        ASSERT_EQ(WriteNumber(Extended{x}), ReferenceText(x)) << i;
    }
}

} // namespace
