#include "calc/message_shortening.h"

#include "calc/unicode_classes.h"

namespace calc {

namespace {

using unicode::IsDigit;
using unicode::IsLowSurrogate;
using unicode::IsMark;
using unicode::IsSpace;

constexpr char16_t ellipsis = u'\u2026';
constexpr char16_t zeroWidthJoiner = u'\u200D';

// Whether a cut just before `at` would split what a reader sees as one character.
bool InsideCharacter(std::u16string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) {
        return false;
    }
    const char16_t next = text[at];
    // Variation selectors are marks too.
    return IsLowSurrogate(next) || IsMark(next) || next == zeroWidthJoiner ||
           text[at - 1] == zeroWidthJoiner;
}

bool InsideDigits(std::u16string_view text, std::size_t at) {
    return at > 0 && at < text.size() && IsDigit(text[at - 1]) && IsDigit(text[at]);
}

// A cut before `at` that ends a word (for the head) or starts one (for the tail).
bool EndsWord(std::u16string_view text, std::size_t at) {
    return at > 0 && at < text.size() && IsSpace(text[at]) && !IsSpace(text[at - 1]) &&
           !InsideCharacter(text, at);
}

bool StartsWord(std::u16string_view text, std::size_t at) {
    return at > 0 && at < text.size() && IsSpace(text[at - 1]) && !IsSpace(text[at]) &&
           !InsideCharacter(text, at);
}

bool InsideWord(std::u16string_view text, std::size_t at) {
    return !InsideCharacter(text, at) && !InsideDigits(text, at);
}

} // namespace

std::u16string ShortenedInTheMiddle(std::u16string_view text, std::size_t kept) {
    if (text.size() <= 2 * kept + 1) {
        return std::u16string(text);
    }
    std::size_t headEnd = kept;
    while (headEnd > 0 && !EndsWord(text, headEnd)) {
        --headEnd;
    }
    const bool headByWord = headEnd > 0;
    if (!headByWord) {
        headEnd = kept;
        while (headEnd > 0 && !InsideWord(text, headEnd)) {
            --headEnd;
        }
    }
    std::size_t tailStart = text.size() - kept;
    while (tailStart < text.size() && !StartsWord(text, tailStart)) {
        ++tailStart;
    }
    const bool tailByWord = tailStart < text.size();
    if (!tailByWord) {
        tailStart = text.size() - kept;
        while (tailStart < text.size() && !InsideWord(text, tailStart)) {
            ++tailStart;
        }
    }
    std::u16string shortened;
    shortened.reserve(headEnd + 3 + (text.size() - tailStart));
    shortened += text.substr(0, headEnd);
    // Between words the ellipsis is a word of its own, set off by blanks as the words were.
    if (headByWord) {
        shortened += u' ';
    }
    shortened += ellipsis;
    if (tailByWord) {
        shortened += u' ';
    }
    shortened += text.substr(tailStart);
    return shortened;
}

} // namespace calc
