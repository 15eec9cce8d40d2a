#include "calc/write_number.h"

#include "calc/leading_digits.h"

#include <cstdint>
#include <cstdio>

namespace calc {
inline namespace LL_CALC_PROVIDER {

namespace {

__extension__ typedef unsigned __int128 U128; // GCC and Clang on every 64-bit target have it

constexpr int kShownDigits = 15; // digits written, rounded again with 5 and up going up

// The 80-bit encoding: 64-bit significand with explicit integer bit, then sign and exponent.
struct Decoded {
    std::uint64_t significand;
    int biasedExponent;
    bool negative;
};

Decoded Decode(Extended x) {
    const ExtendedEncoding e = EncodingOf(x);
    return {e.significand, e.signAndExponent & 0x7FFF, (e.signAndExponent & 0x8000) != 0};
}

void PushInteger(LeadingDigits& out, U128 n) {
    char buffer[40];
    int length = 0;
    while (n >= 10'000'000'000'000'000'000ULL) { // only past 2^64; keeps the rest in 64 bits
        auto low = static_cast<std::uint64_t>(n % 10'000'000'000'000'000'000ULL);
        n /= 10'000'000'000'000'000'000ULL;
        for (int i = 0; i < 19; ++i, low /= 10) {
            buffer[length++] = static_cast<char>('0' + low % 10);
        }
    }
    for (auto small = static_cast<std::uint64_t>(n); small != 0; small /= 10) {
        buffer[length++] = static_cast<char>('0' + small % 10);
    }
    out.exponent = length;
    while (length > 0) {
        out.Push(static_cast<unsigned>(buffer[--length] - '0'));
    }
}

// Digits of fraction / 2^bits, continuing after any integer digits already pushed. FracT is
// wide enough to hold fraction * 10.
template <typename FracT> void PushFraction(LeadingDigits& out, FracT fraction, int bits) {
    const FracT mask = (FracT{1} << bits) - 1;
    while (!out.Full() && fraction != 0) {
        fraction *= 10;
        const auto d = static_cast<unsigned>(fraction >> bits);
        fraction &= mask;
        if (out.count == 0 && d == 0) {
            --out.exponent;
        } else {
            out.Push(d);
        }
    }
    if (fraction != 0) {
        out.sticky = true;
    }
}

// Exact digits by integer arithmetic for 2^-60 < |x| < 2^128, which holds every value the
// calculator meets in practice; false outside it.
bool ExactDigitsByInteger(const Decoded& d, LeadingDigits& out) {
    const int shift = d.biasedExponent - 16383 - 63; // x = significand * 2^shift
    if (shift >= 0) {
        if (shift > 64) {
            return false;
        }
        PushInteger(out, static_cast<U128>(d.significand) << shift);
        return true;
    }
    const int bits = -shift;
    if (bits > 124) {
        return false;
    }
    if (bits < 64) {
        PushInteger(out, d.significand >> bits);
    }
    if (bits <= 60) {
        PushFraction<std::uint64_t>(out, d.significand & ((std::uint64_t{1} << bits) - 1), bits);
    } else {
        const U128 fraction = bits < 64 ? d.significand & ((std::uint64_t{1} << bits) - 1)
                                        : static_cast<U128>(d.significand);
        PushFraction<U128>(out, fraction, bits);
    }
    return true;
}

// Rounds digit[0..count) up by one unit in the last place; a carry out of the first digit
// leaves the single digit 1 and raises the exponent.
void RoundUp(LeadingDigits& v, int count) {
    int i = count - 1;
    while (i >= 0 && v.digit[static_cast<std::size_t>(i)] == '9') {
        v.digit[static_cast<std::size_t>(i--)] = '0';
    }
    if (i < 0) {
        v.digit[0] = '1';
        ++v.exponent;
    } else {
        ++v.digit[static_cast<std::size_t>(i)];
    }
}

// The shown digits: 18 exact digits rounded to nearest with ties to even, then those rounded to
// 15 with a 16th digit of 5 or more going up. Returns how many remain after trailing zeros.
int RoundToShown(LeadingDigits& v) {
    while (v.count < static_cast<int>(v.digit.size())) {
        v.digit[static_cast<std::size_t>(v.count++)] = '0';
    }
    const char next = v.digit[kExactDigits];
    const bool lastOdd = (v.digit[kExactDigits - 1] - '0') % 2 != 0;
    if (next > '5' || (next == '5' && (v.sticky || lastOdd))) {
        RoundUp(v, kExactDigits);
    }
    if (v.digit[kShownDigits] >= '5') {
        RoundUp(v, kShownDigits);
    }
    int count = kShownDigits;
    while (count > 1 && v.digit[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    return count;
}

void AppendDecimal(std::u16string& out, int n) {
    char buffer[12];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", n);
    out.append(buffer, buffer + length);
}

std::u16string Format(const LeadingDigits& v, int count, bool negative, char16_t separator) {
    std::u16string out;
    out.reserve(24);
    if (negative) {
        out += u'-';
    }
    const auto digits = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            out += static_cast<char16_t>(v.digit[static_cast<std::size_t>(i)]);
        }
    };
    const int e = v.exponent;
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            digits(0, e < count ? e : count);
            out.append(static_cast<std::size_t>(e > count ? e - count : 0), u'0');
            if (count > e) {
                out += separator;
                digits(e, count);
            }
        } else {
            out += u'0';
            out += separator;
            out.append(static_cast<std::size_t>(-e), u'0');
            digits(0, count);
        }
    } else {
        digits(0, 1);
        if (count > 1) {
            out += separator;
            digits(1, count);
        }
        out += u'E';
        AppendDecimal(out, e - 1);
    }
    return out;
}

} // namespace

std::u16string WriteNumber(Extended x, const NumberFormat& format) {
    const Decoded d = Decode(x);
    // Zero and the denormals (exponent field zero) read as nothing worth showing.
    if (d.biasedExponent == 0) {
        return u"0";
    }
    // No calculation produces these; they are written rather than failing.
    const bool integerBit = (d.significand >> 63) != 0;
    if (d.biasedExponent == 0x7FFF || !integerBit) {
        const bool infinite = integerBit && (d.significand << 1) == 0;
        if (!infinite) {
            return u"NAN";
        }
        return d.negative ? u"-INF" : u"INF";
    }
    LeadingDigits v;
    if (!ExactDigitsByInteger(d, v)) {
        // The far ends of the range, where the provider's own exact conversion serves.
        LibraryLeadingDigits(d.negative ? -x : x, v);
    }
    const int count = RoundToShown(v);
    return Format(v, count, d.negative, format.decimalSeparator);
}

} // namespace LL_CALC_PROVIDER
} // namespace calc
