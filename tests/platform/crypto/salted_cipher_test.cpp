/*
 * Tests key derivation and the salted cipher, whose text is Base64 over 8 magic bytes, an 8-byte
 * salt and AES-256-CBC blocks. A known text made with openssl anchors the format; most failure
 * tests decode it, alter or cut the bytes, encode them again and expect no value. LogCapture tells
 * the two kinds of refusal apart: bad lengths are silent, other failures leave one logged
 * exception. The last tests cover state kept between calls and use from several threads.
 */
#include "platform/crypto/salted_cipher.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace bw::crypto {
namespace {

using test::LogCapture;

constexpr std::string_view kPassPhrase = "pass phrase: ключ";
constexpr Salt kSalt{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

// Made with: printf 'Hello, Bellwick!\n' | openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -pass pass:...,
// with "Salted__" and the salt put in front, as the tool writes them when it draws the salt itself.
constexpr std::string_view kKnownPlaintext = "Hello, Bellwick!\n";
// Decodes to 48 bytes: 16 of magic and salt, then 32 of ciphertext, since the 17-byte plaintext is
// padded to two blocks. The cuts and offsets in the tests below rely on these sizes.
constexpr std::string_view kKnownCiphertext = "U2FsdGVkX18BAgMEBQYHCA+4srFpsm+khqmErY29OVTeSwjeOGYFSQLO8/ez8FOC";

Bytes decodedBytes(std::string_view text) {
    auto bytes = base64Decode(text);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

TEST(DeriveKey, MatchesOpenSslsPrintedKeyAndIv) {
    // openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -pass pass:... -P
    const KeyAndIv derived = deriveKey(kPassPhrase, kSalt);
    EXPECT_EQ(hexText(derived.key), "6f44409641425018f65475ab27f033d9e15b1fb9e7ebdb92dce8ac05e274df15");
    EXPECT_EQ(hexText(derived.iv), "f3db3a0c5b67c387b5da053b7d0ebe69");
}

// Recomputes the derivation by hand. The first MD5 covers pass phrase and salt, and each later one
// puts the previous digest in front. Three digests of 16 bytes give 48: the first 32 are the key
// and the last 16 the IV.
TEST(DeriveKey, IsThreeChainedMd5BlocksOverPassPhraseAndSalt) {
    Bytes pass(asBytes(kPassPhrase).begin(), asBytes(kPassPhrase).end());
    pass.insert(pass.end(), kSalt.begin(), kSalt.end());
    Bytes material;
    // Empty for the first round, so that round hashes the pass phrase and salt alone.
    Bytes previous;
    for (int block = 0; block < 3; ++block) {
        Bytes input = previous;
        input.insert(input.end(), pass.begin(), pass.end());
        const Md5Digest digest = md5(input);
        previous.assign(digest.begin(), digest.end());
        material.insert(material.end(), digest.begin(), digest.end());
    }
    const KeyAndIv derived = deriveKey(kPassPhrase, kSalt);
    EXPECT_TRUE(std::equal(derived.key.begin(), derived.key.end(), material.begin()));
    EXPECT_TRUE(std::equal(derived.iv.begin(), derived.iv.end(), material.begin() + AES_KEY_SIZE));
}

TEST(SaltedCipher, FixedSaltReproducesOpenSslOutput) {
    EXPECT_EQ(saltedEncipher(asBytes(kKnownPlaintext), kPassPhrase, kSalt), kKnownCiphertext);
    EXPECT_EQ(saltedDecipher(kKnownCiphertext, kPassPhrase), Bytes(kKnownPlaintext.begin(), kKnownPlaintext.end()));
}

TEST(SaltedCipher, LayoutIsMagicSaltAndWholeBlocksForEveryLength) {
    // The lengths sit on both sides of block borders: 15 gives 16 bytes of ciphertext, 16 gives
    // 32, and 1000 gives 63 blocks or 1008 bytes.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        const std::string plain(length, 'x');
        const std::string text = saltedEncipher(asBytes(plain), kPassPhrase);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        const Bytes bytes = decodedBytes(text);
        ASSERT_GE(bytes.size(), 16u);
        EXPECT_EQ(toText(ByteView(bytes).first(8)), "Salted__");
        // PKCS#7 always adds padding: a whole block when the length is already a multiple of 16.
        EXPECT_EQ(bytes.size() - 16, (length / 16 + 1) * 16) << length;
        EXPECT_EQ(saltedDecipher(text, kPassPhrase), Bytes(plain.begin(), plain.end())) << length;
    }
}

TEST(SaltedCipher, TwoEncipheringsOfOneTextDrawDifferentSalts) {
    const std::string first = saltedEncipher(asBytes("same text"), kPassPhrase);
    const std::string second = saltedEncipher(asBytes("same text"), kPassPhrase);
    EXPECT_NE(first, second);
    const Bytes firstBytes = decodedBytes(first);
    const Bytes secondBytes = decodedBytes(second);
    // Bytes 8 to 15 are the salt. Comparing them directly shows that the salt itself changed,
    // which is what makes the two texts differ.
    EXPECT_FALSE(std::equal(firstBytes.begin() + 8, firstBytes.begin() + 16, secondBytes.begin() + 8));
    EXPECT_EQ(saltedDecipher(first, kPassPhrase), saltedDecipher(second, kPassPhrase));
}

// The first 8 bytes are skipped by position, so a text with other bytes there still deciphers.
// Adding a check would change which texts are accepted.
TEST(SaltedCipher, MagicBytesAreNotChecked) {
    Bytes bytes = decodedBytes(kKnownCiphertext);
    std::fill(bytes.begin(), bytes.begin() + 8, 0);
    EXPECT_EQ(saltedDecipher(base64Encode(bytes), kPassPhrase), Bytes(kKnownPlaintext.begin(), kKnownPlaintext.end()));
}

TEST(SaltedCipher, DecipheringOfAnEmptyPlaintextGivesAnEmptyValue) {
    const auto plain = saltedDecipher(saltedEncipher({}, kPassPhrase), kPassPhrase);
    // An empty plaintext and a failure must stay distinct: the first is a present but empty value,
    // the second no value.
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->empty());
}

// Texts that are too short or not whole blocks are refused quietly.
class QuietlyRefused : public ::testing::TestWithParam<std::size_t> {};

TEST_P(QuietlyRefused, GivesNoValueWithoutALogLine) {
    const Bytes bytes = decodedBytes(kKnownCiphertext);
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher(base64Encode(ByteView(bytes).first(GetParam())), kPassPhrase).has_value());
    EXPECT_TRUE(log.empty());
}

