/*
 * Maps a copy of the text one UTF-16 unit at a time, so length and positions stay the same.
 */
#include "calc/typed_digits.h"

namespace calc {

namespace {

char16_t AsciiDigit(char16_t c) {
    if (c >= u'\u06F0' && c <= u'\u06F9') {
        // U+06F5 lies 5 past its zero, giving '5'.
        return char16_t(u'0' + (c - u'\u06F0'));
    }
    if (c >= u'\u0660' && c <= u'\u0669') {
        return char16_t(u'0' + (c - u'\u0660'));
    }
    return c;
}

} // namespace

std::u16string WithAsciiDigits(std::u16string_view text) {
    std::u16string digits(text);
    for (char16_t& c : digits) {
        c = AsciiDigit(c);
    }
    return digits;
}

} // namespace calc
