#pragma once

#include "core/runtime/manager.h"
#include "shell/loading/loading_requirement.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

// The weekend tournament's match-making. So far it loads no matches.
class TournamentMatchMakingManager : public Manager<TournamentMatchMakingManager> {
public:
    void init() override {}

    // "MatchMakingLoading": marked by the managers' list; the background match loading waits for it.
    static const LoadingRequirement& loadingRequirement() {
        static const LoadingRequirement requirement("MatchMakingLoading");
        return requirement;
    }
    // The fork "WaitMatchRequests": the wait for "MatchMakingLoading", then "LoadTournamentMatches".
    static ILoadingTaskV2Ptr getLoadTournamentMatchesInBackgroundTask() {
        return LoadingTaskV2::forkTask(LoadingTaskV2::create(
            "WaitMatchRequests",
            {LoadingTaskV2::waitFor(loadingRequirement()), LoadingTaskV2::create("LoadTournamentMatches", [] {})}));
    }
};

}  // namespace bw
