#include "shell/message_shortening.h"

namespace {

constexpr char16_t ellipsis = u'\u2026';
constexpr char16_t zeroWidthJoiner = u'\u200D';

// Whether a cut just before `at` would split what a reader sees as one character.
bool InsideCharacter(QStringView text, qsizetype at) {
    if (at <= 0 || at >= text.size()) {
        return false;
    }
    const QChar next = text[at];
    // Variation selectors are marks too.
    return next.isLowSurrogate() || next.isMark() || next.unicode() == zeroWidthJoiner ||
           text[at - 1].unicode() == zeroWidthJoiner;
}

bool InsideDigits(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isDigit() && text[at].isDigit();
}

// A cut before `at` that ends a word (for the head) or starts one (for the tail).
bool EndsWord(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isSpace() && !text[at - 1].isSpace() &&
           !InsideCharacter(text, at);
}

bool StartsWord(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isSpace() && !text[at].isSpace() &&
           !InsideCharacter(text, at);
}

bool InsideWord(QStringView text, qsizetype at) {
    return !InsideCharacter(text, at) && !InsideDigits(text, at);
}

} // namespace

QString ShortenedInTheMiddle(QStringView text, qsizetype kept) {
    if (text.size() <= 2 * kept + 1) {
        return text.toString();
    }
    qsizetype headEnd = kept;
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
    qsizetype tailStart = text.size() - kept;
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
    QString shortened;
    shortened.reserve(headEnd + 3 + (text.size() - tailStart));
    shortened += text.first(headEnd);
    // Between words the ellipsis is a word of its own, set off by blanks as the words were.
    if (headByWord) {
        shortened += u' ';
    }
    shortened += QChar(ellipsis);
    if (tailByWord) {
        shortened += u' ';
    }
    shortened += text.sliced(tailStart);
    return shortened;
}
