#pragma once

#include <memory>
#include <vector>

#include "core/runtime/manager.h"
#include "platform/device_ui/fake_rewarded_video.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The framework's rewarded-video manager. So far no ad network stands behind it: it keeps its configuration,
// preloads nothing and asks the device stand-in whether a video is ready.
class RewardedVideoManager : public ManagerInstance<RewardedVideoManager> {
public:
    // List "RewardedVideoManager.loading": "init", the preload, and "WaitFillRate" when the policy waits until
    // a video is preloaded.
    static ILoadingTaskV2Ptr getLoadingTaskV2(std::shared_ptr<ITesselGameApi> gameApi, RewardedVideoConfig config) {
        std::vector<ILoadingTaskV2Ptr> steps{LoadingTaskV2::create("init",
                                                                   [gameApi, config] {
                                                                       RewardedVideoManager& manager = Instance();
                                                                       manager.gameApi_ = gameApi;
                                                                       manager.config_ = config;
                                                                   }),
                                             preloadVideoTaskV2(config.manualInit)};
        if (config.preloadPolicy == RewardedVideoConfig::PreloadPolicy::WaitUntilPreloaded)
            steps.push_back(LoadingTaskV2::create("WaitFillRate", [] {}));
        return LoadingTaskV2::create("RewardedVideoManager.loading", steps);
    }
    static ILoadingTaskV2Ptr preloadVideoTaskV2(bool /*manualInit*/) {
        return LoadingTaskV2::create("RewardedVideoManager.preloadVideo", [] {});
    }
    const RewardedVideoConfig& config() const { return config_; }
    // Whether a rewarded video can be shown now.
    static bool isReadyToShow() { return devices::FakeRewardedVideo::isReady(); }

private:
    std::shared_ptr<ITesselGameApi> gameApi_;
    RewardedVideoConfig config_;
};

}  // namespace bw
