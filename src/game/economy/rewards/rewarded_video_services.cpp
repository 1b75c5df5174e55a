#include "game/economy/rewards/rewarded_video_services.h"

#include "core/runtime/current_slot.h"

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

using ServicesSlot = CurrentSlot<IRewardedVideoServices, NoRewardedVideos>;

}  // namespace

IRewardedVideoServices& RewardedVideoServices::current() {
    return ServicesSlot::current();
}

void RewardedVideoServices::install(IRewardedVideoServices* services) {
    ServicesSlot::install(services);
}

bool RewardedVideoServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
