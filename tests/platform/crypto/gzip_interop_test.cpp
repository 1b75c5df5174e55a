/*
 * Checks gzipCompress and gzipDecompress against the gzip command line tool, so that a mistake the
 * two functions share cannot hide. The parameterised tests send each text one way through our code
 * and the other way through the tool, using runShellCommand to feed bytes in and collect the
 * output.
 */
#include "platform/crypto/gzip.h"

#include "shell_command.h"
#include "text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace bw::crypto {
namespace {

using test::runShellCommand;
using test::TextCase;

class GzipToolInterop : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a machine without the tool
        // reports a failure, not a pass.
        ASSERT_EQ(runShellCommand("command -v gzip", "").exitStatus, 0) << "the gzip tool is required";
    }
};

TEST_P(GzipToolInterop, OurStreamDecompressesWithTheTool) {
    const auto packed = gzipCompress(asBytes(GetParam().text));
    ASSERT_TRUE(packed.has_value());
    const auto result = runShellCommand("gzip -dc", toText(*packed));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, GetParam().text);
}

TEST_P(GzipToolInterop, TheToolsStreamDecompressesWithUs) {
    // The fastest and the strongest level make the tool encode the same text differently.
    for (const char* level : {"-1", "-9"}) {
        const auto result = runShellCommand(std::string("gzip -c ") + level, GetParam().text);
        ASSERT_EQ(result.exitStatus, 0);
        const auto unpacked = gzipDecompress(asBytes(result.output));
        ASSERT_TRUE(unpacked.has_value()) << level;
        EXPECT_EQ(toText(*unpacked), GetParam().text) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, GzipToolInterop,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"SmallJson", "{\"a\":1}"},
                                           TextCase{"HundredKilobytes", test::largeText()}),
                         test::textCaseName);

TEST(GzipToolInteropNamed, StreamWithAStoredFileNameDecompresses) {
    // `gzip -N` keeps the file name in the header (FNAME field), which a reader must skip.
    const auto result = runShellCommand(
        "d=$(mktemp -d) && cat > \"$d/named.txt\" && gzip -N \"$d/named.txt\" && cat \"$d/named.txt.gz\"; rm -rf "
        "\"$d\"",
        "named content");
    // The command line ends with rm, so its exit status says nothing about gzip; the two magic
    // bytes show that a stream really arrived.
    ASSERT_EQ(result.output.substr(0, 2), "\x1f\x8b");
    EXPECT_EQ(gzipDecompress(asBytes(result.output)),
              Bytes(asBytes("named content").begin(), asBytes("named content").end()));
}

}  // namespace
}  // namespace bw::crypto
