/*
 * Draws the time controls afresh on each call, passing the current value into a control and
 * writing back what it returns. In play, the buttons add to the running debug shift; otherwise a
 * minutes field edits the stored adjustment. The switches follow in both cases.
 */
#include "tools/devmenu/time_game_test_widget.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/storage/key_value_reader.h"
#include "core/time/backend_time_manager.h"
#include "core/time/time_format_ms.h"
#include "core/time/time_utils_ms.h"

namespace bw {

namespace {

constexpr std::int64_t kMinute = 60000;

constexpr std::array<std::pair<const char*, std::int64_t>, 6> kShifts{{
    {"Add 1m", kMinute},
    {"Add 5m", 5 * kMinute},
    {"Add 1h", 60 * kMinute},
    {"Add 5h", 300 * kMinute},
    {"Add 10h", 600 * kMinute},
    {"Add 24h", 1440 * kMinute},
}};

}  // namespace

void TimeGameTestWidget::drawWidget() {
    if (parent().isPlaying()) {
        drawShiftButtons();
    } else {
        drawStoredAdjustment();
    }
    drawSwitches();
}

void TimeGameTestWidget::drawShiftButtons() {
    Label("Time in the future: " + TimeFormatMS::formatTime(TimeUtilsMS::debugAdjustTime()));
    for (const auto& [caption, milliseconds] : kShifts) {
        if (Button(caption)) TimeUtilsMS::setDebugAdjustTime(TimeUtilsMS::debugAdjustTime() + milliseconds);
    }
}

void TimeGameTestWidget::drawStoredAdjustment() {
    KeyValueReaderInt& stored = TimeUtilsMS::testTimeAdjustment();
    Label("Change device time");
    Label("Device time + " + TimeFormatMS::formatTime(stored.value()));
    const int minutes = IntField("Minutes", static_cast<int>(stored.value() / kMinute));
    // Written on each draw, not only after an edit, and in whole minutes: a stored 90000 ms shows
    // as 1 and is written back as 60000. The product is formed in 64 bits, but the store takes 32,
    // which hold up to 35791 minutes.
    stored.setValue(static_cast<std::int32_t>(static_cast<std::int64_t>(minutes) * kMinute));
    Label("Virtual device time");
    Label(TimeUtilsMS::getDateAndTimeString(TimeUtilsMS::DeviceNow()));
}

void TimeGameTestWidget::drawSwitches() {
    GameTestReaderBool& focus = BackendTimeManager::debugViaGameFocus();
    focus.setValue(Toggle("[Debug] Use Game Focus", focus.value()));
    GameTestReaderBool& immediate = BackendTimeManager::debugImmediateReload();
    immediate.setValue(Toggle("[Debug] Immediate backend reload", immediate.value()));
    // Repeated on each draw while the switch is on; turning it off writes nothing here.
    if (immediate.value()) BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(0);
}

}  // namespace bw
