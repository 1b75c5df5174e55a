/*
 * Converts GUIDs between text and 16 bytes. Parsing strips brackets, then hyphens, and leaves the
 * digit check to one shared routine, so each accepted form ends as 32 hexadecimal digits.
 */
#include "core/json/guid.h"

#include <cstddef>

namespace bw {
namespace {

// Offsets in the finished text, counting earlier hyphens: 8, then 8 + 1 + 4 = 13, 18 and 23.
constexpr std::size_t kHyphenPositions[] = {8, 13, 18, 23};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Guid> parseDigits(std::string_view digits) {
    if (digits.size() != 32) return std::nullopt;
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        const int high = hexValue(digits[2 * i]);
        const int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127.
        guid.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return guid;
}

std::optional<Guid> parseHyphenated(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::string digits;
    digits.reserve(32);
    std::size_t nextHyphen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (nextHyphen < std::size(kHyphenPositions) && i == kHyphenPositions[nextHyphen]) {
            if (text[i] != '-') return std::nullopt;
            ++nextHyphen;
        } else {
            // A hyphen in any other place lands among the digits and is refused by hexValue.
            digits.push_back(text[i]);
        }
    }
    return parseDigits(digits);
}

}  // namespace

std::optional<Guid> Guid::parse(std::string_view text) {
    if (text.size() == 32) return parseDigits(text);
    // 38 is the 36-character form plus two brackets. Mismatched brackets are not stripped, so the
    // text then fails the length check for 36.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    return parseHyphenated(text);
}

std::string Guid::toString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    std::size_t nextHyphen = 0;
    for (const std::uint8_t byte : bytes) {
        // The text's length so far is the offset of the next character, so a hyphen goes in before
        // the byte that would start a new group.
        if (nextHyphen < std::size(kHyphenPositions) && text.size() == kHyphenPositions[nextHyphen]) {
            text.push_back('-');
            ++nextHyphen;
        }
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace bw
