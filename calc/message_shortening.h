#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// A text shortened in the middle for display: at most `kept` UTF-16 units from its start and as
// many from its end, joined by a horizontal ellipsis, or the text itself when it is no longer
// than that. The cuts fall between words where the kept parts hold a blank, and the ellipsis
// then stands between blanks; inside one long word they fall anywhere but inside a run of digits,
// so that no number is shown as a shorter one («209» as «20…»). They never split what a reader
// counts as one character: a surrogate pair, a letter and its combining marks, a zero-width
// joiner's neighbours. Only as long as what is kept, so that shortening a text of millions of
// characters costs next to nothing.
std::u16string ShortenedInTheMiddle(std::u16string_view text, std::size_t kept);

} // namespace calc
