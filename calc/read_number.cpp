#include "calc/read_number.h"

#include "calc/failures.h"
#include "calc/power_of_ten_table.h"

#include <cmath>
#include <cstdint>

namespace calc {

namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr unsigned DigitValue(char16_t c) {
    return static_cast<unsigned>(c - u'0');
}

// Exponent digits are taken while the exponent so far is below this; a longer exponent leaves
// digits over and the text is rejected.
constexpr int kExponentDigitLimit = 500;

// At or below this decimal scale the result is zero whatever the digits (it is far below the
// smallest denormal), so the divisions are skipped.
constexpr std::int64_t kZeroScale = -5120;

// Accumulates digits as number * 10 + digit with every product and sum rounded to extended.
// While the number stays below 2^64 both steps are exact, so an integer holds it with the
// same result and far less work; past that the extended steps take over.
class DigitAccumulator {
public:
    // Returns false once the number has left the extended range.
    bool Add(unsigned digit) {
        if (exact_) {
            if (integer_ <= (UINT64_MAX - 9) / 10) {
                integer_ = integer_ * 10 + digit;
                return true;
            }
            exact_ = false;
            value_ = static_cast<Extended>(integer_);
        }
        value_ = value_ * 10;
        value_ = value_ + static_cast<Extended>(digit);
        return !std::isinf(value_);
    }

    Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : value_; }

private:
    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended value_ = 0;
};

// Scales by 10^scale in at most three rounded steps: by 10^(|scale| mod 32), then by the
// multiple of 10^32 below 10^512, then by the multiple of 10^512. Returns false on overflow.
bool Scale(Extended& value, std::int64_t scale) {
    if (scale <= kZeroScale) {
        value = 0;
        return true;
    }
    const bool up = scale > 0;
    const auto magnitude = static_cast<std::uint64_t>(up ? scale : -scale);
    const auto apply = [&](Extended power) {
        value = up ? value * power : value / power;
        return !std::isinf(value);
    };
    if (!apply(kPowerOfTen[magnitude % 32])) {
        return false;
    }
    if (const auto by32 = (magnitude / 32) % 16; by32 != 0 && !apply(kPowerOfTenBy32[by32])) {
        return false;
    }
    if (const auto by512 = magnitude / 512; by512 != 0 && !apply(kPowerOfTenBy512[by512])) {
        return false;
    }
    return true;
}

} // namespace

Extended ReadNumber(std::u16string_view text, const NumberFormat& format) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < end && text[i] == u' ') {
            ++i;
        }
    };

    skipBlanks();
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    DigitAccumulator number;
    const std::size_t mantissaStart = i;
    for (; i < end && IsDigit(text[i]); ++i) {
        if (!number.Add(DigitValue(text[i]))) {
            throw EConvertError(text);
        }
    }
    std::int64_t fractionDigits = 0;
    if (i < end && text[i] == format.decimalSeparator) {
        ++i;
        for (; i < end && IsDigit(text[i]); ++i, ++fractionDigits) {
            if (!number.Add(DigitValue(text[i]))) {
                throw EConvertError(text);
            }
        }
    }
    if (i == mantissaStart) {
        throw EConvertError(text);
    }

    int exponent = 0;
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        for (; i < end && IsDigit(text[i]) && exponent < kExponentDigitLimit; ++i) {
            exponent = exponent * 10 + static_cast<int>(DigitValue(text[i]));
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    skipBlanks();
    if (i != end) {
        throw EConvertError(text);
    }

    Extended value = number.Value();
    if (!Scale(value, exponent - fractionDigits)) {
        throw EConvertError(text);
    }
    return negative ? -value : value;
}

} // namespace calc
