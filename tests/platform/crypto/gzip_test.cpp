/*
 * Tests gzip compression and decompression within the process: round trips, joined members,
 * damaged streams and the output limit. Most tests start from compressed(), which yields a good
 * stream, then change or limit it and look at the optional that gzipDecompress returns. Failures
 * are also checked through LogCapture, created just before the call under test so that only that
 * call's lines are counted.
 */
#include "platform/crypto/gzip.h"

#include "platform/crypto/secure_random.h"
#include "support/log_capture.h"
#include "text_case.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bw::crypto {
namespace {

using test::LogCapture;
using test::TextCase;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes compressed(std::string_view text) {
    // ASSERT macros need a function returning void, so a failure is recorded with EXPECT and an
    // empty value lets the caller go on.
    auto bytes = gzipCompress(asBytes(text));
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

class GzipRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(GzipRoundTrip, DecompressesToTheOriginal) {
    const Bytes packed = compressed(GetParam().text);
    // A member has at least a 10-byte header and an 8-byte trailer, 18 bytes in all; stopping here
    // also keeps the indexing below in range.
    ASSERT_GE(packed.size(), 18u);
    // RFC 1952 member header: magic 1f 8b, method 8 (deflate).
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 0x08);
    EXPECT_EQ(gzipDecompress(packed), bytesOf(GetParam().text));
}

// The random bytes cannot be compressed, so packed is larger than its input there, while the
// single repeated letter is the opposite extreme.
INSTANTIATE_TEST_SUITE_P(Texts, GzipRoundTrip,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"Braces", "{}"},
                                           TextCase{"NonAscii", "Grün ключ 🐱 ümlaut"},
                                           TextCase{"MegabyteOfOneLetter", std::string(1 << 20, 'z')},
                                           TextCase{"RandomBytes", toText(randomBytes(300 * 1024))}),
                         test::textCaseName);

TEST(Gzip, RepetitiveTextShrinks) {
    EXPECT_LT(compressed(std::string(100000, 'a')).size(), 1000u);
}

// The gzip format lets members follow one another. A reader that stopped at the first trailer
// would return only "first,".
TEST(Gzip, ConcatenatedMembersDecompressToTheirJoinedTexts) {
    Bytes both = compressed("first,");
    const Bytes second = compressed("second");
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(gzipDecompress(both), bytesOf("first,second"));
}

// One way to spoil a good stream; apply edits the bytes in place. A plain function pointer is
// enough because the lambdas below capture nothing.
struct Damage {
    std::string name;
    void (*apply)(Bytes&);
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class GzipDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(GzipDamaged, GivesNoValueAndIsLogged) {
    Bytes packed = compressed("a text long enough to have a body worth damaging, repeated, repeated, repeated");
    GetParam().apply(packed);
    const LogCapture log;
    EXPECT_FALSE(gzipDecompress(packed).has_value());
    EXPECT_TRUE(log.holdsOneException("[Gzip] Decompression failed"));
}

// The trailer is the CRC in the last 8 to 5 bytes and the text length in the last 4, so size - 8
// hits the CRC and size - 4 the lowest byte of the length. In both cases the body still inflates,
// and just the trailer comparison can reveal the damage.
INSTANTIATE_TEST_SUITE_P(Kinds, GzipDamaged,
                         ::testing::Values(Damage{"Empty", [](Bytes& b) { b.clear(); }},
                                           Damage{"NotGzip", [](Bytes& b) { b = bytesOf("plain text, not gzip"); }},
                                           Damage{"HeaderOnly", [](Bytes& b) { b.resize(10); }},
                                           Damage{"TruncatedBody", [](Bytes& b) { b.resize(b.size() / 2); }},
                                           Damage{"MissingTrailer", [](Bytes& b) { b.resize(b.size() - 4); }},
                                           Damage{"WrongCrc", [](Bytes& b) { b[b.size() - 8] ^= 0xff; }},
                                           Damage{"WrongLength", [](Bytes& b) { b[b.size() - 4] ^= 0x01; }},
                                           Damage{"TrailingGarbage", [](Bytes& b) { b.push_back('x'); }},
                                           Damage{
                                               "ZlibWrapperInstead",
                                               [](Bytes& b) { b = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}; }}),
                         [](const auto& info) { return info.param.name; });

// The limit is inclusive: 200000 bytes pass with a limit of 200000 and fail with 199999, the
// number expected in the message.
TEST(GzipLimit, OutputUpToTheLimitIsAcceptedAndBeyondIsRefused) {
    const std::string text(200000, 'q');
    const Bytes packed = compressed(text);
    EXPECT_EQ(gzipDecompress(packed, text.size()), bytesOf(text));

    const LogCapture log;
    EXPECT_FALSE(gzipDecompress(packed, text.size() - 1).has_value());
    EXPECT_TRUE(log.holdsOneException("[Gzip] Decompression failed: the output exceeds 199999 bytes"));
}

TEST(GzipLimit, HighlyCompressedInputIsStoppedAtTheDefaultLimit) {
    // About 64 KB of gzip that would expand past the default limit.
    const Bytes packed = compressed(std::string(kDefaultGunzipLimit + 1, '\0'));
    // Confirms that the input itself is small, so the refusal comes from the size of the output.
    ASSERT_LT(packed.size(), 200u * 1024);
    const LogCapture log;
    EXPECT_FALSE(gzipDecompress(packed).has_value());
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace bw::crypto
