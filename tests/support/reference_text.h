#pragma once

// The text WriteNumber must give for a normal value, rebuilt from the C library's exact
// conversion: its 18 digits rounded ties to even, then 15 with a 16th digit of 5 or more going
// up, trailing zeros dropped, fixed notation for decimal exponents -3 to 15. The library's
// arithmetic is independent of the integer digit generation WriteNumber uses for ordinary
// magnitudes, so the tests and the fuzzer compare the two.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace calc_test {

inline std::u16string ReferenceText(long double x, char16_t separator = u'.') {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(x));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    int e = std::atoi(p + 1) + 1;
    digits.resize(18, '0');
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            digits = "1";
            ++e;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const auto count = static_cast<int>(digits.size());

    std::u16string out;
    if (std::signbit(x)) {
        out += u'-';
    }
    const auto append = [&](std::string_view s) { out.append(s.begin(), s.end()); };
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            append(std::string_view(digits).substr(0, static_cast<std::size_t>(e)));
            if (e > count) {
                out.append(static_cast<std::size_t>(e - count), u'0');
            } else if (e < count) {
                out += separator;
                append(std::string_view(digits).substr(static_cast<std::size_t>(e)));
            }
        } else {
            out += u'0';
            out += separator;
            out.append(static_cast<std::size_t>(-e), u'0');
            append(digits);
        }
    } else {
        out += static_cast<char16_t>(digits[0]);
        if (count > 1) {
            out += separator;
            append(std::string_view(digits).substr(1));
        }
        out += u'E';
        append(std::to_string(e - 1));
    }
    return out;
}

} // namespace calc_test
