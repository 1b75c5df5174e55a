#include "platform/json/text_decoding.h"

#include <optional>

namespace bw::json {
namespace {

// The byte an escape letter stands for, or 0 when it is not a one-letter escape.
char escapedByte(char letter) {
    switch (letter) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '/':
            return '/';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

// Four hexadecimal digits, advancing past them.
std::optional<unsigned> readHex4(char*& at) {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i, ++at) {
        const char c = *at;
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value += static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value += static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value += static_cast<unsigned>(c - 'A' + 10);
        } else {
            // The closing zero byte is no digit either, so a cut-off escape stops here without
            // reading past it.
            return std::nullopt;
        }
    }
    return value;
}

// Writes one to four bytes by the size of the code point and returns the new end: 0xE9 becomes C3
// A9, 0x20AC becomes E2 82 AC.
char* writeUtf8(char* out, unsigned codePoint) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (codePoint < 0x80) {
        *out++ = byte(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = byte(0xC0 | (codePoint >> 6));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = byte(0xE0 | (codePoint >> 12));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = byte(0xF0 | (codePoint >> 18));
        *out++ = byte(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = byte(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = byte(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// Both text pointers are null here, so callers check error before using them.
TextDecoding failure(rapidjson::ParseErrorCode code, const char* at) {
    return TextDecoding{nullptr, nullptr, code, at};
}

}  // namespace

TextDecoding decodeEscapedText(char* at) {
    // A decoded escape is never longer than the escape itself, so the output trails the input.
    char* out = at;
    for (;;) {
        const char c = *at;
        if (isPlainTextByte(c)) {
            *out++ = *at++;
            continue;
        }
        if (c == '"') return TextDecoding{out, at + 1};
        if (c == '\0') return failure(rapidjson::kParseErrorStringMissQuotationMark, at);
        // An unescaped control byte is not allowed inside a text.
        if (c != '\\') return failure(rapidjson::kParseErrorStringEscapeInvalid, at);
        // Kept so that errors in the escape are reported at its backslash.
        const char* escape = at++;
        // Zero means no match and leaves the cursor on the letter for the test for u below.
        if (const char byte = escapedByte(*at)) {
            *out++ = byte;
            ++at;
            continue;
        }
        if (*at != 'u') return failure(rapidjson::kParseErrorStringEscapeInvalid, escape);
        ++at;
        const std::optional<unsigned> unit = readHex4(at);
        if (!unit) return failure(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escape);
        unsigned codePoint = *unit;
        // The second byte is looked at only after a backslash, so the check stays within the zero
        // byte.
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            // A high surrogate must be followed by the escape of a low one.
            if (at[0] != '\\' || at[1] != 'u') {
                return failure(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escape);
            }
            at += 2;
            const std::optional<unsigned> low = readHex4(at);
            if (!low) return failure(rapidjson::kParseErrorStringUnicodeEscapeInvalidHex, escape);
            if (*low < 0xDC00 || *low > 0xDFFF) {
                return failure(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, escape);
            }
            // Each half carries ten bits: D83D and DE00 give 0x3D << 10 | 0x200 = 0xF600, plus
            // 0x10000 is 0x1F600.
            codePoint = (((codePoint - 0xD800) << 10) | (*low - 0xDC00)) + 0x10000;
        }
        out = writeUtf8(out, codePoint);
    }
}

}  // namespace bw::json
