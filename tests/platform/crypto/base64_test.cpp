/*
 * Checks base64Encode and base64Decode against published vectors, against a slow bit-by-bit
 * encoder written here, and against damaged text. Random input comes from seeded generators, so a
 * failing case can be repeated. Decoding returns an optional: blanks and line breaks are skipped,
 * while foreign characters, missing padding and misplaced padding give no value. Long inputs
 * matter as much as short ones, because they reach the code that handles several characters at a
 * time.
 */
#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace bw::crypto {
namespace {

struct Base64Vector {
    std::string plain;
    std::string encoded;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the type's namespace.
void PrintTo(const Base64Vector& vector, std::ostream* out) {
    *out << '"' << vector.encoded << '"';
}

class Base64Vectors : public ::testing::TestWithParam<Base64Vector> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
    const auto& [plain, encoded] = GetParam();
    EXPECT_EQ(base64Encode(asBytes(plain)), encoded);
    const auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(toText(*decoded), plain);
}

// RFC 4648 section 10, plus bytes that use "+" and "/" and a zero byte.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Base64Vector{"", ""}, Base64Vector{"f", "Zg=="}, Base64Vector{"fo", "Zm8="},
                                           Base64Vector{"foo", "Zm9v"}, Base64Vector{"foob", "Zm9vYg=="},
                                           Base64Vector{"fooba", "Zm9vYmE="}, Base64Vector{"foobar", "Zm9vYmFy"},
                                           Base64Vector{"\xfb\xff\xbf", "+/+/"},
                                           Base64Vector{std::string("a\0b", 3), "YQBi"}));

TEST(Base64, EveryByteValueRoundTrips) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = base64Encode(all);
    // 256 bytes are 85 full groups of three and one byte over, so 86 groups of four characters:
    // 344.
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(base64Decode(text), all);
}

TEST(Base64, DecodingSkipsLineBreaksAndBlanks) {
    EXPECT_EQ(base64Decode("Zm9v\nYmFy\r\n"), Bytes(asBytes("foobar").begin(), asBytes("foobar").end()));
    EXPECT_EQ(base64Decode(" Zm9v YmE=\t"), Bytes(asBytes("fooba").begin(), asBytes("fooba").end()));
}

