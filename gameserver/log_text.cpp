/*
 * Prepares and checks text byte by byte: printable escapes control bytes for the log, and
 * isValidUtf8 decodes sequences to judge them. The two are independent and keep no state;
 * printable does not check the encoding and passes bytes from 0x80 up unchanged.
 */
#include "gameserver/log_text.h"

#include <fmt/format.h>

namespace bw::gameserver {

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // As a signed char, a byte such as 0xc3 would be negative, fall below 0x20 and be escaped,
        // breaking up UTF-8 letters.
        const auto byte = static_cast<unsigned char>(c);
        // Doubling the backslash keeps a typed backslash and "n" distinct from an escaped line
        // break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Sequence length, the lead's payload bits and the smallest code point of that length.
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            code = lead & 0x1f;
            smallest = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            code = lead & 0x0f;
            smallest = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            code = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end is
        // refused without reading past the text.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: e2 82 ac gives 0x2, then 0x82, then 0x20ac.
            code = (code << 6) | (next & 0x3f);
        }
        // The bytes c0 af decode to 0x2f, which is below 0x80 and so an overlong form.
        if (code < smallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

}  // namespace bw::gameserver
