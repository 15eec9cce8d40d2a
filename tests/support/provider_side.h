#pragma once

// Both providers of the extended type in one program: each side is tests/support/
// provider_side.cpp compiled against one provider, and values cross between them as the 80-bit
// encoding they share. Failures come back as their messages, so that a step that fails on one
// side and not on the other is a difference like any other.

#include "calc/extended_encoding.h"

#include <string>
#include <string_view>

namespace calc_test {

using calc::ExtendedEncoding;

struct Outcome {
    ExtendedEncoding value;
    std::u16string failure; // the message, empty when the step succeeded

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct TextOutcome {
    std::u16string text;
    std::u16string failure;

    friend bool operator==(const TextOutcome&, const TextOutcome&) = default;
};

struct Provider {
    const char* name;
    void (*setEnvironment)();
    Outcome (*divide)(ExtendedEncoding, ExtendedEncoding);
    Outcome (*multiply)(ExtendedEncoding, ExtendedEncoding);
    Outcome (*add)(ExtendedEncoding, ExtendedEncoding);
    Outcome (*subtract)(ExtendedEncoding, ExtendedEncoding);
    Outcome (*log10)(ExtendedEncoding);
    Outcome (*read)(std::u16string_view text, char16_t separator);
    std::u16string (*write)(ExtendedEncoding, char16_t separator);
    TextOutcome (*flowIndex)(std::u16string_view omega2, std::u16string_view omega1,
                             std::u16string_view n2, std::u16string_view n1);
    TextOutcome (*intercept)(std::u16string_view omega2, std::u16string_view slope,
                             std::u16string_view n2);
    TextOutcome (*liquidLimit)(std::u16string_view slope, std::u16string_view intercept);
};

extern const Provider x87;
extern const Provider mpfr;

} // namespace calc_test
