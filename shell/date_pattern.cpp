#include "shell/date_pattern.h"

std::vector<PatternToken> TokenizePattern(QStringView pattern, QStringView letters) {
    std::vector<PatternToken> tokens;
    const auto literal = [&tokens](QChar c) {
        if (tokens.empty() || !tokens.back().letter.isNull()) {
            tokens.push_back({});
        }
        tokens.back().text += c;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            ++i;
            if (i < pattern.size() && pattern[i] == u'\'') {
                literal(pattern[i++]); // '' outside quotes is one quote
                continue;
            }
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
        } else if ((c == u'a' || c == u'A') && letters.contains(u'a')) {
            tokens.push_back({QChar(u'a'), 1, {}});
            i += i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P') ? 2
                                                                                              : 1;
        } else if (letters.contains(c)) {
            qsizetype run = 1;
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
