#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "record/api/endpoint_records.h"
#include "record/api/social_auth_data.h"
#include "shell/loading/i_loading_task_v2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

struct SocialRouteServices;

// Makes sure the device profile and a social profile are merged on the game server; when both hold progress,
// the player chooses which one to keep. One object per merge, alive until its final callback.
class SocialEnsureProfilesMergedRoute : public std::enable_shared_from_this<SocialEnsureProfilesMergedRoute> {
public:
    static constexpr std::string_view MERGED_PROFILE_KEY = "merged.profile";

    struct Result {
        bool success = false;
        // Only after a merge in which the player chose a profile.
        bool isReloginRequired = false;
    };

    static async::Task<Result> startRoute(SocialAuthData credentials);
    // The held social network credentials' merge, its result ignored; nothing when they count as merged.
    static async::Task<> ensureHeldCredentialsMerged();
    // The weight of the merge task in the server-connection tasks.
    static constexpr int kLoadingTaskWeight = 10;
    // A delayed task: createLoadingTask builds the real one only when it runs.
    static ILoadingTaskV2Ptr getSocialEnsureProfileMergedLoadingTask();
    // Empty when the held social network credentials count as merged; else "SocialEnsureProfilesMerged",
    // which awaits their merge and ignores its result.
    static ILoadingTaskV2Ptr createLoadingTask();

    // None counts as merged; else whether the mark equals the credentials' user id.
    static bool isProfileMerged(const std::optional<SocialAuthData>& credentials);
    static std::string getMergedProfileId();
    static void setMergedProfileId(std::string_view id);
    static void onLogIn() { setMergedProfileId(""); }
    static void onLogOut() { setMergedProfileId(""); }
    static void onSuccessAuth(const SocialAuthData& credentials);

    SocialEnsureProfilesMergedRoute(SocialRouteServices& services, SocialAuthData fbData,
                                    GenericCallback<Result> finalCallback);

private:
    async::Task<> startCheck();
    void performProfileMerge(const MergeProfileResult& result);
    void showMergePopUp(const MergeProfileResult& result);
    void runHardMerge(MergeProfileDiff chosen);
    async::Task<> runHardMergeAsync(MergeProfileDiff chosen);
    async::Task<> refreshCurrentPlayerAndFinish();
    void saveProfileMergedSuccessfully();
    void onCancel() { onEnd({}); }
    void onEnd(Result result);

    SocialRouteServices& services_;
    SocialAuthData fbData_;
    GenericCallback<Result> finalCallback_;
};

}  // namespace bw
