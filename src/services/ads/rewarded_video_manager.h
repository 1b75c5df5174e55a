#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/managers/i_rewarded_video_manager.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// Whether a rewarded video can be shown, kept up to date by polling the ad facade (every second while none is
// ready, every 10 s while one is), the player's watched count, and the loading tasks that set the videos up and
// preload them. Made once by the first loading of the process and kept by reloads; its init makes it
// IRewardedVideoManager::Instance().
class RewardedVideoManager : public ManagerInstance<RewardedVideoManager>, public IRewardedVideoManager {
public:
    // The singleton; IRewardedVideoManager::Instance() is the one set up.
    using ManagerInstance<RewardedVideoManager>::Instance;

    ~RewardedVideoManager() override;

    static constexpr std::string_view KEY_WATCHED = "rewardedImpressions";

    // List "RewardedVideoManager.loading": "init" (the manager's and the viewer's), the preload, and
    // "WaitFillRate" when the policy waits until a video is preloaded.
    static ILoadingTaskV2Ptr getLoadingTaskV2(std::shared_ptr<ITesselGameApi> gameApi, RewardedVideoConfig config);
    // List "RewardedVideo.preloadVideo": "updateRewardedVideoStatus", "RewardedAds.performInit" unless
    // `manualInit`, "RewardedAds.loadRewarded".
    static ILoadingTaskV2Ptr preloadVideoTaskV2(bool manualInit);

    void init(const RewardedVideoConfig& config);
    const RewardedVideoConfig& config() const { return config_; }
    bool isInitMade() const { return isInitMade_; }

    BehaviorSubject<bool>& videoAvailability() override { return isVideoAvailable_; }
    // videoAvailability and the facade can show one now.
    bool isReadyToShow() override;
    IRewardedVideoViewer& viewer() override;
    // The framework's per-player counter "rewardedImpressions".
    std::int32_t getWatchedVideosQuantity() const override;
    void saveImpression();
    bool wasRewardedShownInSession() const { return wasRewardedShownInSession_; }

    void updateRewardedVideoStatus();
    void refresh();
    void checkVideoAvailability() { refresh(); }

    // Whether a video can be shown now, false before the manager is set up.
    static bool isReadyToShowNow() { return hasInstance() && Instance().isReadyToShow(); }

private:
    bool isRewardedAllowedForPlayer() const { return isInitMade_; }
    void refreshAvailability();
    void setFillRate(bool fillRate);
    void pollAfter(double seconds);

    bool isInitMade_ = false;
    RewardedVideoConfig config_;
    BehaviorSubject<bool> isVideoAvailable_{false};
    bool wasRewardedShownInSession_ = false;
    // Latches: once the player is allowed videos, for the process.
    bool isVideoEnabled_ = false;
    // Expires with this instance, so that a poll scheduled before finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
