/*
 * Pins calc::ReadNumber from both sides: texts it must take, checked against an expected extended
 * value bit for bit, and texts it must refuse, checked by the message of the EConvertError it
 * throws. Each side is a table of named rows run through one parameterized body, so a new case is
 * a new row. The plain tests after them compare zero-padded exponents with their short forms and
 * feed in texts of up to a million characters, where the exact bits matter less than the value or
 * the refusal.
 */
#include "calc/failures.h"
#include "calc/read_number.h"
#include "extended_bits.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using calc::EConvertError;
using calc::Extended;
using calc::NumberFormat;
using calc::ReadNumber;
using calc_test::Bits;
using calc_test::kLargest;

struct Accepted {
    const char* name;
    // Owned rather than a view: some rows build their text by concatenation, and a view of such a
    // temporary would dangle before the test ran.
    std::u16string text;
    char16_t separator;
    // The hex rows spell out the 64-bit significand and a power of two, leaving no decimal
    // rounding to the compiler. For one tenth, 0xCCCCCCCCCCCCCCCD is about 0.8 * 2^64, so p-67
    // makes it 0.8 / 8 = 0.1.
    long double expected; // exact in the extended format
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Accepted; without it a failing row is printed as raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << c.name;
}

class ReadNumberAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ReadNumberAccepts, ToTheExactBits) {
    const Accepted& c = GetParam();
    // Compared as bits because == holds 0 and -0.0 equal, and the rows for "-0" and "-." must keep
    // their sign.
    EXPECT_EQ(Bits(ReadNumber(c.text, NumberFormat{c.separator})), Bits(Extended{c.expected}));
}

// Expected bit patterns of the long texts come from tools/model_read_number.py, an exact
// rational model of the rounded steps; where the reading is not correctly rounded the row says
// so, and the model's value, not the nearest one, is what the calculator must produce.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadNumberAccepts,
    testing::Values(
        Accepted{"integer", u"100", u'.', 100}, Accepted{"blanks around", u"  12  ", u'.', 12},
        Accepted{"plus and separator", u"+.5", u'.', 0.5L},
        Accepted{"lone separator", u".", u'.', 0},
        Accepted{"signed lone separator", u"-.", u'.', -0.0L},
        Accepted{"minus zero keeps its sign", u"-0", u'.', -0.0L},
        Accepted{"exponent", u"1e3", u'.', 1000},
        Accepted{"capital exponent with sign", u"25E-1", u'.', 2.5L},
        Accepted{"exponent without digits", u"1E", u'.', 1},
        Accepted{"exponent sign without digits", u"7e+", u'.', 7},
        Accepted{"separator then exponent", u"3.e2", u'.', 300},
        Accepted{"comma separator", u"1,5", u',', 1.5L},
        Accepted{"arabic decimal separator", u"2\u066B5", u'\u066B', 2.5L},
        Accepted{"field value", u"38.25", u'.', 38.25L},
        Accepted{"leading zeros", u"0000000000000000000000000042", u'.', 42},
        Accepted{"one tenth", u"0.1", u'.', 0xCCCCCCCCCCCCCCCDp-67L},
        Accepted{"largest whole power", u"1e4932", u'.', 0xD72CB2A95C7EF6CDp+16320L},
        Accepted{"thirty digits, not correctly rounded", u"123456789012345678901234567890", u'.',
                 0xC77487FB61B9F076p+33L},
        Accepted{"twenty-one digits, not correctly rounded", u"123456789012345678901", u'.',
                 0xD629D3F025E6CD86p+3L},
        Accepted{"pi to 36 digits, not correctly rounded", u"3.14159265358979323846264338327950288",
                 u'.', 0xC90FDAA22168C236p-62L},
        Accepted{"1e300 in three scaling steps, not correctly rounded", u"1e300", u'.',
                 0xBF21E44003ACDD2Cp+933L},
        Accepted{"just below the largest value rounds down twice", u"1.18973149535723176502e4932",
                 u'.', 0xFFFFFFFFFFFFFFFCp+16320L},
        Accepted{"nearest rounding would overflow, the steps do not",
                 u"1.18973149535723176508e4932", u'.', kLargest},
        Accepted{"denormal result", u"2e-4951", u'.', 0x8000000000000000p-16508L},
        Accepted{"below the denormals", u"1e-4952", u'.', 0},
        Accepted{"scale at the zero cut", u"0." + std::u16string(120, u'0') + u"1e-4999", u'.', 0},
        // The digits alone are near 1e4000, yet the scale is past the cut: zero, not 1e-1199.
        Accepted{"many digits, scale past the zero cut",
                 std::u16string(3800, u'9') + u"." + std::u16string(200, u'9') + u"e-4999", u'.',
                 0},
        Accepted{"exponent of 500 stops the exponent", u"0.000e500", u'.', 0},
        Accepted{"exponent 4999 with small digits", u"0." + std::u16string(4990, u'0') + u"1e4999",
                 u'.', 1e8L}));

// No expected message is stored, since the test derives it from the text. The separator is part of
// the case: "1,5" is refused under a dot but is an accepted row under a comma.
struct Rejected {
    const char* name;
    std::u16string text;
    char16_t separator;
};

