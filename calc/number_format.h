#pragma once

namespace calc {

// The part of the regional settings that number texts depend on. The shell fills it from the
// user's locale; a caller that has no locale at hand gets the "." of the invariant format.
struct NumberFormat {
    char16_t decimalSeparator = u'.';
};

} // namespace calc
