/*
 * Checks how a JSON table of plug-in rules is turned into classes, methods, replies and the
 * behaviour of ads. Parsing is all or nothing: a table with a fault gives empty rules and an error
 * in the log, not an exception. The last test loads the table from the source data folder, so an
 * edit there that no longer reads fails here.
 */
#include "platform/devices/plugins/plugin_rules.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace bw::devices {
namespace {

TEST(PluginRulesTest, ATableReadsItsClassesMethodsAndReplies) {
    const PluginRules rules = PluginRules::parse(
        R"({"classes": [{"class": "a/B", "lookup": "throw", "message": "init"}],
            "methods": [{"class": "a/C", "method": "isReady", "result": true},
                        {"class": "a/C", "method": "send", "behaviour": "throw", "message": "boom",
                         "replies": [{"key": "callback", "frames": 0, "thread": "worker", "times": 2,
                                      "method": "done", "arguments": {"ok": 1}}]}]})",
        "the test");
    ASSERT_EQ(rules.classes.size(), 1u);
    EXPECT_EQ(rules.classes[0].lookup, PluginClassRule::Lookup::Throw);
    ASSERT_EQ(rules.methods.size(), 2u);
    // The result is a variant. std::get throws when it holds another type, so this also checks
    // that JSON true became a bool.
    EXPECT_EQ(std::get<bool>(rules.methods[0].result), true);
    EXPECT_EQ(rules.methods[1].behaviour, PluginMethodRule::Behaviour::Throw);
    ASSERT_EQ(rules.methods[1].replies.size(), 1u);
    const PluginReplyRule& reply = rules.methods[1].replies[0];
    EXPECT_EQ(reply.frames, 0);
    // The thread name worker in the table becomes this flag.
    EXPECT_TRUE(reply.fromWorker);
    EXPECT_EQ(reply.times, 2);
    EXPECT_EQ(reply.method, "done");
    EXPECT_TRUE(reply.arguments && reply.arguments->asObject());
}

TEST(PluginRulesTest, ATableThatDoesNotReadIsLoggedAndGivesNoRules) {
    // Each text has one fault, such as a missing method name, an unknown word, a negative or
    // fractional number of frames, or a list where an object belongs.
    const char* broken[] = {
        "not json",
        "[]",
        R"({"methods": [{"class": "a/C"}]})",
        R"({"methods": [{"class": "a/C", "method": "m", "behaviour": "explode"}]})",
        R"({"methods": [{"class": "a/C", "method": "m", "replies": [{"key": "callback", "frames": -1}]}]})",
        R"({"methods": [{"class": "a/C", "method": "m", "replies": [{"key": "callback", "frames": 1.5}]}]})",
        R"({"methods": [{"class": "a/C", "method": "m", "replies": [{"key": "callback", "thread": "ui"}]}]})",
        R"({"methods": [{"class": "a/C", "method": "m", "replies": [{"key": "callback", "arguments": [1]}]}]})",
        R"({"classes": {"class": "a/B"}})",
        R"({"ads": {"outcome": "skip"}})",
        R"({"ads": {"loadFrames": -1}})",
        R"({"ads": []})",
    };
    for (const char* text : broken) {
        test::LogCapture log;
        const PluginRules rules = PluginRules::parse(text, "the test");
        // A fault in one part empties the other parts too, so no table is ever half used.
        EXPECT_TRUE(rules.classes.empty() && rules.methods.empty() && !rules.ads) << text;
        EXPECT_TRUE(log.contains("[PluginHost] The rules of the test do not read", engine::LogLevel::Error)) << text;
    }
}

TEST(PluginRulesTest, TheAdPlugInsBehaviourReadsWithItsDefaults) {
    using Outcome = AdPluginRule::Outcome;
    // A key that is left out takes its default by itself: {"outcome": "tap"} still has 60 frames
    // of loading and 120 of playing. The word never is a valid outcome and not a fault.
    const struct {
        const char* text;
        std::int32_t loadFrames;
        Outcome outcome;
        std::int32_t frames;
    } cases[] = {
        {R"({"ads": {}})", 60, Outcome::Finish, 120},
        {R"({"ads": {"loadFrames": 0, "outcome": "close", "frames": 5}})", 0, Outcome::Close, 5},
        {R"({"ads": {"outcome": "tap"}})", 60, Outcome::Tap, 120},
        {R"({"ads": {"outcome": "fail"}})", 60, Outcome::Fail, 120},
        {R"({"ads": {"outcome": "never"}})", 60, Outcome::Never, 120},
    };
    for (const auto& c : cases) {
        const PluginRules rules = PluginRules::parse(c.text, "the test");
        ASSERT_TRUE(rules.ads) << c.text;
        EXPECT_EQ(rules.ads->loadFrames, c.loadFrames) << c.text;
        EXPECT_EQ(rules.ads->outcome, c.outcome) << c.text;
        EXPECT_EQ(rules.ads->frames, c.frames) << c.text;
    }
    // Without the key there is no ad rule at all, while an empty object gives one made of
    // defaults.
    EXPECT_FALSE(PluginRules::parse("{}", "the test").ads);
}

TEST(PluginRulesTest, TheShippedTableReads) {
    // Started before the load, so that a message logged while reading the table is caught by the
    // check at the end.
    test::LogCapture log;
    const PluginRules rules = PluginRules::load(std::string(BW_SOURCE_DATA_DIR) + "/devices/plugin_rules.json");
    EXPECT_FALSE(rules.methods.empty());
    ASSERT_TRUE(rules.ads);
    EXPECT_EQ(rules.ads->outcome, AdPluginRule::Outcome::Finish);
    EXPECT_EQ(rules.ads->frames, 120);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace bw::devices