// 0 and 8 bytes are shorter than magic and salt, and 16 leaves no ciphertext. 17, 31 and 47 leave
// 1, 15 and 31 bytes after them, none a multiple of 16.
INSTANTIATE_TEST_SUITE_P(TruncatedOrShort, QuietlyRefused, ::testing::Values(0u, 8u, 16u, 17u, 31u, 47u));

// The layout holds no checksum, so a wrong key shows up as bad padding. Random bytes would pass as
// padding about once in 256 tries; the fixed text and phrase keep the outcome the same on every
// run.
TEST(SaltedCipher, WrongPassPhraseGivesNoValueAndIsLogged) {
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher(kKnownCiphertext, "wrong pass phrase").has_value());
    EXPECT_TRUE(log.holdsOneException("[Crypto] Deciphering failed"));
}

TEST(SaltedCipher, TamperedLastBlockGivesNoValueAndIsLogged) {
    Bytes bytes = decodedBytes(kKnownCiphertext);
    // Changing one bit of the last ciphertext block scrambles that whole block when deciphered,
    // including its padding.
    bytes.back() ^= 0x01;
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher(base64Encode(bytes), kPassPhrase).has_value());
    EXPECT_TRUE(log.holdsOneException("[Crypto] Deciphering failed"));
}

// Cutting 48 bytes to 32 passes the length checks and leaves one block, which deciphers to "Hello,
// Bellwick!". Its last byte, '!' or 33, is no valid padding length, as those run from 1 to 16.
TEST(SaltedCipher, TruncationToWholeBlocksGivesNoValueAndIsLogged) {
    const Bytes bytes = decodedBytes(kKnownCiphertext);
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher(base64Encode(ByteView(bytes).first(bytes.size() - 16)), kPassPhrase).has_value());
    EXPECT_TRUE(log.holdsOneException("[Crypto] Deciphering failed"));
}

