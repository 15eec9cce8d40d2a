#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// The text the error box shows for a failure's message: the message with a final "." unless it
// is empty or already ends in a character whose code is not above that of "." (a period, a
// blank, a hyphen), so each calculation message reads as a sentence without doubling a period.
std::u16string ErrorBoxText(std::u16string_view message);

// The same with the text the message quotes shortened in the middle to `kept` units at either
// end (ShortenedInTheMiddle): what a box shows of a message that quotes a field of any length.
std::u16string ShortenedErrorBoxText(std::u16string_view message, std::size_t kept);

} // namespace calc
