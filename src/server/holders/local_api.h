#pragma once

#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/async/task.h"
#include "server/pending/pending_action.h"
#include "server/player/merge_player.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace bw {

class ApiPendingActions;
class IServerStorage;

using MergePlayerPtr = std::shared_ptr<MergePlayer>;

// What a progress reset asks of later subsystems (the tutorial manager, the analytics counters).
struct ResetProgressHooks {
    std::function<void()> stopActiveTutorial;
    std::function<void()> resetAnalytics;
};

// The holder of the current merge part and of the managers' subscription context; lives for the process.
class LocalApi {
public:
    static constexpr std::string_view STORAGE_PLAYER = "local-player";
    static constexpr std::string_view STORAGE_MIGRATED_FLAG = "local-player.migrated";

    BehaviorSubjectRepeat<MergePlayerPtr>& playerUpdate() { return playerUpdate_; }
    ManualSubjectContext& ManagersContext() { return managersContext_; }
    const MergePlayerPtr& currentPlayer() const { return playerUpdate_.value(); }

    // The one-time migration of the merge part that older versions kept on the device.
    async::Task<> init(IServerStorage& storage, ApiPendingActions& pendingActions);

    // Every subscriber notified; a null part is ignored.
    void updatePlayer(MergePlayerPtr player);
    void setPlayerFromBackend(MergePlayerPtr player);
    void resetProgress(ApiPendingActions& pendingActions);

    // The saves that carry an old local merge part to the server, in their fixed order.
    static std::vector<PendingActionPtr> migratePlayer(const MergePlayer& oldPlayer);
    static void markPlayerAsMigrated(IServerStorage& storage);

    ResetProgressHooks resetProgressHooks;

private:
    BehaviorSubjectRepeat<MergePlayerPtr> playerUpdate_;
    ManualSubjectContext managersContext_;
};

}  // namespace bw
