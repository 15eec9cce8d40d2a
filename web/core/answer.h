#pragma once

// What the core's C functions hand back to JavaScript: one block the caller owns and gives back
// to ll_release, holding its kind (0 a text, else the failure's class), its length in UTF-16
// units, then the units.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

// The kinds of an answer; core.mjs names them in the same order.
enum class Kind : std::uint32_t { text, convertError, zeroDivide, invalidOp, overflow };

inline void* Answer(Kind kind, std::u16string_view text) {
    struct Header {
        Kind kind;
        std::uint32_t length;
    };
    void* block = std::malloc(sizeof(Header) + text.size() * sizeof(char16_t));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const Header header{kind, static_cast<std::uint32_t>(text.size())};
    std::memcpy(block, &header, sizeof header);
    auto* units = static_cast<char16_t*>(block) + sizeof(Header) / sizeof(char16_t);
    std::memcpy(units, text.data(), text.size() * sizeof(char16_t));
    return block;
}
