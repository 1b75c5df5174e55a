#pragma once

#include <string>
#include <utility>

#include "game/economy/rewards/rewarded_video_services.h"
#include "platform/engine/log.h"
#include "services/ads/game_rewarded_video.h"

namespace bw {

// The rewards' videos over the rewarded-video manager and viewer, each under its own placement; flow points are
// logged.
class RewardedVideoServicesBridge : public IRewardedVideoServices {
public:
    bool isReadyToShow() const override { return RewardedVideoManager::isReadyToShowNow(); }
    void showVideoRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoRoute(GameRewardedVideo::createReferer(referrer, std::nullopt),
                                                   std::move(callback));
    }
    void showVideoAndLoadNextRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoAndLoadNextRoute(GameRewardedVideo::createReferer(referrer, std::nullopt),
                                                              std::move(callback));
    }
    void logFlowPoint(std::string_view category, std::string_view name) override {
        engine::Log::log("[Statistics] flow point " + std::string(category) + " " + std::string(name));
    }
};

}  // namespace bw
