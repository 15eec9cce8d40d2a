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

} // namespace

QString ShortenedInTheMiddle(QStringView text, qsizetype kept) {
    if (text.size() <= 2 * kept + 1) {
        return text.toString();
    }
    qsizetype headEnd = kept;
    while (headEnd > 0 && InsideCharacter(text, headEnd)) {
        --headEnd;
    }
    qsizetype tailStart = text.size() - kept;
    while (tailStart < text.size() && InsideCharacter(text, tailStart)) {
        ++tailStart;
    }
    QString shortened;
    shortened.reserve(headEnd + 1 + (text.size() - tailStart));
    shortened += text.first(headEnd);
    shortened += QChar(ellipsis);
    shortened += text.sliced(tailStart);
    return shortened;
}
