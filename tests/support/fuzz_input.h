#pragma once

// How the fuzz target and the tests that replay its corpus (fuzz/corpus) turn the bytes of an
// input into a field text; fuzz/number_text_fuzzer.cpp describes the mapping.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace calc_test {

// Long enough for every boundary of the reading (4933 digits overflow, a scale of -5120 gives
// zero at once); longer texts only slow each run down.
inline constexpr std::size_t kMaxTextLength = 1 << 13;

// What the bytes outside printable ASCII stand for when the bytes are mapped: the characters
// that matter to the shape, and those that only look as if they did.
// clang-format off
inline constexpr char16_t kAlphabet[] = {
    u'\0', u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'\t', u'8', u'9', // byte 9 is a tab
    u'.', u',', u'\u066B', u'E', u'e', u'+', u'-', u' ',
    u'\u06F0', u'\u06F1', u'\u06F5', u'\u06F9', u'\u0660', u'\u0669', // Persian, Arabic-Indic
    u'\u066C', u'\u0628', u'\u00A0', u'\u2212', u'\uFF10', u'\uFFFF', char16_t{0xD800},
};
// clang-format on
inline constexpr std::size_t kAlphabetSize = sizeof kAlphabet / sizeof kAlphabet[0];

inline std::u16string TextFrom(const std::uint8_t* data, std::size_t size, bool raw) {
    std::u16string text;
    if (raw) {
        for (std::size_t i = 0; i + 1 < size; i += 2) {
            text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        }
        return text;
    }
    for (std::size_t i = 0; i < size && text.size() < kMaxTextLength; ++i) {
        const std::uint8_t b = data[i];
        if (b >= 0xF0) {
            const char16_t last = text.empty() ? u'0' : text.back();
            const std::size_t count = (static_cast<std::size_t>(b & 0x0F) + 1) * 64;
            text.append(std::min(count, kMaxTextLength - text.size()), last);
        } else if (b >= 0x20 && b < 0x7F) {
            text += static_cast<char16_t>(b);
        } else {
            text += kAlphabet[b % kAlphabetSize];
        }
    }
    return text;
}

} // namespace calc_test
