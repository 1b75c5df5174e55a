#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/remote/i_remote_ab_test_runner.h"
#include "config/service_settings.h"
#include "core/time/backend_time.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"
#include "shell/managers/tessel_features.h"

namespace bw {

class ISubjectContext;

// What the managers' list reaches in the subsystems above the shell besides the steps they provide
// (ManagerTable). Each subsystem fills its part once at start-up; a slot left empty is logged where it is
// needed and reads as nothing.
struct ManagerLoadingServices {
    // Game server and player record: the managers' subscription context and the current player's full id.
    std::function<ISubjectContext*()> managersContext;
    std::function<std::optional<std::string>()> currentPlayerId;

    // Economy: the player's experience level and the server time at which the daily bonus was last used.
    std::function<std::int32_t()> currentLevel;
    std::function<BackendTime()> dailyBonusTimeUsage;

    // Analytics, ads and notifications.
    std::function<std::shared_ptr<IRemoteAbTestRunner>()> newRemoteAbTestRunner;
    // Hands the current player (analytics id, level, launch count) to the analytics facade.
    std::function<void()> reportCurrentPlayerInfo;
    std::function<async::Task<>(std::shared_ptr<ITesselGameApi>)> initTesselAnalytics;
    std::function<ILoadingTaskV2Ptr(std::shared_ptr<ITesselGameApi>, const RewardedVideoConfig&)>
        rewardedVideoLoadingTask;
    // The framework's interstitial layer's set-up; none in this build (a development setting provides it).
    std::function<ILoadingTaskV2Ptr(std::shared_ptr<ITesselGameApi>)> interstitialVideoLoadingTask;
    // Cancels every scheduled local notification of the category.
    std::function<void(std::string_view category)> cancelNotification;

    // Live events: the tournament match-making's requirement "MatchMakingLoading".
    std::function<LoadingRequirement()> matchMakingRequirement;

    // Settings and developer tools: the help desk's loading task for its configuration.
    std::function<ILoadingTaskV2Ptr(const ZendeskSettings&)> helpDeskLoadingTask;

    // Process-wide.
    static ManagerLoadingServices& current();
};

}  // namespace bw
