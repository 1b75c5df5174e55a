#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/runtime/singleton.h"
#include "record/api/social_auth_data.h"
#include "session/social/social_route_services.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The log-in: the held social credentials, the loading steps that connect to the game server and log in until
// it succeeds, and the re-authentication that every reload goes through. Lives for the process.
class ApiAuth : public Singleton<ApiAuth>, public ISocialCredentials {
public:
    // What a re-login drops, in this order, each by the manager's entry of that re-login name (ManagerTable).
    // "TesselLoading" is the framework loading's re-login hook, which keeps nothing.
    static constexpr std::array<std::string_view, 31> kReloginOrder = {
        "Api",
        "ApiV2",
        "BoosterManager",
        "CoinsManager",
        "PiggyEventManager",
        "CrystalsManager",
        "FriendsManager",
        "RequestsManager",
        "LevelManager",
        "BalancesManager",
        "TaskManager",
        "EnergyManager",
        "MergeTablesManager",
        "AnalyticsManager",
        "DailyBonusManager",
        "SaleManager",
        "PricelistManager",
        "GrowUpEventManager",
        "TreasureChestEventManager",
        "TesselLoading",
        "InterstitialManager",
        "FBLoginManager",
        "AchievementsManager",
        "HolidayEventManager",
        "MagicBallsEventManager",
        "MonetizationManager",
        "TutorialManager",
        "ExperienceLockManager",
        "ExperienceManager",
        "MergeEventsManager",
        "DailyDealsManager",
    };

    // True from the start of a log-in list to its last step.
    bool isGameLoadingInProcess = false;

    // "BackendLoading": marked when the log-in has succeeded in a run.
    static const LoadingRequirement& loadingRequirement();

    // The Facebook and Apple credentials, held for the process: a re-login logs in with the same identities.
    std::optional<SocialAuthData> facebookData() const override { return fbData_; }
    void makeSocialLoggenIn(const SocialAuthData& data) override { fbData_ = data; }
    void makeSocialLoggedOut() override { fbData_.reset(); }
    std::optional<SocialAuthData> appleLogInData() const override { return appleLogInData_; }
    void setAppleLogInData(std::optional<SocialAuthData> data) override { appleLogInData_ = std::move(data); }

    static void initApi();
    // "PerformApiAuth": ends once a log-in has succeeded.
    static ILoadingTaskV2Ptr getServerAuthenticateTask();
    // List "ApiAuth.ServerConnectionTasks": "InitApi" (1), the profile-merge check of the held Facebook
    // credentials (10), "PerformApiAuth" (50),
    // the finish of "BackendLoading" (1), the friends and tournament loads in the background side by side (30).
    ILoadingTaskV2Ptr getServerConnectionTasks();
    // List "ApiAuth": "start" (1), the server connection (70), the wait for translations and resources (1), the
    // managers' list (10), the final task (10), "finishLoading" (0), which runs the callback and then checks the
    // server time.
    ILoadingTaskV2Ptr getLoadingTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback);
    ILoadingTaskV2Ptr getAuthenticateUsingDataTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback) {
        return getLoadingTask(std::move(finalTask), std::move(callback));
    }
    // The road of every reload: releases the managers' subscriptions, drops the singletons of kReloginOrder, and
    // plans "OneTimeTasks" (the one-time requirements marked, the analytics reload, the log-in list).
    void reAuthenticateUsingData(ILoadingTaskV2Ptr finalTask, CallbackVoid callback);

private:
    static void dropSingletons();

    std::optional<SocialAuthData> fbData_;
    std::optional<SocialAuthData> appleLogInData_;
};

}  // namespace bw
