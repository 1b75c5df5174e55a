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
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += kAlphabet[group >> 6 & 0x3F];
        text += kAlphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int groupLength = 0;
    int padding = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c == '=') {
            // Padding may only fill the third and fourth places of the last group.
            if (groupLength + padding < 2 || ++padding > 2) return std::nullopt;
            continue;
        }
        const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kInvalid || padding > 0) return std::nullopt;
        group = group << 6 | value;
        if (++groupLength == 4) {
            bytes.push_back(group >> 16 & 0xFF);
            bytes.push_back(group >> 8 & 0xFF);
            bytes.push_back(group & 0xFF);
            group = 0;
            groupLength = 0;
        }
    }
    if (padding == 0) {
        if (groupLength != 0) return std::nullopt;
        return bytes;
    }
    if (groupLength + padding != 4) return std::nullopt;
    group <<= 6 * padding;
    bytes.push_back(group >> 16 & 0xFF);
    if (groupLength == 3) bytes.push_back(group >> 8 & 0xFF);
    return bytes;
}

}  // namespace bw::crypto
