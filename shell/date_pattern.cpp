/*
 * Adapts the calc tokenizer to Qt: the texts go in as views, uncopied, and the tokens come back in
 * order as Qt types.
 */
#include "shell/date_pattern.h"

#include "calc/date_pattern.h"

std::vector<PatternToken> TokenizePattern(QStringView pattern, QStringView letters) {
    const auto units = [](QStringView text) {
        return std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size()));
    };
    std::vector<PatternToken> tokens;
    for (const calc::PatternToken& token : calc::TokenizePattern(units(pattern), units(letters))) {
        // Letter 0 marks literal text and becomes the null QChar.
        tokens.push_back({token.letter == 0 ? QChar() : QChar(token.letter),
                          static_cast<qsizetype>(token.count),
                          QString::fromStdU16String(token.text)});
    }
    return tokens;
}
