#include "platform/crypto/base64.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BW_BASE64_SSSE3 1
#endif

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

// The two characters of every 12-bit value, so that one lookup gives half of a group's four characters.
using CharacterPair = std::array<char, 2>;

constexpr std::array<CharacterPair, 4096> makePairTable() {
    std::array<CharacterPair, 4096> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 0x3F]};
    return table;
}

constexpr auto kPairTable = makePairTable();

// The eight bytes at in as one big-endian number.
std::uint64_t loadBigEndian(const std::uint8_t* in) {
    std::uint64_t value = 0;
    std::memcpy(&value, in, sizeof value);
    if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
    return value;
}

void writePair(char* out, std::uint64_t twelveBits) {
    std::memcpy(out, kPairTable[twelveBits & 0xFFF].data(), 2);
}

// For the decoding fast path: the value of each character at each of a group's four places, put where it lands
// among the group's three bytes as a memory-order 32-bit word, so that one group is four lookups joined by OR.
// A character outside the alphabet sets bits of the word's unused fourth byte.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr std::uint32_t kInvalidPlaced = kLittleEndian ? 0xFF000000 : 0x000000FF;

constexpr std::uint32_t inMemoryOrder(std::uint32_t group) {
    return kLittleEndian ? (group >> 16 & 0xFF) | (group & 0xFF00) | (group & 0xFF) << 16 : group << 8;
}

using PlacedTable = std::array<std::uint32_t, 256>;

constexpr std::array<PlacedTable, 4> makePlacedTables() {
    std::array<PlacedTable, 4> tables{};
    for (std::size_t place = 0; place < 4; ++place) {
        for (std::size_t c = 0; c < 256; ++c) {
            const std::uint8_t value = kDecodeTable[c];
            tables[place][c] =
                value == kInvalid ? kInvalidPlaced : inMemoryOrder(std::uint32_t{value} << (18 - 6 * place));
        }
    }
    return tables;
}

constexpr auto kPlacedTables = makePlacedTables();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

#ifdef BW_BASE64_SSSE3

// Sixteen characters from twelve bytes with SSSE3, while sixteen bytes remain to load. Returns the first byte
// left.
__attribute__((target("ssse3"))) const std::uint8_t* encodeWithSsse3(const std::uint8_t* in, const std::uint8_t* end,
                                                                     char*& out) {
    // Each 32-bit lane takes one group's bytes b0 b1 b2 as b1 b0 b2 b1, which puts each 6-bit value where one
    // 16-bit multiply moves it into its own byte.
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m128i firstAndThird = _mm_set1_epi32(0x0FC0FC00);
    const __m128i firstAndThirdShift = _mm_set1_epi32(0x04000040);
    const __m128i secondAndFourth = _mm_set1_epi32(0x003F03F0);
    const __m128i secondAndFourthShift = _mm_set1_epi32(0x01000010);
    // The value of each range of the alphabet to add to a 6-bit value to give its character: ranges are told
    // apart by a saturated subtraction (52..61 -> 1..10, 62 -> 11, 63 -> 12) and a comparison (0..25 -> 13).
    const __m128i rangeOffsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                               '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    for (; end - in >= 16; in += 12, out += 16) {
        const __m128i bytes = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), spread);
        const __m128i firstThird = _mm_mulhi_epu16(_mm_and_si128(bytes, firstAndThird), firstAndThirdShift);
        const __m128i secondFourth = _mm_mullo_epi16(_mm_and_si128(bytes, secondAndFourth), secondAndFourthShift);
        const __m128i values = _mm_or_si128(firstThird, secondFourth);
        __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
        const __m128i upperCase = _mm_cmpgt_epi8(_mm_set1_epi8(26), values);
        range = _mm_or_si128(range, _mm_and_si128(upperCase, _mm_set1_epi8(13)));
        const __m128i characters = _mm_add_epi8(_mm_shuffle_epi8(rangeOffsets, range), values);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), characters);
    }
    return in;
}

bool hasSsse3() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

#endif

}  // namespace

std::string base64Encode(ByteView bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    const std::uint8_t* in = bytes.data();
    const std::uint8_t* const end = in + bytes.size();
#ifdef BW_BASE64_SSSE3
    if (hasSsse3()) in = encodeWithSsse3(in, end, out);
#endif
    // Two groups at a time from one eight-byte load, while eight bytes remain to load.
    for (; end - in >= 8; in += 6, out += 8) {
        const std::uint64_t groups = loadBigEndian(in);
        writePair(out, groups >> 52);
        writePair(out + 2, groups >> 40);
        writePair(out + 4, groups >> 28);
        writePair(out + 6, groups >> 16);
    }
    for (; end - in >= 3; in += 3, out += 4) {
        const std::uint32_t group = in[0] << 16 | in[1] << 8 | in[2];
        writePair(out, group >> 12);
        writePair(out + 2, group);
    }
    const std::size_t rest = static_cast<std::size_t>(end - in);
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
    // Runs of whole groups without blanks or padding, the common case, go four characters at a time; each
    // writes a fourth scratch byte, which the room for three more bytes takes.
    for (; next + 4 <= text.size(); next += 4, out += 3) {
        const std::uint32_t placed = kPlacedTables[0][static_cast<unsigned char>(text[next])] |
                                     kPlacedTables[1][static_cast<unsigned char>(text[next + 1])] |
                                     kPlacedTables[2][static_cast<unsigned char>(text[next + 2])] |
                                     kPlacedTables[3][static_cast<unsigned char>(text[next + 3])];
        if ((placed & kInvalidPlaced) != 0) break;
        std::memcpy(out, &placed, sizeof placed);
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
