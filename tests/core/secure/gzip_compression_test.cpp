/*
 * Checks that Zip and Unzip are inverse for text, and that Unzip gives no value and logs an
 * exception when the bytes are not gzip, are cut short, or decompress to something other than
 * UTF-8. The log is checked in the good case too, where it must stay empty.
 */
#include "core/secure/gzip_compression.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/gzip.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

class GzipCompressionTest : public test::EngineFixture {};

TEST_F(GzipCompressionTest, UnzipGivesBackWhatZipCompressed) {
    std::string large;
    // Builds a text of several hundred kilobytes with two-byte letters, so the round trip also
    // covers input far larger than the short samples.
    for (int i = 0; i < 20000; ++i) large += "{\"id\":" + std::to_string(i) + ",\"name\":\"ёлка\"},";
    for (const std::string& text : {std::string(), std::string("plain"), std::string("Grüße, ключ, 猫 🐱"), large}) {
        const auto zipped = GzipCompression::Zip(text);
        ASSERT_TRUE(zipped);
        ASSERT_GE(zipped->size(), 2u);
        // 1F 8B are the two bytes that open a gzip stream.
        EXPECT_EQ((*zipped)[0], 0x1F);
        EXPECT_EQ((*zipped)[1], 0x8B);
        EXPECT_EQ(GzipCompression::Unzip(*zipped), text);
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(GzipCompressionTest, BytesThatAreNotGzipAreLoggedAndGiveNoValue) {
    const std::string text = "not gzip at all";
    EXPECT_FALSE(GzipCompression::Unzip(crypto::asBytes(text)));
    EXPECT_TRUE(logContains("[Gzip] Decompression failed", LogLevel::Exception));
}

TEST_F(GzipCompressionTest, TruncatedStreamIsLoggedAndGivesNoValue) {
    auto zipped = GzipCompression::Zip(std::string(5000, 'z'));
    ASSERT_TRUE(zipped);
    // Half the stream is gone, including the checksum and length at its end, though the header is
    // still valid.
    zipped->resize(zipped->size() / 2);
    EXPECT_FALSE(GzipCompression::Unzip(*zipped));
    EXPECT_TRUE(logContains("[Gzip] Decompression failed", LogLevel::Exception));
}

TEST_F(GzipCompressionTest, DecompressedBytesThatAreNotUtf8AreNoText) {
    const crypto::Bytes latin1 = {'G', 'r', 0xFC, 'n'};
    // Compresses the raw bytes directly, so decompression succeeds and the refusal comes from the
    // text check.
    const auto zipped = crypto::gzipCompress(latin1);
    ASSERT_TRUE(zipped);
    EXPECT_FALSE(GzipCompression::Unzip(*zipped));
    EXPECT_TRUE(logContains("not UTF-8", LogLevel::Exception));
}

}  // namespace
}  // namespace bw
