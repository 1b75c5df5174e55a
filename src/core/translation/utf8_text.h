#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bw::utf8 {

// One decoded character: its code point and how many bytes of the text it took.
struct DecodedChar {
    char32_t codePoint;
    std::size_t length;
};

// The character that starts at `offset`, or no value when the bytes there are not well-formed UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<DecodedChar> decodeAt(std::string_view text, std::size_t offset);

bool isValid(std::string_view text);

// The characters in reverse order; a byte that is not part of a well-formed character counts as one.
std::string reverseCharacters(std::string_view text);

}  // namespace bw::utf8
