/*
 * Tests the general cheat and view-switch widget, mostly through the lines it draws. One fixture
 * covers currency cheats, analytics labels and view switches with no matching scene open; the
 * other opens a town editor scene with real metric overlays. The analytics flag and the metrics
 * switch are shared state outside the widget, so the fixtures put them back to a known value.
 */
#include "tools/devmenu/debug_build_test_widget.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/board_tasks/board_tasks_fixture.h"
#include "platform/debug_gui/fps_display.h"
#include "platform/engine/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/statistics2.h"
#include "support/debug_gui/recording_gui.h"
#include "support/log_capture.h"
#include "support/map/town_fixture.h"
#include "tools/editor/tasks_editor_scene.h"
#include "tools/editor/world_objects_counter.h"

namespace bw {
namespace {

class DebugBuildTestWidgetTest : public test::BoardTasksFixture {
protected:
    // The cheats set a flag that lives in the analytics singletons, not in the widget. It is
    // cleared here so that the next test does not start with analytics turned off.
    ~DebugBuildTestWidgetTest() override {
        AnalyticsManager::Instance().setNotAnalytics(false);
        AnalyticsManager::relogin();
        Statistics2::resetForTests();
    }

    DebugBuildTestWidget widget;
    test::RecordingParent host{widget};
};

TEST_F(DebugBuildTestWidgetTest, OutsideTheBoardSceneTheBackgroundSwitchIsNotOffered) {
    const std::vector<std::string> drawn = host.draw();
    const std::vector<std::string> buttons{"button +100 coins",   "button Reset coins", "button +1000 crystals",
                                           "button Local Reset",  "button Hide UI",     "button Hide metrics",
                                           "button Check loading"};
    // Checks that the buttons are present, not their order or what else is drawn.
    for (const std::string& button : buttons) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), button), drawn.end()) << button;
    }
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "button Set white background"), drawn.end());
    ASSERT_GE(drawn.size(), 2u);
    // The two analytics labels close the list. The value of the first is left open here; the
    // second must read False.
    EXPECT_EQ(drawn[drawn.size() - 2].rfind("label Is analytics reported: ", 0), 0u) << drawn[drawn.size() - 2];
    EXPECT_EQ(drawn.back(), "label No analytics flag: False");
}

TEST_F(DebugBuildTestWidgetTest, ViewSwitchesWithoutTheirSceneChangeNothing) {
    // Both switches are pressed in one draw, and they differ: the UI flag needs a town scene to
    // change, the metrics flag does not.
    host.recording.press = {"Hide UI", "Hide metrics"};
    host.draw();
    EXPECT_TRUE(widget.isUIActive()) << "no town scene offers hiding its interface";
    EXPECT_FALSE(widget.isMetricsActive()) << "the metrics switch flips whether or not an overlay exists";
}

TEST_F(DebugBuildTestWidgetTest, CheckLoadingWithoutALoadingSceneSaysSo) {
    // The capture has to exist before the draw that logs the message.
    test::LogCapture log;
    host.recording.press = {"Check loading"};
    host.draw();
    EXPECT_TRUE(log.contains("Loading not found"));
}

TEST_F(DebugBuildTestWidgetTest, CurrencyCheatsKeepThePlayerOutOfAnalyticsUntilAllowedAgain) {
    for (const char* cheat : {"+100 coins", "+1000 crystals"}) {
        // Clearing the flag on each pass makes each cheat prove by itself that it sets the flag;
        // otherwise the second would pass on the first one's work.
        AnalyticsManager::Instance().setNotAnalytics(false);
        ASSERT_FALSE(Statistics2::doNotReport());
        host.recording.press = {cheat};
        host.draw();
        EXPECT_TRUE(AnalyticsManager::storedNoAnalytics()) << cheat;
        EXPECT_TRUE(Statistics2::doNotReport()) << cheat;
    }
    // No button is pressed in this draw, so it shows the state the cheats left behind.
    host.recording.press = {};
    std::vector<std::string> drawn = host.draw();
    ASSERT_GE(drawn.size(), 3u);
    // The set flag adds the "Allow analytics" button at the end, so the labels move up by one:
    // "reported" is now third from last instead of second.
    EXPECT_EQ(drawn[drawn.size() - 3], "label Is analytics reported: False");
    EXPECT_EQ(drawn[drawn.size() - 2], "label No analytics flag: True");
    EXPECT_EQ(drawn.back(), "button Allow analytics");

    host.recording.press = {"Allow analytics"};
    host.draw();
    EXPECT_FALSE(AnalyticsManager::storedNoAnalytics());
    EXPECT_FALSE(Statistics2::doNotReport());
    drawn = host.draw();
    EXPECT_EQ(drawn.back(), "label No analytics flag: False") << "the button goes with the flag";
}

class MetricsSwitchTest : public test::TownFixture {
protected:
    void SetUp() override {
        test::TownFixture::SetUp();
        // The shown state is static and the test switches it, so it is set before the test rather
        // than assumed.
        WorldObjectsCounter::setMetricsShown(true);
    }
};

TEST_F(MetricsSwitchTest, HideMetricsSwitchesTheFrameTimeOverlayAndTheMapCounterTogether) {
    auto* fps = engine::GameObject::create("FPSDisplay")->addComponent<debug_gui::FPSDisplay>();
    step(1);  // started, the overlay outlives the scene changes below, as the game's does
    // Comes before the scene is opened, so that the scene's map view gets its counter.
    WorldObjectsCounter::attachToMapViews();
    ASSERT_TRUE(openEditorScene("TasksEditor"));
    step(2);
    WorldObjectsCounter* counter = WorldObjectsCounter::findInActiveScene();
    ASSERT_NE(counter, nullptr) << "the scene's map renderer has a counter";
    ASSERT_TRUE(fps->enabled());
    ASSERT_TRUE(counter->enabled());

    // This fixture has no widget of its own; the test makes one when the overlay and the counter
    // are already running.
    DebugBuildTestWidget widget;
    test::RecordingParent host{widget};
    host.recording.press = {"Hide metrics"};
    host.draw();
    EXPECT_FALSE(fps->enabled());
    EXPECT_FALSE(counter->enabled());

    // A map opened while the metrics are hidden gets its counter switched off.
    ASSERT_TRUE(openEditorScene("TasksEditor"));
    step(2);
    // Opening the scene again brings a new map view, so the counter is looked up afresh and the
    // earlier pointer is not used again.
    WorldObjectsCounter* reopened = WorldObjectsCounter::findInActiveScene();
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->enabled());

    // The button keeps the label "Hide metrics" in both states; a second press shows the metrics
    // again.
    host.recording.press = {"Hide metrics"};
    host.draw();
    EXPECT_TRUE(fps->enabled());
    EXPECT_TRUE(reopened->enabled());
}

}  // namespace
}  // namespace bw
