#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace bw {

// Turns names written in Greek, Cyrillic and accented Latin letters into plain Latin letters.
class Transliterate {
public:
    // Each character found in the table replaced by its entry (which may be two letters or empty); every
    // other character, and bytes that are not UTF-8, stay as they are.
    static std::string transliterate(std::string_view s);

    // One character to its Latin replacement.
    static const std::unordered_map<char32_t, std::string_view>& char_map();
};

}  // namespace bw
