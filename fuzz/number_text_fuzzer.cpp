// libFuzzer target for the number texts, ReadNumber and WriteNumber.
//
// Input: byte 0 chooses the decimal separator (bits 0-1: "." "," U+066B ".") and how the other
// bytes become a text. With bit 2 set they are little-endian UTF-16 code units, so anything a
// field can hold turns up. With bit 2 clear printable ASCII stands for itself, bytes F0-FF
// repeat the last character 64 to 1024 times (short inputs reach texts of thousands of digits)
// and the other bytes stand for characters that matter: tab, digits, separators, signs, the
// exponent letters, Persian and Arabic-Indic digits, a Persian letter, look-alikes of minus and
// zero, an unpaired surrogate. So the corpus file "p38.25" is the text 38.25 with ".", "q1,5"
// is 1,5 with ",". When ten or more bytes follow byte 0, the first ten are also taken as the
// raw 80-bit encoding of a value to write.
//
// What must hold, besides no crash and no hang under the sanitizers:
// - ReadNumber returns or throws calc::EConvertError and nothing else; the message quotes the
//   whole text. It accepts exactly the texts of the field shape (checked by an independent
//   reading of the shape below), except those whose digits or value pass the extended range,
//   and a value it returns is never NaN or infinite, has the sign of the text, and lies within a
//   few units in the last place of the correctly rounded value (glibc's strtold).
// - WriteNumber never throws and gives 1 to 25 characters. For a normal value the text is the
//   one rebuilt here from glibc's exact digits; zero and denormals give "0". Inside
//   1e-4000 < |x| < 1e4000 the text reads back, and the value read writes the same text again.
// - Neither function leaves the x87 control word changed.

#include "calc/arithmetic_environment.h"
#include "calc/extended.h"
#include "calc/failures.h"
#include "calc/read_number.h"
#include "calc/write_number.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/reference_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

using calc::Extended;

// ---------------------------------------------------------------------------------------------
// Reporting a broken property

std::string Printable(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[12];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    if (text.size() > 200) {
        out += "... (" + std::to_string(text.size()) + " code units)";
    }
    return out;
}

[[noreturn]] void Broken(const char* property, std::u16string_view text, char16_t separator,
                         const std::string& detail = {}) {
    std::fprintf(stderr, "\nnumber_text_fuzzer: %s\n  text: '%s'\n  separator: U+%04X\n%s%s",
                 property, Printable(text).c_str(), static_cast<unsigned>(separator),
                 detail.empty() ? "" : "  ", detail.empty() ? "" : (detail + "\n").c_str());
    std::abort();
}

std::string Hex(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", x, x);
    return buffer;
}

std::uint16_t ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// ---------------------------------------------------------------------------------------------
// The field shape, read independently of the library: the text is cut at its outer blanks and
// the core must be sign, digits, separator and digits, exponent, with at least one digit or the
// separator before the exponent.

struct Shape {
    bool valid = false;
    bool negative = false;
    std::string significant; // the mantissa digits without leading zeros
    std::int64_t scale = 0;  // exponent minus the number of fraction digits
};

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

Shape ReadShape(std::u16string_view text, char16_t separator) {
    Shape shape;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    const std::u16string_view core = text.substr(first, last - first);

    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t to = from;
        while (to < core.size() && IsAsciiDigit(core[to])) {
            ++to;
        }
        return to;
    };
    if (i < core.size() && (core[i] == u'+' || core[i] == u'-')) {
        shape.negative = core[i] == u'-';
        ++i;
    }
    const std::size_t wholeEnd = digitsFrom(i);
    std::u16string_view whole = core.substr(i, wholeEnd - i);
    i = wholeEnd;
    std::u16string_view fraction;
    bool separatorSeen = false;
    if (i < core.size() && core[i] == separator) {
        separatorSeen = true;
        const std::size_t fractionEnd = digitsFrom(i + 1);
        fraction = core.substr(i + 1, fractionEnd - i - 1);
        i = fractionEnd;
    }
    if (whole.empty() && fraction.empty() && !separatorSeen) {
        return shape;
    }
    std::int64_t exponent = 0;
    if (i < core.size() && (core[i] == u'E' || core[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < core.size() && (core[i] == u'+' || core[i] == u'-')) {
            negativeExponent = core[i] == u'-';
            ++i;
        }
        const std::size_t exponentEnd = digitsFrom(i);
        const std::u16string_view digits = core.substr(i, exponentEnd - i);
        i = exponentEnd;
        // Digits are taken while the exponent so far is below 500, so every digit is taken
        // exactly when all of them but the last still make less than 500.
        std::int64_t allButLast = 0;
        for (std::size_t k = 0; k + 1 < digits.size() && allButLast < 500; ++k) {
            allButLast = allButLast * 10 + (digits[k] - u'0');
        }
        if (allButLast >= 500) {
            return shape;
        }
        exponent = digits.empty() ? 0 : allButLast * 10 + (digits.back() - u'0');
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != core.size()) {
        return shape;
    }
    shape.valid = true;
    std::string mantissa;
    for (const char16_t c : whole) {
        mantissa += static_cast<char>(c);
    }
    for (const char16_t c : fraction) {
        mantissa += static_cast<char>(c);
    }
    const std::size_t nonZero = mantissa.find_first_not_of('0');
    shape.significant = nonZero == std::string::npos ? std::string() : mantissa.substr(nonZero);
    shape.scale = exponent - static_cast<std::int64_t>(fraction.size());
    return shape;
}

