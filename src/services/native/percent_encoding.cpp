/*
 * Builds the percent-encoded form of a text one byte at a time, so a multi-byte character becomes
 * several %XX groups.
 */
#include "services/native/percent_encoding.h"

namespace bw {

std::string percentEncoded(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned bytes keep letter >> 4 within 0 to 15: the byte 0xC3 gives "%C3".
    for (unsigned char letter : text) {
        const bool unreserved = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
                                (letter >= '0' && letter <= '9') || letter == '-' || letter == '.' || letter == '_' ||
                                letter == '~';
        if (unreserved) {
            encoded += static_cast<char>(letter);
        } else {
            encoded += '%';
            encoded += kHex[letter >> 4];
            encoded += kHex[letter & 0x0F];
        }
    }
    return encoded;
}

}  // namespace bw
