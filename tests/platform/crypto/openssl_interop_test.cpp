/*
 * Checks the salted cipher against the openssl command line tool, with each side reading what the
 * other wrote. opensslCommand builds the shared part of the command line, and the tests add the
 * direction, the Base64 form or a fixed salt. The last test compares deriveKey with the key and IV
 * the tool prints, which separates a derivation error from a cipher error.
 */
#include "platform/crypto/salted_cipher.h"

#include "platform/crypto/digest.h"
#include "platform/crypto/secure_random.h"
#include "shell_command.h"
#include "text_case.h"

#include <gtest/gtest.h>

#include <string>

namespace bw::crypto {
namespace {

using test::largeText;
using test::runShellCommand;
using test::shellQuoted;
using test::TextCase;

// Spaces, single quotes and non-ASCII letters make the phrase depend on shellQuoted and on both
// sides using the same UTF-8 bytes.
constexpr std::string_view kPassPhrase = "interop pass 'quoted' ключ";

// The digest is named because the tool's default differs between releases, and another digest
// would derive another key from the same pass phrase.
std::string opensslCommand(std::string_view options) {
    return "openssl enc -aes-256-cbc -md md5 " + std::string(options) + " -pass " +
           shellQuoted("pass:" + std::string(kPassPhrase));
}

class OpenSslInterop : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(runShellCommand("command -v openssl", "").exitStatus, 0) << "the openssl tool is required";
    }
};

TEST_P(OpenSslInterop, TextWeEncipherDecryptsWithTheTool) {
    const std::string text = saltedEncipher(asBytes(GetParam().text), kPassPhrase);
    // -d decrypts, -a reads Base64 and -A expects it all on one line, which is how saltedEncipher
    // writes it.
    const auto result = runShellCommand(opensslCommand("-d -a -A"), text);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, GetParam().text);
}

TEST_P(OpenSslInterop, TextTheToolEnciphersWeDecipher) {
    const std::string& plain = GetParam().text;
    const auto result = runShellCommand(opensslCommand("-salt -a -A"), plain);
    ASSERT_EQ(result.exitStatus, 0);
    EXPECT_EQ(saltedDecipher(result.output, kPassPhrase), Bytes(plain.begin(), plain.end()));
}

// Sixteen letters fill a block exactly, so padding adds a second whole block; the empty text
// becomes one block of padding alone.
INSTANTIATE_TEST_SUITE_P(Texts, OpenSslInterop,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"OneLetter", "a"},
                                           TextCase{"OneBlock", std::string(16, 'b')},
                                           TextCase{"NonAsciiJson", "{\"name\":\"Grün ключ 🐱\"}"},
                                           // Far beyond the tool's 1024-character line limit once enciphered.
                                           TextCase{"HundredKilobytes", largeText()}),
                         test::textCaseName);

TEST(OpenSslInteropBinary, RandomBytesSurviveBothWays) {
    // 4099 is 256 blocks of 16 plus 3 bytes, so the last block is partly padding, and the data can
    // hold zero bytes and line breaks.
    const Bytes data = randomBytes(4099);
    const std::string dataText = toText(data);
    const auto ours = runShellCommand(opensslCommand("-d -a -A"), saltedEncipher(data, kPassPhrase));
    EXPECT_EQ(ours.output, dataText);
    const auto theirs = runShellCommand(opensslCommand("-salt -a -A"), dataText);
    EXPECT_EQ(saltedDecipher(theirs.output, kPassPhrase), data);
}

TEST(OpenSslInteropBinary, ToolOutputWrappedInLinesDeciphers) {
    // Without -A the tool breaks its Base64 into 64-character lines.
    const std::string text = largeText();
    const auto result = runShellCommand(opensslCommand("-salt -a"), text);
    ASSERT_EQ(result.exitStatus, 0);
    // In a one-line output the first line break would be the last character; an earlier one proves
    // that the text was wrapped.
    ASSERT_NE(result.output.find('\n'), result.output.size() - 1);
    EXPECT_EQ(saltedDecipher(result.output, kPassPhrase), Bytes(text.begin(), text.end()));
}

TEST(OpenSslInteropBinary, DerivedKeyAndIvMatchTheToolsPrintout) {
    const Salt salt{0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18};
    // -S sets the salt and -P prints the salt, key and IV and then exits without enciphering, so
    // the input can be empty.
    const auto result = runShellCommand(opensslCommand("-S " + hexText(salt) + " -P"), "");
    ASSERT_EQ(result.exitStatus, 0);
    const KeyAndIv derived = deriveKey(kPassPhrase, salt);
    std::string expected =
        "salt=" + hexText(salt) + "\nkey=" + hexText(derived.key) + "\niv =" + hexText(derived.iv) + "\n";
    std::string printed = result.output;
    // The tool prints hex digits in upper case, while the expected text is in lower case. The cast
    // to unsigned char is needed because tolower is undefined for negative values other than EOF.
    for (char& c : printed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(printed, expected);
}

}  // namespace
}  // namespace bw::crypto
