#pragma once

#include "core/runtime/manager.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

// The player's friends. So far only its start-up step; the friends list is not loaded.
class FriendsManager : public Manager<FriendsManager> {
public:
    void init() override {}

    // The fork "LoadFriends" that reloads the friends list from the game server.
    static ILoadingTaskV2Ptr getLoadFriendsInBackgroundTask() {
        return LoadingTaskV2::forkTask(LoadingTaskV2::create("LoadFriends", [] {}));
    }
};

}  // namespace bw
