#pragma once

#include <rapidjson/error/error.h>

#include <array>

namespace bw::json {

// Whether a byte inside a quoted text stands for itself: not the closing quote, a backslash or a control byte.
inline constexpr std::array<bool, 256> kPlainTextBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 256; ++byte) plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

inline bool isPlainTextByte(char c) {
    return kPlainTextBytes[static_cast<unsigned char>(c)];
}

struct TextDecoding {
    // The end of the decoded text.
    char* end = nullptr;
    // The byte after the closing quote.
    char* next = nullptr;
    rapidjson::ParseErrorCode error = rapidjson::kParseErrorNone;
    const char* errorAt = nullptr;
};

// Decodes the rest of a quoted text in place, from its first byte that is not plain: escapes become the bytes
// they stand for (UTF-8 for \u escapes, surrogate pairs joined); other bytes are kept as they are. The text
// must end with a zero byte, which stops an unclosed text.
TextDecoding decodeEscapedText(char* at);

}  // namespace bw::json
