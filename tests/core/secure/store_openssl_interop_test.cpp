#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/secure/crypto.h"
#include "core/secure/secured_key_value.h"
#include "secure_store_fixture.h"

namespace bw {
namespace {

using test::SaleState;

// Runs `openssl enc` with the options and the pass phrase on the input text; its standard output, or no
// value when it fails.
std::optional<std::string> runOpenSsl(const std::string& options, const std::string& passPhrase,
                                      const std::string& input) {
    const auto inputFile = std::filesystem::temp_directory_path() / ("bw_store_interop_" + std::to_string(::getpid()));
    std::ofstream(inputFile, std::ios::binary) << input;
    // The pass phrases of these tests hold only letters, digits, dots and hyphens.
    const std::string command = "openssl enc -aes-256-cbc -md md5 " + options + " -pass pass:" + passPhrase + " < " +
                                inputFile.string() + " 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    for (std::size_t read; pipe && (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pipe ? ::pclose(pipe) : -1;
    std::filesystem::remove(inputFile);
    if (status != 0) return std::nullopt;
    return output;
}

class StoreOpenSslInteropTest : public test::SecureStoreFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(std::system("command -v openssl > /dev/null"), 0) << "the openssl tool is required";
    }
};

TEST_F(StoreOpenSslInteropTest, StoredRecordDecryptsWithTheTool) {
    const SaleState sale(12, std::string(70'000, 'r'));  // one line far beyond the tool's 1024-character limit
    SecuredKeyValue::write("local-player", sale);
    EXPECT_EQ(runOpenSsl("-d -a -A", SecuredKeyValue::getDataKey("local-player"), entry("local-player")),
              sale.toJSON().ToString());
}

TEST_F(StoreOpenSslInteropTest, RecordEncipheredByTheToolReadsBack) {
    const SaleState sale(4, "from the tool");
    const auto enciphered =
        runOpenSsl("-salt -a -A", SecuredKeyValue::getDataKey("remote.ab-tests"), sale.toJSON().ToString());
    ASSERT_TRUE(enciphered);
    SecuredKeyValue::writeEncodedString("remote.ab-tests", *enciphered);
    EXPECT_EQ(SecuredKeyValue::read("remote.ab-tests", SaleState()), sale);
    EXPECT_EQ(Crypto::decode(*enciphered, SecuredKeyValue::getDataKey("remote.ab-tests")), sale.toJSON().ToString());
}

}  // namespace
}  // namespace bw
