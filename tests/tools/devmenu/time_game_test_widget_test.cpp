/*
 * Drives the time widget through a recording GUI, in play and outside it, and checks both the
 * drawn lines and the clock settings behind them. In play the Add buttons build up a shift in
 * TimeUtilsMS; outside play a Minutes field stores an adjustment. These settings are static, so
 * the fixture starts each test with empty in-memory preferences and no shift.
 */
#include "tools/devmenu/time_game_test_widget.h"

#include <gtest/gtest.h>

#include "core/storage/key_value_reader.h"
#include "core/time/backend_time_manager.h"
#include "core/time/time_utils_ms.h"
#include "platform/engine/preferences.h"
#include "support/debug_gui/recording_gui.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class TimeGameTestWidgetTest : public test::EngineFixture {
protected:
    TimeGameTestWidgetTest() {
        engine::Preferences::setCurrent(engine::Preferences::openInMemory());
        TimeUtilsMS::setDebugAdjustTime(0);
        // The refreshes must follow setCurrent: they make the cached settings read the new, empty
        // store, where otherwise values from an earlier test could remain.
        TimeUtilsMS::testTimeAdjustment().refresh();
        BackendTimeManager::debugImmediateReload().refresh();
        BackendTimeManager::debugViaGameFocus().refresh();
    }
    ~TimeGameTestWidgetTest() override { TimeUtilsMS::setDebugAdjustTime(0); }

    TimeGameTestWidget widget;
};

TEST_F(TimeGameTestWidgetTest, WhilePlayingTwoDaysOfShiftMoveTheDeviceClock) {
    test::RecordingParent host(widget);
    EXPECT_EQ(host.draw(), (std::vector<std::string>{"label Time in the future: 0s", "button Add 1m", "button Add 5m",
                                                     "button Add 1h", "button Add 5h", "button Add 10h",
                                                     "button Add 24h", "toggle [Debug] Use Game Focus off",
                                                     "toggle [Debug] Immediate backend reload off"}));
    const std::int64_t before = TimeUtilsMS::DeviceNow();
    host.recording.press = {"Add 24h"};
    host.draw();
    // Each press is given its own draw, and the shifts add up: 24 h + 24 h is 48 * 3600000 =
    // 172800000 ms.
    host.recording.press = {"Add 24h"};
    host.draw();
    EXPECT_EQ(TimeUtilsMS::debugAdjustTime(), 48 * 3600000LL);
    // At least and not exactly, since real time also passes between the two readings.
    EXPECT_GE(TimeUtilsMS::DeviceNow() - before, 48 * 3600000LL);
    EXPECT_EQ(host.draw().front(), "label Time in the future: 1d 24h");
}

TEST_F(TimeGameTestWidgetTest, OutsidePlayTheMinutesFieldStoresTheAdjustment) {
    test::RecordingParent host(widget, false);
    host.recording.type["Minutes"] = "90";
    const std::vector<std::string> drawn = host.draw();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], "label Change device time");
    // The field is recorded with the value it had before the typed text was taken in, so 90
    // appears only in the next draw.
    EXPECT_EQ(drawn[2], "text Minutes=0");
    // Reads the store again, so the check covers what was written and not just the cached value:
    // 90 minutes are 5400000 ms.
    TimeUtilsMS::testTimeAdjustment().refresh();
    EXPECT_EQ(TimeUtilsMS::testTimeAdjustment().value(), 90 * 60000) << "read back from storage";
    EXPECT_EQ(host.draw()[2], "text Minutes=90");
}

TEST_F(TimeGameTestWidgetTest, TheImmediateReloadSwitchZeroesTheAwayTimeLimit) {
    test::RecordingParent host(widget);
    // The limit is static, so it is set to the default first; the 0 checked below then comes from
    // the flip and not from an earlier test.
    BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(BackendTimeManager::kDefaultMinPauseTime);
    host.recording.flip = {"[Debug] Immediate backend reload"};
    host.draw();
    EXPECT_TRUE(BackendTimeManager::debugImmediateReload().value());
    EXPECT_EQ(engine::Preferences::current().getInt(BackendTimeManager::kImmediateReloadSwitch), 1);
    EXPECT_EQ(BackendTimeManager::minimumPauseTimeTillBackendUpdate(), 0);
    EXPECT_EQ(host.draw().back(), "toggle [Debug] Immediate backend reload on");
}

}  // namespace
}  // namespace bw
