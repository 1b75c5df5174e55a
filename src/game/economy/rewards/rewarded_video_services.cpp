#include "game/economy/rewards/rewarded_video_services.h"

namespace bw {

namespace {

class NoRewardedVideos final : public IRewardedVideoServices {
public:
    bool isReadyToShow() const override { return false; }
    void showVideoAndLoadNextRoute(VideoAdReferrer, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void logFlowPoint(std::string_view, std::string_view) override {}
};

NoRewardedVideos noVideos;
IRewardedVideoServices* installed = nullptr;

}  // namespace

IRewardedVideoServices& RewardedVideoServices::current() {
    return installed ? *installed : noVideos;
}

void RewardedVideoServices::install(IRewardedVideoServices* services) {
    installed = services;
}

bool RewardedVideoServices::isInstalled() {
    return installed != nullptr;
}

}  // namespace bw
