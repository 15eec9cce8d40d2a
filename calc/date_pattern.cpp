/*
 * Walks a pattern once from left to right and cuts it into tokens, each step consuming a quoted
 * stretch, a day-half marker, a run of one letter or a single literal character. Neighbouring
 * literal characters gather in one token, quoted or not. With the letters "dM", "d 'de' MMMM"
 * gives d once, the text " de " and M four times.
 */
#include "calc/date_pattern.h"

namespace calc {

std::vector<PatternToken> TokenizePattern(std::u16string_view pattern,
                                          std::u16string_view letters) {
    std::vector<PatternToken> tokens;
    const auto literal = [&tokens](char16_t c) {
        if (tokens.empty() || tokens.back().letter != 0) {
            tokens.push_back({});
        }
        tokens.back().text += c;
    };
    const auto isLetter = [letters](char16_t c) {
        return letters.find(c) != std::u16string_view::npos;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        if (c == u'\'') {
            ++i;
            if (i < pattern.size() && pattern[i] == u'\'') {
                literal(pattern[i++]); // '' outside quotes is one quote
                continue;
            }
            // A quote that is never closed makes the rest of the pattern literal.
            while (i < pattern.size()) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                        literal(pattern[i]);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal(pattern[i++]);
            }
        } else if ((c == u'a' || c == u'A') && isLetter(u'a')) {
            // Tested before ordinary letters so that A and a both give this token with count 1;
            // "aa" gives two tokens.
            tokens.push_back({u'a', 1, {}});
            const bool twoLetters =
                i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P');
            i += twoLetters ? 2U : 1U;
        } else if (isLetter(c)) {
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) {
                ++run;
            }
            tokens.push_back({c, run, {}});
            i += run;
        } else {
            literal(c);
            ++i;
        }
    }
    return tokens;
}

} // namespace calc
