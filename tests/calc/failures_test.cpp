/*
 * Pins what callers see of the calculator's exceptions: the UTF-16 messages, their UTF-8 form, the
 * span that quotes a field, and, at compile time, the base classes that catch clauses depend on.
 */
#include "calc/failures.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace {

TEST(Failures, CarryTheirMessagesWithoutAFinalPeriod) {
    EXPECT_EQ(calc::EZeroDivide().message(), u"Floating point division by zero");
    EXPECT_EQ(calc::EInvalidOp().message(), u"Invalid floating point operation");
    EXPECT_EQ(calc::EOverflow().message(), u"Floating point overflow");
    EXPECT_EQ(calc::EConvertError(u"  1.2.3 ").message(),
              u"'  1.2.3 ' is not a valid floating point value");
}

// The texts cover letters outside ASCII, a high surrogate without its partner, which becomes
// U+FFFD, and a surrogate pair, which must join into one code point.
TEST(Failures, WhatIsTheMessageInUtf8) {
    const calc::EConvertError persian(u"\u0639\u062F\u062F");
    EXPECT_STREQ(persian.what(), "'\u0639\u062F\u062F' is not a valid floating point value");
    const calc::EConvertError unpaired(u"\xD800");
    EXPECT_STREQ(unpaired.what(), "'\uFFFD' is not a valid floating point value");
    const calc::EConvertError pair(u"\U0001F600");
    EXPECT_STREQ(pair.what(), "'\U0001F600' is not a valid floating point value");
}

TEST(Failures, KnowWhereTheyQuoteTheField) {
    const calc::EConvertError conversion(u" \u0639\u062F\u062F ");
    const calc::Failure::Quote quote = conversion.quote();
    // Offset and length index message() in UTF-16 units, and the blanks count as part of the
    // field: here the span is 5 units long, starting after the opening quote mark.
    EXPECT_EQ(conversion.message().substr(quote.offset, quote.length), u" \u0639\u062F\u062F ");
    EXPECT_EQ(calc::EConvertError(u"").quote().length, 0U);
    EXPECT_EQ(calc::EZeroDivide().quote().length, 0U);
}

// Whoever shows a failure catches calc::Failure, and the arithmetic ones share EMathError.
static_assert(std::is_base_of_v<calc::EMathError, calc::EZeroDivide> &&
              std::is_base_of_v<calc::EMathError, calc::EInvalidOp> &&
              std::is_base_of_v<calc::EMathError, calc::EOverflow>);
static_assert(std::is_base_of_v<calc::Failure, calc::EMathError> &&
              std::is_base_of_v<calc::Failure, calc::EConvertError> &&
              std::is_base_of_v<std::exception, calc::Failure>);

} // namespace
