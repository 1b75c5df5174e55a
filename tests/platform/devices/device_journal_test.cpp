/*
 * Checks what the device journal writes: JSON lines with the secrets starred out, kept in memory
 * and, once a folder is open, in a file. Masking is a separate step on the parsed node, which the
 * caller takes before write.
 */
#include "platform/devices/device_journal.h"
#include "platform/engine/log.h"
#include "platform/json/parser.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bw::devices {
namespace {

json::NodePtr parsed(const std::string& text) {
    return json::parse(text).root;
}

// Masking goes by key name, through nested objects and lists. The key id is starred only when the
// flag marks an ad request, and a null stays null.
TEST(DeviceJournalTest, SecretsReadAsStarsAtAnyDepthAndTheAdIdOnlyInAdRequests) {
    const struct {
        const char* line;
        bool adRequest;
        const char* written;
    } cases[] = {
        {R"({"arguments":{"appId":"a","appSecret":"b","appToken":"c","apiKey":"d","appKey":"e","level":3}})", false,
         R"({"arguments":{"appId":"***","appSecret":"***","appToken":"***","apiKey":"***","appKey":"***","level":3}})"},
        {R"({"parcel":{"arguments":{"token":"push"}},"list":[{"apiKey":"x"}]})", false,
         R"({"parcel":{"arguments":{"token":"***"}},"list":[{"apiKey":"***"}]})"},
        {R"({"arguments":{"id":"sdk-key"}})", true, R"({"arguments":{"id":"***"}})"},
        {R"({"arguments":{"id":"item-7"}})", false, R"({"arguments":{"id":"item-7"}})"},
        {R"({"arguments":{"token":null}})", false, R"({"arguments":{"token":null}})"},
    };
    DeviceJournal journal;
    for (const auto& [line, adRequest, written] : cases) {
        const json::NodePtr node = parsed(line);
        // Changes the node in place, so it has to come before write.
        DeviceJournal::maskSecrets(node, adRequest);
        journal.write(node);
        EXPECT_EQ(journal.lines().back(), written) << line;
    }
}

TEST(DeviceJournalTest, AFolderGetsTheLinesAndEndsWithTheCrashMetadata) {
    test::ScratchFolder folder;
    DeviceJournal journal;
    journal.openFolder(folder.path() / "journal");
    journal.write(parsed(R"({"device":"moveTaskToBack"})"));
    engine::Log::setCrashMetadata("AnrCheck", "FirstLd.fn");
    journal.writeCrashMetadata();
    ASSERT_TRUE(journal.file());
    // The journal is still open here, so its lines must have reached the file without waiting for
    // it to close.
    std::ifstream in(*journal.file());
    std::string first, last;
    std::getline(in, first);
    std::getline(in, last);
    EXPECT_EQ(first, R"({"device":"moveTaskToBack"})");
    EXPECT_NE(last.find(R"("AnrCheck":"FirstLd.fn")"), std::string::npos);
    EXPECT_TRUE(last.starts_with(R"({"crashMetadata":{)"));
    // The metadata belongs to the log, not to this journal, and would otherwise stay for later
    // tests.
    engine::Log::clearCrashReport();
}

}  // namespace
}  // namespace bw::devices
