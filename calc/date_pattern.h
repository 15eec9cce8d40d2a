#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// One piece of a date or time pattern: a run of one pattern letter, or literal text (quoted text
// already unquoted).
struct PatternToken {
    char16_t letter = 0; // 0 for literal text
    std::size_t count = 0;
    std::u16string text;
};

// Splits a pattern into letter runs and literal text. `letters` are the pattern letters of the
// kind at hand; any other character, and anything between single quotes, is literal ('' is one
// quote). A day-half marker is written "AP", "ap", "A" or "a" and comes out as one 'a' token.
std::vector<PatternToken> TokenizePattern(std::u16string_view pattern, std::u16string_view letters);

} // namespace calc
