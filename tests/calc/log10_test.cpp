// The logarithm of the blow counts where one rule or another for MPFR's logarithm has been seen
// to part from the x87's FLDLG2 and FYL2X. The x87 column is the x87's own bits, read on an AMD
// EPYC; another make of x87 may differ in the last bit. MPFR's rule (log2 rounded to 68 bits,
// times the 64-bit constant, rounded once) gives those bits except at three counts, where the
// x87's internal logarithm is not the nearest one: there MPFR's own bits are pinned.

#include "calc/checked_steps.h"
#include "extended_bits.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using calc::ExtendedEncoding;
using calc_test::Bits;

struct BlowCount {
    int n;
    ExtendedEncoding x87;
    ExtendedEncoding mpfr; // the x87's bits but where MPFR is known to differ
};

void PrintTo(const BlowCount& b, std::ostream* os) {
    *os << b.n << " blows";
}

constexpr ExtendedEncoding kLog10Of28{0xB93C79706118F872, 0x3FFF};
constexpr ExtendedEncoding kLog10Of37{0xC8BAD58733040075, 0x3FFF};
constexpr ExtendedEncoding kLog10Of50{0xD977D95EC10C021B, 0x3FFF};
constexpr ExtendedEncoding kLog10Of112{0x832663596F807A1F, 0x4000};
constexpr ExtendedEncoding kLog10Of148{0x8AE59164D875FE21, 0x4000};
constexpr ExtendedEncoding kLog10Of200{0x934413509F79FEF4, 0x4000};
constexpr ExtendedEncoding kLog10Of25{0xB2EFB2BD82180434, 0x3FFF};

// clang-format off
constexpr BlowCount kBlowCounts[] = {
    {28, kLog10Of28, kLog10Of28},
    {37, kLog10Of37, kLog10Of37},
    {45, {0xD39C77B80063F63D, 0x3FFF}, {0xD39C77B80063F63E, 0x3FFF}}, // known difference
    {50, kLog10Of50, kLog10Of50},
    {112, kLog10Of112, kLog10Of112},
    {121, {0x854C5B02862B746E, 0x4000}, {0x854C5B02862B746F, 0x4000}}, // known difference
    {148, kLog10Of148, kLog10Of148},
    {159, {0x8CE3B0C39DBF0B06, 0x4000}, {0x8CE3B0C39DBF0B07, 0x4000}}, // known difference
    {200, kLog10Of200, kLog10Of200},
    {25, kLog10Of25, kLog10Of25}, // the liquid limit's constant
};
// clang-format on

class Log10OfBlowCount : public testing::TestWithParam<BlowCount> {};

TEST_P(Log10OfBlowCount, GivesTheBitsOfThisProvider) {
    const BlowCount& b = GetParam();
#if LL_EXTENDED_MPFR
    const ExtendedEncoding expected = b.mpfr;
#else
    const ExtendedEncoding expected = b.x87;
#endif
    EXPECT_EQ(Bits(calc::Log10(calc::Extended(b.n))), Bits(calc::FromEncoding(expected)));
}

INSTANTIATE_TEST_SUITE_P(Table, Log10OfBlowCount, testing::ValuesIn(kBlowCounts));

} // namespace