enum class Expect { Accept, Reject, Either };

// Whether a valid shape must be taken. With k significant digits the accumulated number lies in
// [10^(k-1), 10^k) and the value in [10^(k-1+scale), 10^(k+scale)); the extended range ends
// near 1.19e4932. Texts that land in the narrow band around the end may go either way, since
// the rounded steps decide there.
Expect Expected(const Shape& shape) {
    if (!shape.valid) {
        return Expect::Reject;
    }
    const auto k = static_cast<std::int64_t>(shape.significant.size());
    if (k == 0) {
        return Expect::Accept;
    }
    if (k >= 4934) {
        return Expect::Reject;
    }
    if (k == 4933) {
        return Expect::Either;
    }
    if (shape.scale <= 0 || k + shape.scale <= 4932) {
        return Expect::Accept;
    }
    if (k - 1 + shape.scale >= 4933) {
        return Expect::Reject;
    }
    return Expect::Either;
}

// The value a correct reading gives, from glibc (exact for any number of digits), to compare
// the rounded reading against.
void CheckValue(const Shape& shape, Extended value, std::u16string_view text, char16_t separator) {
    if (std::isnan(value) || std::isinf(value)) {
        Broken("ReadNumber returned a value that is not finite", text, separator, Hex(value));
    }
    if (std::signbit(value) != shape.negative) {
        Broken("ReadNumber returned a value of the wrong sign", text, separator, Hex(value));
    }
    if (shape.significant.empty() || shape.scale <= -5120) {
        if (value != 0) {
            Broken("ReadNumber returned a non-zero value for a zero text", text, separator,
                   Hex(value));
        }
        return;
    }
    const std::string canonical = shape.significant + "e" + std::to_string(shape.scale);
    const long double exact = std::strtold(canonical.c_str(), nullptr);
    const long double magnitude = std::fabs(value);
    const long double smallest = std::ldexp(LDBL_MIN, 16);
    if (exact < smallest) {
        // Down among the denormals the rounded steps may lose every bit; only the size matters.
        if (magnitude > std::ldexp(LDBL_MIN, 17)) {
            Broken("ReadNumber returned too large a value for a tiny text", text, separator,
                   Hex(value) + " where the correctly rounded value is " + Hex(exact));
        }
        return;
    }
    // Up to 19 digits the accumulation is exact and only the three scaling steps and their
    // powers round; each further digit adds two rounded steps.
    const long double tolerance =
        static_cast<long double>(shape.significant.size() + 8) * std::ldexp(1.0L, -63) * exact;
    if (std::fabs(magnitude - exact) > tolerance) {
        Broken("ReadNumber is further from the correctly rounded value than its rounded steps "
               "allow",
               text, separator, Hex(value) + " where the correctly rounded value is " + Hex(exact));
    }
}

// What the 80-bit encoding holds: the exponent field and the explicit integer bit decide.
enum class Kind { ZeroOrDenormal, Normal, Other };

Kind KindOf(long double x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    const unsigned exponent =
        (static_cast<unsigned>(bytes[9] & 0x7F) << 8) | static_cast<unsigned>(bytes[8]);
    const bool integerBit = (bytes[7] & 0x80) != 0;
    if (exponent == 0) {
        return Kind::ZeroOrDenormal;
    }
    if (exponent == 0x7FFF || !integerBit) {
        return Kind::Other; // infinities, NaNs and the encodings the x87 itself never produces
    }
    return Kind::Normal;
}

