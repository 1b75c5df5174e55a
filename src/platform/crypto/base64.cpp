#include "platform/crypto/base64.h"

#include <array>

namespace bw::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string base64Encode(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const std::uint8_t* in = bytes.data();
    const std::uint8_t* const wholeGroupsEnd = in + bytes.size() / 3 * 3;
    for (; in != wholeGroupsEnd; in += 3, out += 4) {
        const std::uint32_t group = in[0] << 16 | in[1] << 8 | in[2];
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[group >> 12 & 0x3F];
        out[2] = kAlphabet[group >> 6 & 0x3F];
        out[3] = kAlphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() % 3;
    if (rest > 0) {
        const std::uint32_t group = in[0] << 16 | (rest == 2 ? in[1] << 8 : 0);
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[group >> 12 & 0x3F];
        if (rest == 2) out[2] = kAlphabet[group >> 6 & 0x3F];
    }
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    Bytes bytes(text.size() / 4 * 3 + 3);
    std::uint8_t* out = bytes.data();
    std::size_t next = 0;
    // Runs of whole groups without blanks or padding, the common case, go four characters at a time.
    for (; next + 4 <= text.size(); next += 4, out += 3) {
        const std::uint8_t a = kDecodeTable[static_cast<unsigned char>(text[next])];
        const std::uint8_t b = kDecodeTable[static_cast<unsigned char>(text[next + 1])];
        const std::uint8_t c = kDecodeTable[static_cast<unsigned char>(text[next + 2])];
        const std::uint8_t d = kDecodeTable[static_cast<unsigned char>(text[next + 3])];
        if ((a | b | c | d) == kInvalid) break;  // valid values are below 64, so one invalid shows
        out[0] = static_cast<std::uint8_t>(a << 2 | b >> 4);
        out[1] = static_cast<std::uint8_t>(b << 4 | c >> 2);
        out[2] = static_cast<std::uint8_t>(c << 6 | d);
    }

    std::uint32_t group = 0;
    int groupLength = 0;
    int padding = 0;
    for (char c : text.substr(next)) {
        const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value != kInvalid && padding == 0) {
            group = group << 6 | value;
            if (++groupLength == 4) {
                out[0] = static_cast<std::uint8_t>(group >> 16);
                out[1] = static_cast<std::uint8_t>(group >> 8);
                out[2] = static_cast<std::uint8_t>(group);
                out += 3;
                group = 0;
                groupLength = 0;
            }
        } else if (c == '=') {
            // Padding may only fill the third and fourth places of the last group.
            if (groupLength + padding < 2 || ++padding > 2) return std::nullopt;
        } else if (!isBlank(c)) {
            return std::nullopt;
        }
    }
    if (padding > 0) {
        if (groupLength + padding != 4) return std::nullopt;
        group <<= 6 * padding;
        *out++ = static_cast<std::uint8_t>(group >> 16);
        if (groupLength == 3) *out++ = static_cast<std::uint8_t>(group >> 8);
    } else if (groupLength != 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace bw::crypto
