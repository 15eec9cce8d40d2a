#include "calc/read_number.h"

#include "calc/failures.h"
#include "calc/power_of_ten_table.h"

#include <cstdint>
#include <cstring>

namespace calc {
inline namespace LL_CALC_PROVIDER {

namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr unsigned DigitValue(char16_t c) {
    return static_cast<unsigned>(c - u'0');
}

// Skips a run of one character, four at a time: long runs of blanks or zeros are the only
// long texts a reading walks to the end.
std::size_t SkipRun(std::u16string_view text, std::size_t i, char16_t c) {
    const std::uint64_t four = 0x0001000100010001ULL * c;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word != four) {
            break;
        }
    }
    while (i < text.size() && text[i] == c) {
        ++i;
    }
    return i;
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
    // Takes the digits of text from i on, and returns where they end.
    std::size_t Take(std::u16string_view text, std::size_t i) {
        const std::size_t end = text.size();
        if (exact_ && integer_ == 0) {
            i = SkipRun(text, i, u'0'); // zeros in front change nothing
        }
        for (; exact_ && i < end && IsDigit(text[i]); ++i) {
            if (integer_ > (UINT64_MAX - 9) / 10) {
                exact_ = false;
                value_ = static_cast<Extended>(integer_);
                break;
            }
            integer_ = integer_ * 10 + DigitValue(text[i]);
        }
        // Once infinite the number stays infinite (no digit can make it NaN), so the range is
        // looked at only every few digits, and the rest of a run that has left it is skipped.
        while (!exact_ && i < end && IsDigit(text[i]) && !IsInfinite(value_)) {
            for (const std::size_t stop = i + 16; i < stop && i < end && IsDigit(text[i]); ++i) {
                value_ = value_ * Extended{10};
                value_ = value_ + static_cast<Extended>(DigitValue(text[i]));
            }
        }
        while (i < end && IsDigit(text[i])) {
            ++i;
        }
        return i;
    }

    bool InRange() const { return exact_ || !IsInfinite(value_); }
    Extended Value() const { return exact_ ? static_cast<Extended>(integer_) : value_; }

private:
    bool exact_ = true;
    std::uint64_t integer_ = 0;
    Extended value_{0};
};

// Scales by 10^scale in at most three rounded steps: by 10^(|scale| mod 32), then by the
// multiple of 10^32 below 10^512, then by the multiple of 10^512. Returns false on overflow.
bool Scale(Extended& value, std::int64_t scale) {
    if (scale <= kZeroScale) {
        value = Extended{0};
        return true;
    }
    const bool up = scale > 0;
    const auto magnitude = static_cast<std::uint64_t>(up ? scale : -scale);
    const auto apply = [&](Extended power) {
        value = up ? value * power : value / power;
        return !IsInfinite(value);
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
    std::size_t i = SkipRun(text, 0, u' ');
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    DigitAccumulator number;
    const std::size_t mantissaStart = i;
    i = number.Take(text, i);
    std::int64_t fractionDigits = 0;
    if (i < end && text[i] == format.decimalSeparator) {
        const std::size_t fractionStart = ++i;
        i = number.Take(text, i);
        fractionDigits = static_cast<std::int64_t>(i - fractionStart);
    }
    if (i == mantissaStart || !number.InRange()) {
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

    if (SkipRun(text, i, u' ') != end) {
        throw EConvertError(text);
    }

    Extended value = number.Value();
    if (!Scale(value, exponent - fractionDigits)) {
        throw EConvertError(text);
    }
    return negative ? -value : value;
}

} // namespace LL_CALC_PROVIDER
} // namespace calc