Extended ReadOrBreak(std::u16string_view text, char16_t separator, const char* what) {
    try {
        return calc::ReadNumber(text, calc::NumberFormat{separator});
    } catch (const calc::Failure& e) {
        Broken(what, text, separator, "thrown: " + std::string(e.what()));
    } catch (...) {
        Broken(what, text, separator, "thrown: something that is not a calc::Failure");
    }
}

void CheckWrite(long double x, char16_t separator) {
    const std::uint16_t wordBefore = ControlWord();
    std::u16string text;
    try {
        text = calc::WriteNumber(x, calc::NumberFormat{separator});
    } catch (...) {
        Broken("WriteNumber threw", u"", separator, "value " + Hex(x));
    }
    if (ControlWord() != wordBefore) {
        Broken("WriteNumber changed the x87 control word", text, separator, "value " + Hex(x));
    }
    if (text.empty() || text.size() > 25) {
        Broken("WriteNumber wrote an empty or overlong text", text, separator, "value " + Hex(x));
    }
    const Kind kind = KindOf(x);
    if (kind == Kind::ZeroOrDenormal) {
        if (text != u"0") {
            Broken("WriteNumber wrote zero or a denormal other than as 0", text, separator,
                   "value " + Hex(x));
        }
        return;
    }
    if (kind != Kind::Normal) {
        return;
    }
    const std::u16string expected = calc_test::ReferenceText(x, separator);
    if (text != expected) {
        Broken("WriteNumber wrote another text than the rounded exact digits give", text, separator,
               "value " + Hex(x) + ", expected '" + Printable(expected) + "'");
    }
    const long double magnitude = std::fabs(x);
    if (!(magnitude > 1e-4000L && magnitude < 1e4000L)) {
        return;
    }
    const Extended back = ReadOrBreak(text, separator, "ReadNumber rejected a written text");
    const std::u16string again = calc::WriteNumber(back, calc::NumberFormat{separator});
    if (again != text) {
        Broken("a written text read back writes another text", text, separator,
               "value " + Hex(x) + ", read back " + Hex(back) + ", written again '" +
                   Printable(again) + "'");
    }
}

void CheckRead(std::u16string_view text, char16_t separator) {
    const Shape shape = ReadShape(text, separator);
    const Expect expect = Expected(shape);
    const std::uint16_t wordBefore = ControlWord();
    bool accepted = false;
    Extended value = 0;
    try {
        value = calc::ReadNumber(text, calc::NumberFormat{separator});
        accepted = true;
    } catch (const calc::EConvertError& e) {
        if (typeid(e) != typeid(calc::EConvertError)) {
            Broken("ReadNumber threw a type derived from EConvertError", text, separator,
                   typeid(e).name());
        }
        std::u16string message = u"'";
        message += text;
        message += u"' is not a valid floating point value";
        if (e.message() != message) {
            Broken("the conversion message does not quote the whole text", text, separator,
                   "message: " + Printable(e.message()));
        }
    } catch (const std::exception& e) {
        Broken("ReadNumber threw something other than EConvertError", text, separator,
               std::string(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        Broken("ReadNumber threw something other than EConvertError", text, separator);
    }
    if (ControlWord() != wordBefore) {
        Broken("ReadNumber changed the x87 control word", text, separator);
    }
    if (accepted && expect == Expect::Reject) {
        Broken(shape.valid ? "ReadNumber accepted a text past the extended range"
                           : "ReadNumber accepted a text outside the field shape",
               text, separator, "value " + Hex(value));
    }
    if (!accepted && expect == Expect::Accept) {
        Broken("ReadNumber rejected a text of the field shape within the extended range", text,
               separator);
    }
    if (accepted) {
        CheckValue(shape, value, text, separator);
        CheckWrite(value, separator);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    calc::SetArithmeticEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    constexpr char16_t kSeparators[4] = {u'.', u',', u'\u066B', u'.'};
    const char16_t separator = kSeparators[data[0] & 3];
    const bool raw = (data[0] & 4) != 0;

    CheckRead(calc_test::TextFrom(data + 1, size - 1, raw), separator);

    if (size >= 11) {
        long double x = 0;
        std::memcpy(&x, data + 1, 10);
        CheckWrite(x, separator);
    }
    return 0;
}
