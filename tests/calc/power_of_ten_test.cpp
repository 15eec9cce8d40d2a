#include "calc/power_of_ten_table.h"
#include "extended_bits.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using calc_test::Bits;

// glibc's strtold is correctly rounded, an independent source for the nearest extended value
// of each power (where long double is wider, the nearest to its value); the table itself was
// generated with exact integers.
void ExpectNearest(const calc::Extended* table, int count, int step) {
    for (int i = 0; i < count; ++i) {
        const std::string text = "1e" + std::to_string(i * step);
        EXPECT_EQ(Bits(table[i]), Bits(calc::Extended{std::strtold(text.c_str(), nullptr)}))
            << text;
    }
}

TEST(PowerOfTenTable, EveryEntryIsTheNearestExtendedValue) {
    ExpectNearest(calc::kPowerOfTen, 32, 1);
    ExpectNearest(calc::kPowerOfTenBy32, 16, 32);
    ExpectNearest(calc::kPowerOfTenBy512, 10, 512);
}

} // namespace
