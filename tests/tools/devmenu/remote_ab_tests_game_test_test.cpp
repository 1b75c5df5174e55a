/*
 * Drives the remote A/B test widget through a recording GUI, with a config manager whose storage,
 * random draws and runner are fixed in advance. Loading the package and running initAbTests puts
 * the player in the test "speed"; each host.draw() then returns what was drawn as lines of text,
 * while presses, flips and choices set on the recording act as the user's input. The widget is
 * handed no manager directly: installForTests puts the fixture's config in place.
 */
#include "tools/devmenu/remote_ab_tests_game_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "config/remote/ab_test_storage.h"
#include "config/remote/remote_config_manager.h"
#include "core/json/json_object.h"
#include "core/utils/random_source.h"
#include "support/debug_gui/recording_gui.h"
#include "support/frame_loop.h"

namespace bw {
namespace {

// Always the first value of the range: every player joins and takes the first variant.
class FirstDraw final : public IRandomSource {
public:
    // An audience of 2 out of 100 would leave most real draws outside the test; ignoring the upper
    // bound gives the same assignment on each run.
    std::int32_t range(std::int32_t minInclusive, std::int32_t) override { return minInclusive; }
};

class NewPlayer final : public IRemoteAbTestRunner {
public:
    bool isNewPlayer() override { return true; }
    void onNewTestStart(const RemoteAbTest&, const std::string&) override {}
    void onTestContinue(const RemoteAbTest&, const std::string&) override {}
};

// The base bubble interval 10; the test "speed" whose only variant "fast" sets it to 5.
constexpr const char* kPackage = R"({"entries":[{"key":"bubble","configLines":[
    {"key":"interval","dataType":1,"intValue":10}]}],
  "activeTests":[{"testId":"speed","audience":2,"maxAudience":100,"variants":[
    {"variantId":"fast","entries":[{"key":"bubble","configLines":[{"key":"interval","dataType":1,"intValue":5}]}]}]}]})";

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class RemoteAbTestsGameTestTest : public ::testing::Test {
protected:
    // The manager is installed by address. The destructor's body runs before the members are
    // destroyed, so the pointer is cleared while config still exists.
    RemoteAbTestsGameTestTest() { RemoteConfigManager::installForTests(&config); }
    ~RemoteAbTestsGameTestTest() override { RemoteConfigManager::installForTests(nullptr); }

    void startTests() {
        // The package has to be in place before initAbTests, which assigns the player from its
        // activeTests.
        config.setRemoteConfig(JSONObject::createFromString(kPackage));
        loop.run(config.initAbTests(std::make_shared<NewPlayer>()));
    }

    test::FrameLoop loop;
    RemoteConfigManager config{std::make_shared<InMemoryAbTestStorage>(), std::make_shared<FirstDraw>()};
    RemoteAbTestsGameTest widget;
    test::RecordingParent host{widget};
};

TEST_F(RemoteAbTestsGameTestTest, OfferedOnlyOnceTheTestsHaveARunner) {
    EXPECT_FALSE(widget.isActive());
    startTests();
    EXPECT_TRUE(widget.isActive());
    // Leaving play hides the widget even though the tests still have their runner.
    host.playing = false;
    EXPECT_FALSE(widget.isActive());
}

TEST_F(RemoteAbTestsGameTestTest, ListsTheAssignmentsAndTheChosenVariantsSections) {
    startTests();
    const std::vector<std::string> first = host.draw();
    EXPECT_TRUE(has(first, "label - speed: fast"));
    EXPECT_TRUE(has(first, "dropdown Test [speed] -1"));
    EXPECT_FALSE(has(first, "header Config")) << "no test chosen";
    host.recording.choose["Test"] = "speed";
    // This draw takes in the choice; the checks read the next one, which begins with "speed"
    // already chosen.
    host.draw();
    const std::vector<std::string> chosen = host.draw();
    EXPECT_TRUE(has(chosen, "button Stop speed"));
    EXPECT_TRUE(has(chosen, "label bubble/interval: 5 (int)"));
}

TEST_F(RemoteAbTestsGameTestTest, StoppingATestDropsItsAssignment) {
    startTests();
    host.recording.choose["Test"] = "speed";
    host.draw();
    // The button exists only for a chosen test, so the choice above needs its own draw before the
    // press.
    host.recording.press = {"Stop speed"};
    host.draw();
    EXPECT_FALSE(config.isTestActive("speed"));
    EXPECT_FALSE(has(host.draw(), "label - speed: fast"));
}

TEST_F(RemoteAbTestsGameTestTest, TheConfigLinesShowWhenAskedFor) {
    EXPECT_FALSE(has(host.draw(), "label <Nothing>"));
    host.recording.flip = {"Show Config"};
    // The flip already shows in the draw that takes it in, and the toggle stays on for the draw
    // after startTests.
    EXPECT_TRUE(has(host.draw(), "label <Nothing>")) << "no package yet";
    startTests();
    EXPECT_TRUE(has(host.draw(), "label bubble/interval: 5 (int)")) << "the variant overrides the base line";
}

}  // namespace
}  // namespace bw