TEST(SaltedCipher, TamperedSaltGivesNoValue) {
    Bytes bytes = decodedBytes(kKnownCiphertext);
    // Byte 8 is the first byte of the salt, so both the derived key and the IV change.
    bytes[8] ^= 0x80;
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher(base64Encode(bytes), kPassPhrase).has_value());
    EXPECT_TRUE(log.holdsOneException("[Crypto] Deciphering failed"));
}

// '!' is outside the Base64 alphabet. Unlike a wrong length, this is logged, with a message of its
// own.
TEST(SaltedCipher, TextThatIsNotBase64GivesNoValueAndIsLogged) {
    const LogCapture log;
    EXPECT_FALSE(saltedDecipher("U2FsdGVkX18!not-base64", kPassPhrase).has_value());
    EXPECT_TRUE(log.holdsOneException("[Crypto] Deciphering failed: the text is not Base64"));
}

TEST(SaltedCipher, LogLinesNeverHoldThePassPhrase) {
    const LogCapture log;
    // The two calls fail in different places, one at the padding and one at the Base64 decoding,
    // and each is expected to log one line.
    saltedDecipher(kKnownCiphertext, "secret-phrase-123");
    saltedDecipher("###", "secret-phrase-123");
    ASSERT_EQ(log.lines().size(), 2u);
    for (const auto& line : log.entries()) EXPECT_EQ(line.text.find("secret-phrase-123"), std::string::npos);
}

// The thread's cipher context is kept between calls: a failed unpadding, a change of direction and a change of
// key must leave nothing behind for the next call.
TEST(SaltedCipher, CallsAfterAFailureOrInTheOtherDirectionAreUnaffected) {
    const std::string longText(1000, 'y');
    const Salt otherSalt{9, 9, 9, 9, 9, 9, 9, 9};
    // Taken before the failure below, as the reference for the later call with the same inputs.
    const std::string otherOnce = saltedEncipher(asBytes(longText), "other", otherSalt);
    {
        // Keeps the expected failure's log line off standard error.
        const LogCapture log;
        EXPECT_FALSE(saltedDecipher(kKnownCiphertext, "wrong pass phrase").has_value());
    }
    // The order matters: enciphering right after a failed deciphering, then the other direction,
    // then another key, then the first key again, and last the other key in the other direction.
    // The fixed salts make every result comparable byte for byte.
    EXPECT_EQ(saltedEncipher(asBytes(kKnownPlaintext), kPassPhrase, kSalt), kKnownCiphertext);
    EXPECT_EQ(saltedDecipher(kKnownCiphertext, kPassPhrase), Bytes(kKnownPlaintext.begin(), kKnownPlaintext.end()));
    EXPECT_EQ(saltedEncipher(asBytes(longText), "other", otherSalt), otherOnce);
    EXPECT_EQ(saltedEncipher(asBytes(kKnownPlaintext), kPassPhrase, kSalt), kKnownCiphertext);
    EXPECT_EQ(saltedDecipher(otherOnce, "other"), Bytes(longText.begin(), longText.end()));
}

TEST(SaltedCipher, ThreadsEncipherAndDecipherAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    // Each thread counts in its own element, so no lock is needed; the vector is read after all
    // threads have joined.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            // Lengths of 100, 137, 174 and 211 with a different letter each make data leaking from
            // one thread to another visible.
            const std::string plain(static_cast<std::size_t>(100 + t * 37), static_cast<char>('a' + t));
            for (int round = 0; round < kRounds; ++round) {
                if (saltedEncipher(asBytes(kKnownPlaintext), kPassPhrase, kSalt) != kKnownCiphertext) ++failures[t];
                const std::string text = saltedEncipher(asBytes(plain), kPassPhrase);
                if (saltedDecipher(text, kPassPhrase) != Bytes(plain.begin(), plain.end())) ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
}

}  // namespace
}  // namespace bw::crypto
