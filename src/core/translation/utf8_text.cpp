/*
 * Decodes UTF-8 one character at a time. isValid and reverseCharacters both walk a text by the
 * length decodeAt reports; the first stops at a malformed byte, the second carries it along.
 */
#include "core/translation/utf8_text.h"

#include <vector>

namespace bw::utf8 {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<DecodedChar> decodeAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return DecodedChar{lead, 1};

    // The lead byte gives the length, its payload bits and the smallest code point of that length.
    struct Form {
        unsigned char mask;
        unsigned char pattern;
        std::size_t length;
        char32_t smallest;
    };
    static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : kForms) {
        // The patterns exclude each other, so at most one form matches; a continuation byte or a
        // lead from 0xF8 up matches none.
        if ((lead & candidate.mask) == candidate.pattern) form = &candidate;
    }
    if (!form) return std::nullopt;
    const std::size_t length = form->length;
    // The inverted mask keeps the payload bits. For the bytes C3 A9: 0xC3 & 0x1F is 3, then (3 <<
    // 6) | 0x29 gives 0xE9, "é".
    char32_t codePoint = lead & static_cast<unsigned char>(~form->mask);
    // Checked before the loop, which would otherwise read past the end of a truncated character.
    if (text.size() - offset < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum 0x80, and is rejected as overlong.
    if (codePoint < form->smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return DecodedChar{codePoint, length};
}

bool isValid(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const auto decoded = decodeAt(text, offset);
        if (!decoded) return false;
        offset += decoded->length;
    }
    return true;
}

std::string reverseCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto decoded = decodeAt(text, offset);
        // Stepping one byte over malformed input keeps the loop moving and loses nothing, so the
        // result is as long as the text.
        const std::size_t length = decoded ? decoded->length : 1;
        characters.push_back(text.substr(offset, length));
        offset += length;
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed.append(*it);
    return reversed;
}

}  // namespace bw::utf8
