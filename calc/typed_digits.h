#pragma once

#include <string>
#include <string_view>

namespace calc {

// Numbers as a Persian or Arabic user types them. On such a keyboard the top row types Persian
// (U+06F0 to U+06F9) or Arabic-Indic (U+0660 to U+0669) digits, which no number text accepts.
//
// Only the digits are turned into 0 to 9: a letter, a word or a sentence stays as it was, so that
// a text that is not a number still fails with the text the user sees. Every front end applies
// this to what is typed, pasted or dropped into a field.
std::u16string WithAsciiDigits(std::u16string_view text);

} // namespace calc