void PrintTo(const Rejected& c, std::ostream* os) {
    *os << c.name;
}

class ReadNumberRejectsText : public testing::TestWithParam<Rejected> {};

TEST_P(ReadNumberRejectsText, WithTheWholeTextInTheMessage) {
    const Rejected& c = GetParam();
    // EXPECT_THROW would check only the type, and the message matters here too. An exception of
    // another type passes the catch and still fails the test.
    try {
        ReadNumber(c.text, NumberFormat{c.separator});
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        // The text is quoted as given, surrounding blanks included: three blanks give three blanks
        // between the quotes.
        EXPECT_EQ(e.message(), u"'" + c.text + u"' is not a valid floating point value");
    }
}

// The exponent rows fit a reader that takes another digit only while the exponent so far is below
// 500. So 4999 is read whole, as 499 still allows a digit, while 5000 reaches 500 after three
// digits and its last 0 is left over, like the 5 of 12345 after 1234. The largest extended value
// is about 1.19e4932, so 1e4933 and 4934 nines overflow; 5000 ones overflow too, although e-4999
// would bring them back to about 1.1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadNumberRejectsText,
    testing::Values(
        Rejected{"empty", u"", u'.'}, Rejected{"only blanks", u"   ", u'.'},
        Rejected{"minus alone", u"-", u'.'}, Rejected{"two signs", u"+-1", u'.'},
        Rejected{"blank inside", u"12 3", u'.'}, Rejected{"tab", u"\t12", u'.'},
        Rejected{"trailing tab", u"12\t", u'.'}, Rejected{"no-break space", u"\u00A012", u'.'},
        Rejected{"dot with comma separator", u"1.5", u','},
        Rejected{"comma with dot separator", u"1,5", u'.'},
        Rejected{"two separators", u"1.2.3", u'.'}, Rejected{"persian letter", u"12\u06483", u'.'},
        Rejected{"arabic-indic digit", u"1\u06622", u'.'},
        Rejected{"persian digits", u"\u06F1\u06F2", u'.'},
        Rejected{"exponent without mantissa", u"e5", u'.'},
        Rejected{"letter d is no exponent", u"1d3", u'.'},
        Rejected{"overflow in scaling", u"1e4933", u'.'},
        Rejected{"overflow in the digits", std::u16string(4934, u'9'), u'.'},
        Rejected{"overflow although the exponent would bring it back",
                 std::u16string(5000, u'1') + u"e-4999", u'.'},
        Rejected{"exponent digits beyond 500", u"1e-12345", u'.'},
        Rejected{"arabic-indic digits with arabic separator", u"\u06612\u066B5", u'\u066B'},
        Rejected{"exponent 5000 leaves a digit", u"0e5000", u'.'},
        Rejected{"instruction sentence", u"\u062F\u0631\u0635\u062F \u0631\u0637\u0648\u0628\u062A",
                 u'.'},
        Rejected{"digits after trailing blanks", u"1 2", u','}));

// Leading zeros in the exponent count like any digit: they keep it below 500 and are taken.
TEST(ReadNumberExponent, LeadingZerosAreTakenUntilTheLimit) {
    // Both sides are read by ReadNumber, so this shows only that the padding changes nothing, not
    // that the value is right.
    EXPECT_EQ(Bits(ReadNumber(u"1e-000000000000003")), Bits(ReadNumber(u"1e-3")));
    EXPECT_EQ(Bits(ReadNumber(u"5e0000499")), Bits(ReadNumber(u"5e499")));
    // The exponent reaches 500 with its last digit, so nothing is left over to refuse; another
    // digit would be, as in "0e5000".
    EXPECT_EQ(Bits(ReadNumber(u"1e-0000500")), Bits(ReadNumber(u"1e-500")));
}

// Cost is linear and nothing overflows internally, however long the text.
TEST(ReadNumberLongText, MillionCharactersOfEachKind) {
    const std::u16string zeros(1'000'000, u'0');
    // The 1 stands at decimal place 1,000,001, far below the smallest denormal of about 3.6e-4951,
    // so the result is zero and not a failure.
    EXPECT_EQ(static_cast<long double>(ReadNumber(u"0." + zeros + u"1")), 0);
    EXPECT_EQ(static_cast<long double>(ReadNumber(zeros + u"7")), 7);
    // Rounded at every step past 2^64, so close to 5 but not necessarily 5 itself.
    EXPECT_LT(std::fabs(static_cast<long double>(
                            ReadNumber(u"5" + std::u16string(4000, u'0') + u"e-4000")) -
                        5),
              1e-15L);
    EXPECT_THROW(ReadNumber(std::u16string(1'000'000, u'7')), EConvertError);
    // A sign without digits is refused, however many blanks must be passed to reach it.
    EXPECT_THROW(ReadNumber(std::u16string(1'000'000, u' ') + u"-"), EConvertError);
    EXPECT_EQ(static_cast<long double>(ReadNumber(std::u16string(1'000'000, u' ') + u"3" +
                                                  std::u16string(1'000'000, u' '))),
              3);
}

} // namespace