// Bit by bit, six at a time, as RFC 4648 describes it.
std::string referenceEncode(const Bytes& bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    const std::size_t bitCount = bytes.size() * 8;
    for (std::size_t bit = 0; bit < bitCount; bit += 6) {
        unsigned value = 0;
        for (std::size_t i = bit; i < bit + 6; ++i) {
            // Takes bit i counted from the top of the first byte, and 0 past the end. For "f",
            // 01100110, the first six bits give 25, "Z"; the last two with four zeros give 32,
            // "g". Padding then makes "Zg==".
            const unsigned set = i < bitCount ? bytes[i / 8] >> (7 - i % 8) & 1 : 0;
            value = value << 1 | set;
        }
        text += kAlphabet[value];
    }
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes seededBytes(std::size_t count, unsigned seed) {
    // The standard fixes the sequence of mt19937 for a given seed, so the same bytes come out on
    // each platform.
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

// Every length up to a few of the encoder's eight-byte steps, and the short ones that take each padding.
TEST(Base64, EveryShortLengthMatchesTheReferenceEncoder) {
    for (std::size_t length = 0; length <= 40; ++length) {
        for (unsigned seed : {1u, 2u}) {
            // Mixing the length into the seed gives each length its own data instead of a longer
            // run of the same bytes.
            const Bytes bytes = seededBytes(length, seed + static_cast<unsigned>(length) * 7);
            const std::string text = base64Encode(bytes);
            ASSERT_EQ(text, referenceEncode(bytes)) << length;
            ASSERT_EQ(base64Decode(text), bytes) << length;
        }
    }
}

TEST(Base64, LongRandomBufferMatchesTheReferenceEncoder) {
    // The lengths leave 1, 2, 0 and 1 bytes over after groups of three, so the long path meets
    // each kind of ending.
    for (std::size_t length : {7000u, 7001u, 7002u, 65536u}) {
        const Bytes bytes = seededBytes(length, static_cast<unsigned>(length));
        const std::string text = base64Encode(bytes);
        EXPECT_EQ(text, referenceEncode(bytes)) << length;
        EXPECT_EQ(base64Decode(text), bytes) << length;
    }
}

// A bad character anywhere in a long text, at any place of its group, is refused.
TEST(Base64, BadCharacterAtAnyPlaceOfALongTextGivesNoValue) {
    // 300 bytes encode to exactly 400 characters without padding, so each place that gets damaged
    // held a data character.
    const std::string text = base64Encode(seededBytes(300, 5));
    for (std::size_t place = 0; place < text.size(); ++place) {
        // Besides plain punctuation, these cover a character of the URL-safe alphabet, a byte
        // above 127, which is negative where char is signed, and a zero byte. Blanks are left out
        // because the decoder skips them.
        for (char bad : {'!', '-', '\x80', '\0'}) {
            std::string damaged = text;
            damaged[place] = bad;
            ASSERT_FALSE(base64Decode(damaged).has_value()) << place;
        }
    }
}

// Every byte value at each place of a group: only the alphabet's characters decode, to bytes that encode back
// to the same text.
TEST(Base64, OnlyTheAlphabetDecodesAtEachPlaceOfAGroup) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string text = base64Encode(seededBytes(18, 3));
    // 18 bytes give 24 characters, or six groups. Places 4 to 7 are the second group, with other
    // groups on both sides. A blank put there is skipped and leaves 23 characters, so it is
    // refused like the characters outside the alphabet.
    for (std::size_t place = 4; place < 8; ++place) {
        for (int value = 0; value < 256; ++value) {
            std::string changed = text;
            changed[place] = static_cast<char>(value);
            const auto decoded = base64Decode(changed);
            const bool inAlphabet = kAlphabet.find(static_cast<char>(value)) != std::string_view::npos;
            ASSERT_EQ(decoded.has_value(), inAlphabet) << place << " " << value;
            if (decoded) {
                // A group without padding uses all 24 of its bits, so no change to a character can
                // get lost on the way back.
                ASSERT_EQ(base64Encode(*decoded), changed) << place << " " << value;
            }
        }
    }
}

// Blanks and padding in the middle of a long text end the four-at-a-time run; the rest decodes as before.
TEST(Base64, LongTextWithLineBreaksDecodesLikeTheUnbrokenText) {
    const Bytes bytes = seededBytes(1000, 9);
    const std::string text = base64Encode(bytes);
    std::string broken;
    // 1000 bytes make 1336 characters, so this gives 21 lines, the last one shorter. As 64 is a
    // multiple of four, each break falls between two groups.
    for (std::size_t i = 0; i < text.size(); i += 64) broken += text.substr(i, 64) + "\n";
    EXPECT_EQ(base64Decode(broken), bytes);
    // Place 400 is also a group boundary, yet a padding character there is refused because data
    // follows it.
    EXPECT_FALSE(base64Decode(text.substr(0, 400) + "=" + text.substr(400)).has_value());
}

class Base64Garbage : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64Garbage, GivesNoValue) {
    EXPECT_FALSE(base64Decode(GetParam()).has_value()) << GetParam();
}

// The cases cover incomplete groups, too much padding, data after padding and foreign characters.
// "Zg" shows that padding is required. "not base64 at all" uses just alphabet characters and
// blanks; without the blanks it has 14 characters, which is not a multiple of four. The text with
// a zero byte needs its explicit length, or the string would end there.
INSTANTIATE_TEST_SUITE_P(Malformed, Base64Garbage,
                         ::testing::Values("Zm9", "Zg", "Zg=", "Z===", "====", "=", "Zm9vYg===", "Zm=v", "Zg==Zm9v",
                                           "Zm9v!mFy", "Zm9v-_==", "Zm9v\x80mFy", std::string("Zm\0v", 4), "-",
                                           "not base64 at all"));

}  // namespace
}  // namespace bw::crypto
