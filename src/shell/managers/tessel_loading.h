#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The game's side of the framework's answers: the active scene, the managers' context and the player's id,
// read when asked.
class TesselGameApi : public ITesselGameApi {
public:
    engine::Scene& activeScene() const override;
    ISubjectContext* context() const override;
    std::optional<std::string> playerId() const override;
};

// Connects the in-house application framework (its per-player counters and its video-ad managers) to the game.
class TesselLoading {
public:
    // List "TesselLoading" with the awaited step "TesselAnalytics": the framework's per-player counter store.
    static ILoadingTaskV2Ptr getLoadingTask(const TesselFeatures& features);
    // The framework's rewarded-video loading task for the features' api and the configuration.
    static ILoadingTaskV2Ptr getRewardedVideoLoadingTask(const TesselFeatures& features,
                                                         const RewardedVideoConfig& config);
    // The framework's interstitial layer's loading task for the features' api; an empty task when the game
    // provides none.
    static ILoadingTaskV2Ptr getInterstitialVideoLoadingTask(const TesselFeatures& features);
    // The re-login hook of the framework loading; it does nothing.
    static void restart() {}
};

}  // namespace bw
