/*
 * Runs the backend and profile widget inside a recording host, which returns each draw as lines of
 * text and plays back scripted input. A test sets what to type, choose, press or flip, draws, and
 * then looks at the lines of a later draw, the host's string store, the preferences or the
 * recorded profile switches. In-memory preferences and a fixed device id give the fixture's tests
 * a known starting state.
 */
#include "tools/devmenu/backend_game_test.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/game_config.h"
#include "platform/engine/preferences.h"
#include "record/auth/api_user_id.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

constexpr const char* kCurrent = "mb-33333333-1700000000000";

// Compares whole lines, so the expected text must include the control's kind, label and state.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class BackendGameTestTest : public ::testing::Test {
protected:
    BackendGameTestTest() {
        engine::Preferences::setCurrent(engine::Preferences::openInMemory());
        ApiUserId::setUserDeviceId(kCurrent);
    }
    ~BackendGameTestTest() override { ApiUserId::removeUserDeviceId(); }

    // Writes the list straight into the host's store, so a test can start with saved profiles
    // without going through Save Profile.
    void storeProfiles(const std::vector<ProfileSave>& saves) {
        ProfileSaves list;
        list.saves = saves;
        host.store.strings[BackendGameTest::PROFILES_KEY] = list.toJSON().ToString();
    }

    std::vector<std::optional<std::string>> switches;
    // The callback just records the requested id, with nullopt for a log-out. The host is built
    // from the widget, so it has to be declared after it.
    BackendGameTest widget{[this](std::optional<std::string> deviceId) { switches.push_back(std::move(deviceId)); }};
    test::RecordingParent host{widget};
};

TEST(ProfileSaveTest, TheDisplayTextShowsSixCharactersOfTheIdAtMost) {
    // The first six characters of "mb-123456" are "mb-123"; an id of two characters is shown
    // whole.
    EXPECT_EQ(ProfileSave("mb-123456", "Alice").displayText(), "Alice (mb-123)");
    EXPECT_EQ(ProfileSave("ab", "Short").displayText(), "Short (ab)");
}

TEST_F(BackendGameTestTest, AnUnreadableListReadsAsEmpty) {
    host.store.strings[BackendGameTest::PROFILES_KEY] = "{not json";
    // No draw happens in this test, so the parent is set by hand to give the widget access to the
    // host's store.
    widget.setParent(&host);
    EXPECT_TRUE(widget.loadSaves().saves.empty());
}

TEST_F(BackendGameTestTest, SaveProfileNeedsANameAndAnUnsavedDevice) {
    const std::vector<std::string> unnamed = host.draw();
    EXPECT_TRUE(has(unnamed, "label Current profile not saved"));
    EXPECT_FALSE(has(unnamed, "button Save Profile"));
    // The name is typed in a draw of its own, because the Save Profile button is not there to
    // press until a name exists.
    host.recording.type["Name"] = "Main";
    host.draw();
    host.recording.press = {"Save Profile"};
    host.draw();
    const auto stored =
        JSONObject::read<ProfileSaves>(JSONObject::createFromString(host.store.strings[BackendGameTest::PROFILES_KEY]));
    ASSERT_EQ(stored.saves.size(), 1u);
    EXPECT_EQ(stored.saves.front().userId, kCurrent);
    const std::vector<std::string> saved = host.draw();
    EXPECT_TRUE(has(saved, "label Current Profile: Main (mb-333)"));
    EXPECT_FALSE(has(saved, "button Save Profile"));
}

TEST_F(BackendGameTestTest, LoadSaveAndLogOutSwitchProfiles) {
    storeProfiles({{"mb-44444444-1", "Other"}, {kCurrent, "Me"}});
    const std::vector<std::string> first = host.draw();
    // The number after the options is the selected index; -1 means that nothing is selected, which
    // is why Load Save is missing.
    EXPECT_TRUE(has(first, "dropdown Save [Other (mb-444)|Me (mb-333)] -1"));
    EXPECT_FALSE(has(first, "button Load Save")) << "nothing chosen";
    EXPECT_TRUE(has(first, "label Current Profile: Me (mb-333)"));
    host.recording.choose["Save"] = "Other (mb-444)";
    host.recording.press = {"Load Save"};
    host.draw();
    host.recording.press = {"Log Out"};
    host.draw();
    // The full stored id must be passed on, not the shortened "mb-444" of the row text.
    EXPECT_EQ(switches, (std::vector<std::optional<std::string>>{std::string("mb-44444444-1"), std::nullopt}));
}

TEST_F(BackendGameTestTest, WithoutADeviceIdTheSwitcherShowsLoggedOut) {
    ApiUserId::removeUserDeviceId();
    const std::vector<std::string> drawn = host.draw();
    EXPECT_TRUE(has(drawn, "label Logged out"));
    EXPECT_FALSE(has(drawn, "button Log Out"));
    EXPECT_FALSE(ApiUserId::hasDeviceId()) << "drawing makes no device";
}

TEST_F(BackendGameTestTest, OutsidePlayOnlyTheSwitchesAreDrawnAndTheyAreStored) {
    host.playing = false;
    // The whole list is compared, so an extra profile or server control outside play would fail
    // here.
    EXPECT_EQ(host.draw(), (std::vector<std::string>{
                               "header Backend picker",
                               "toggle [Device] Use Local Backend off",
                               "toggle [Editor] Use Remote Backend off",
                               "header Translations",
                               "toggle Translation Test Mode off",
                           }));
    host.recording.flip = {"[Device] Use Local Backend"};
    host.draw();
    EXPECT_EQ(engine::Preferences::current().getInt("GameConfig.useLocalBackend"), 1);
    EXPECT_TRUE(has(host.draw(), "toggle [Device] Use Local Backend on"));
    // Puts the switch back to off, the state the first draw found it in.
    GameConfig::useLocalBackend().setValue(false);
}

}  // namespace
}  // namespace bw
