#include "calc/error_box_text.h"

#include "calc/failures.h"
#include "calc/message_shortening.h"

namespace calc {

std::u16string ErrorBoxText(std::u16string_view message) {
    std::u16string text(message);
    if (!text.empty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}

std::u16string ShortenedErrorBoxText(std::u16string_view message, std::size_t kept) {
    const Failure::Quote quote = QuoteIn(message);
    if (quote.length == 0) {
        return ErrorBoxText(message);
    }
    std::u16string shortened(message.substr(0, quote.offset));
    shortened += ShortenedInTheMiddle(message.substr(quote.offset, quote.length), kept);
    shortened += message.substr(quote.offset + quote.length);
    return ErrorBoxText(shortened);
}

} // namespace calc
