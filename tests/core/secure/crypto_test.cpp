/*
 * Fixes the text format of Crypto by comparing it with known hashes and with Base64 and MD5
 * results worked out separately. Encoding yields Base64 over a magic word, a salt and cipher
 * blocks, and decoding takes the salt from that text. A failed decode gives an empty optional;
 * whether it also logs depends on the kind of failure, so the tests check both.
 */
#include "core/secure/crypto.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

class CryptoTest : public test::EngineFixture {};

TEST_F(CryptoTest, Hash64IsTheBase64OfTheSha1Digest) {
    EXPECT_EQ(Crypto::hash64(""), "2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
    EXPECT_EQ(Crypto::hash64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    const std::string name = Crypto::hash64("local-player|ключ");
    // A SHA-1 digest has 20 bytes, which is six groups of three and two left over. Base64 makes
    // seven groups of four characters from that, 28 in all, the last one a padding sign.
    EXPECT_EQ(name.size(), 28u);
    EXPECT_EQ(name.back(), '=');
}

TEST_F(CryptoTest, EncodedTextIsMagicSaltAndWholeBlocks) {
    for (const std::string& text :
         {std::string(), std::string("a"), std::string(16, 'x'), std::string("{\"name\":\"Grün 🐱\"}")}) {
        const auto bytes = crypto::base64Decode(Crypto::encode(text, "pass"));
        ASSERT_TRUE(bytes);
        // The smallest output is 8 bytes of magic, 8 of salt and one 16-byte block, 32 in total.
        // The assertion also guards the ranges read below.
        ASSERT_GE(bytes->size(), 32u) << text;
        EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 8), "Salted__");
        EXPECT_EQ((bytes->size() - 16) % 16, 0u);
        // PKCS#7 always adds at least one byte, so a whole block of text takes two blocks.
        EXPECT_EQ(bytes->size() - 16, (text.size() / 16 + 1) * 16);
        EXPECT_EQ(Crypto::decode(Crypto::encode(text, "pass"), "pass"), text);
    }
}

TEST_F(CryptoTest, TwoEncodingsOfOneTextDifferAndBothDecode) {
    const std::string first = Crypto::encode("same text", "pass");
    const std::string second = Crypto::encode("same text", "pass");
    EXPECT_NE(first, second);
    EXPECT_EQ(Crypto::decode(first, "pass"), "same text");
    EXPECT_EQ(Crypto::decode(second, "pass"), "same text");
}

TEST_F(CryptoTest, ShortOrRaggedDataGivesNoValueWithoutALog) {
    // Sixteen bytes leave nothing after the header, and 33 bytes leave 17, which is not a whole
    // number of blocks.
    const crypto::Bytes sixteen(16, 7);
    const crypto::Bytes ragged(16 + 17, 7);
    EXPECT_FALSE(Crypto::decodeToBytes(crypto::base64Encode(sixteen), "pass"));
    EXPECT_FALSE(Crypto::decode(crypto::base64Encode(ragged), "pass"));
    EXPECT_FALSE(Crypto::decode("", "pass"));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(CryptoTest, WrongPassPhraseOrNonBase64IsLogged) {
    const std::string text = Crypto::encode("secret record", "right");
    EXPECT_FALSE(Crypto::decode(text, "wrong"));
    EXPECT_TRUE(logContains("[Crypto] Deciphering failed", LogLevel::Exception));
    clearLog();
    EXPECT_FALSE(Crypto::decode("not*base64", "right"));
    EXPECT_TRUE(logContains("not Base64", LogLevel::Exception));
}

TEST_F(CryptoTest, DecipheredBytesThatAreNotUtf8AreNoText) {
    // The byte 0xFC can't occur in UTF-8, so the same content comes back as bytes but is refused
    // as text.
    const crypto::Bytes latin1 = {'G', 'r', 0xFC, 'n'};
    const std::string text = Crypto::encode(crypto::ByteView(latin1), "pass");
    EXPECT_EQ(Crypto::decodeToBytes(text, "pass"), latin1);
    EXPECT_FALSE(Crypto::decode(text, "pass"));
    EXPECT_TRUE(logContains("not UTF-8", LogLevel::Exception));
}

TEST_F(CryptoTest, DeriveKeyChainsMd5OverPassPhraseAndSalt) {
    const crypto::Salt salt = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string pass = "pass phrase";
    crypto::Bytes p(pass.begin(), pass.end());
    p.insert(p.end(), salt.begin(), salt.end());
    crypto::Bytes chain;
    crypto::Bytes derived;
    // Three digests of 16 bytes give 48: the first 32 are the key and the last 16 the IV.
    for (int round = 0; round < 3; ++round) {
        chain.insert(chain.end(), p.begin(), p.end());
        const crypto::Md5Digest digest = crypto::md5(chain);
        derived.insert(derived.end(), digest.begin(), digest.end());
        // Replaces the chain with the newest digest, so round two hashes digest one, then pass
        // phrase and salt, not the whole history.
        chain.assign(digest.begin(), digest.end());
    }
    const Crypto::EncodeParams params = Crypto::deriveKey(pass, salt);
    EXPECT_EQ(crypto::Bytes(params.Key.begin(), params.Key.end()),
              crypto::Bytes(derived.begin(), derived.begin() + 32));
    EXPECT_EQ(crypto::Bytes(params.IV.begin(), params.IV.end()), crypto::Bytes(derived.begin() + 32, derived.end()));
}

}  // namespace
}  // namespace bw
