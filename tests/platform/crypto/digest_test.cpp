/*
 * Checks md5, sha1 and hexText against known digests. Inputs go through asBytes and digests come
 * back as raw bytes, which hexText or base64Encode turns into text for comparison. A wrong hexText
 * would therefore fail the digest vectors too, and its own test at the end helps to tell the two
 * apart.
 */
#include "platform/crypto/digest.h"

#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bw::crypto {
namespace {

struct DigestVector {
    std::string input;
    std::string md5Hex;
    std::string sha1Hex;
};

void PrintTo(const DigestVector& vector, std::ostream* out) {
    *out << '"' << vector.input << '"';
}

class DigestVectors : public ::testing::TestWithParam<DigestVector> {};

TEST_P(DigestVectors, MatchPublishedValues) {
    const auto& vector = GetParam();
    EXPECT_EQ(hexText(md5(asBytes(vector.input))), vector.md5Hex);
    EXPECT_EQ(hexText(sha1(asBytes(vector.input))), vector.sha1Hex);
}

// The last input is 56 bytes long. With the end marker and the 8-byte length it no longer fits one
// 64-byte block, so it makes both digests process a second block.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321AndFips180, DigestVectors,
    ::testing::Values(DigestVector{"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                      DigestVector{"abc", "900150983cd24fb0d6963f7d28e17f72",
                                   "a9993e364706816aba3e25717850c26c9cd0d89d"},
                      DigestVector{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
                                   "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
                      DigestVector{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                   "8215ef0796a20bcaaae116d3876c664a", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"}));

TEST(Digest, Sha1OfTheEmptyTextInBase64IsTwentyEightCharactersEndingInPadding) {
    const std::string text = base64Encode(sha1(asBytes("")));
    // A SHA-1 digest has 20 bytes: six groups of three and two bytes over make seven groups of
    // four characters, the last with one "=".
    EXPECT_EQ(text, "2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
}

TEST(Digest, DigestsTheUtf8BytesOfNonAsciiText) {
    // Four Cyrillic letters take two bytes each in UTF-8, so eight bytes are digested. The
    // expected values hold as long as this source is compiled as UTF-8.
    EXPECT_EQ(hexText(md5(asBytes("ключ"))), "c3657b66c60a307292aae11f07b04ae7");
    EXPECT_EQ(hexText(sha1(asBytes("ключ"))), "b36af61a5d76b466e25a17dd979530303417c16f");
}

TEST(HexText, WritesTwoLowerCaseDigitsPerByte) {
    // The values cover a zero byte, a leading zero digit that must be kept, a trailing zero digit
    // and the highest byte.
    const Bytes bytes{0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(hexText(bytes), "000fa0ff");
    EXPECT_EQ(hexText({}), "");
}

}  // namespace
}  // namespace bw::crypto
