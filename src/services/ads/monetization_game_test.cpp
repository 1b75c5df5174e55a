/*
 * Draws a developer panel over the live analytics and segmentation data and lets its buttons
 * change them in place. drawWidget stops when the backend time is not valid; otherwise it draws
 * two sections, each of which leaves itself out when its manager does not exist.
 */
#include "services/ads/monetization_game_test.h"

#include <fmt/format.h>

#include "core/time/backend_time.h"
#include "core/time/time_utils_ms.h"
#include "record/holders/local_api.h"
#include "services/ads/monetization_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

bool MonetizationGameTest::isActive() const {
    // The hasInstance test has to stay ahead of Instance(), as the widget may be asked before the
    // local record is set up.
    return parent().isPlaying() && LocalApi::hasInstance() && LocalApi::Instance().currentPlayer() != nullptr;
}

void MonetizationGameTest::drawWidget() {
    // The sections depend on backend time: one converts a stored time to device time, and the
    // other's button measures the account's age.
    if (!BackendTime::isTimeValid()) {
        HelpBoxWarning("Game is paused and time is not valid");
        return;
    }
    drawRewardedVideo();
    drawSegmentation();
}

void MonetizationGameTest::drawRewardedVideo() {
    if (!AnalyticsManager::hasInstance()) return;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // A reference to the manager's own record, so the buttons below change what the game reads.
    std::optional<AccumulatedUserInfo>& info = analytics.userInfo();
    if (!info) return;
    Header("Rewarded Video");
    Label(fmt::format("Watched today: {0}", analytics.getTodayWatchedRewardedVideos()));
    const std::string last = info->lastRewardedVideo > 0
                                 ? TimeUtilsMS::getDateAndTimeString(
                                       BackendTime::createFromBackendTime(info->lastRewardedVideo).asDeviceTime())
                                 : std::string("-");
    Label(fmt::format("Last rewarded video: {0}", last));
    // Each press takes off 21600000 ms, in memory only at this point. A value of 0 turns negative
    // and is still shown as "-".
    if (Button("Last rewarded minus 6h")) info->lastRewardedVideo -= kLastRewardedShiftMs;
    if (Button("Reset status date")) {
        // The counters themselves stay for now: a date of 0 is not today, so
        // MonetizationManager::renewDayStatus clears them when it next runs, as it does in init.
        info->todayMonetizationStatus.lastUpdate = 0;
        analytics.saveUser(PendingActionMode::SaveImmediately);
    }
}

void MonetizationGameTest::drawSegmentation() {
    if (!MonetizationManager::hasInstance()) return;
    MonetizationManager& monetization = MonetizationManager::Instance();
    const PlayerSegmentation& segmentation = monetization.playerSegmentation();
    Header("Segmentation");
    if (const std::optional<PlayerAttribution>& attribution = segmentation.attribution) {
        Label("Attribution:");
        Label("Network: " + attribution->network.value_or(""));
        Label("Campaign: " + attribution->campaign.value_or(""));
        Label("AdGroup: " + attribution->adGroup.value_or(""));
        Label("Creative: " + attribution->creative.value_or(""));
    } else {
        Label("Attribution: unknown");
    }
    Label("RV Segment: " + segmentation.segmentRewardedVideo.currentSegment.value_or(""));
    // The segment's label is already drawn in this pass, so the new choice appears with the next
    // one.
    if (Button("Reset segments")) monetization.resetSegments();
}

}  // namespace bw
