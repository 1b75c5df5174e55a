/*
 * Shows an interstitial through the RewardedAds facade and hands the outcome to the caller.
 * showInterstitial asks the gate and showInterstitialRoute does the showing, so a direct call to
 * the second skips the gate. InterstitialMiniRoute builds on the first and goes on whatever the
 * result. The attempt time and the first-entry flag are function statics, shared by the whole
 * process and lost when it ends.
 */
#include "services/ads/interstitial_viewer.h"

#include <utility>

#include "core/json/json_object.h"
#include "core/time/time_utils_ms.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/scene_loading_overlay.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

std::int64_t& InterstitialViewer::lastTime() {
    static std::int64_t timeMs = 0;  // Instance storage: the process's last interstitial attempt.
    return timeMs;
}

void InterstitialViewer::showInterstitial(InterstitialPlacement placement, CallbackSuccess callback) {
    if (InterstitialManager::Instance().canShowInterstitial(placement)) {
        showInterstitialRoute(std::move(callback));
        return;
    }
    if (callback) callback(false);
}

void InterstitialViewer::showInterstitialRoute(CallbackSuccess callback) {
    setSceneLoadingOverlay(true);
    AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Start);
    RewardedAds::current().showInterstitial(
        [callback = std::move(callback)](bool result) {
            setSceneLoadingOverlay(false);
            // Stored for an unsuccessful show as well, while the watched flag and the Finish event
            // need a true result.
            setLastInterstitialTimeMs(TimeUtilsMS::DeviceNow());
            if (result) {
                InterstitialManager& gate = InterstitialManager::Instance();
                if (!gate.getHasWatchedAtLeastOnce()) gate.setHasWatchedAtLeastOnce(true);
                AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Finish);
            }
            // Comes last, so the callback finds the overlay down and the attempt time already
            // stored.
            if (callback) callback(result);
        },
        [] { AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Click); });
}

bool& InterstitialMiniRoute::isFirstOpen() {
    static bool first = true;  // Instance storage: the town's first entry of the process.
    return first;
}

void InterstitialMiniRoute::resetFirstOpen() {
    isFirstOpen() = true;
}

void InterstitialMiniRoute::miniRoute(CallbackVoid callback) {
    if (isFirstOpen()) {
        // Cleared before the callback runs, so an entry made from inside it already goes through
        // the gate.
        isFirstOpen() = false;
        if (callback) callback();
        return;
    }
    // The result is dropped: a refusal by the gate, a failed show and a full watch all continue
    // with the callback.
    InterstitialViewer::showInterstitial(InterstitialPlacement::ChooseLevelSceneEnter,
                                         [callback = std::move(callback)](bool) {
                                             if (callback) callback();
                                         });
}

}  // namespace bw
