/*
 * Passes the reward code's calls on to the static entry points of the manager, the viewer and the
 * analytics facade. The class keeps no state, so each call looks its target up again, and
 * readiness is simply false while no manager exists.
 */
#pragma once

#include <string>
#include <utility>

#include "game/economy/rewards/rewarded_video_services.h"
#include "services/ads/game_rewarded_video.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/analytics/statistics2.h"

namespace bw {

// The rewards' videos over the rewarded-video manager and viewer, each under its own placement; flow points go to
// the analytics facade.
class RewardedVideoServicesBridge : public IRewardedVideoServices {
public:
    bool isReadyToShow() const override { return RewardedVideoManager::isReadyToShowNow(); }
    void showVideoRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoRoute(GameRewardedVideo::createReferer(referrer, std::nullopt),
                                                   std::move(callback));
    }
    // The callback waits for the next video too, so the feature hears the result later than
    // through showVideoRoute.
    void showVideoAndLoadNextRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoAndLoadNextRoute(GameRewardedVideo::createReferer(referrer, std::nullopt),
                                                              std::move(callback));
    }
    void logFlowPoint(std::string_view category, std::string_view name) override {
        // Copied into strings, so the caller's text need only last for the call.
        Statistics2::logFlowPoint(std::string(category), std::string(name));
    }
};

}  // namespace bw
