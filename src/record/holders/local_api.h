#pragma once

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/engine/routine.h"
#include "record/pending/pending_action.h"
#include "record/player/merge_player.h"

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

// The holder of the current merge part and of the managers' subscription context. The game's holder is
// Instance(), over the game's store and queue; it lives for the process (re-login keeps it, its value and its
// context).
class LocalApi : public AsyncManager<LocalApi> {
public:
    static constexpr std::string_view STORAGE_PLAYER = "local-player";
    static constexpr std::string_view STORAGE_MIGRATED_FLAG = "local-player.migrated";

    LocalApi(IServerStorage& storage, ApiPendingActions& pendingActions)
        : storage_(storage), pendingActions_(pendingActions) {}

    BehaviorSubjectRepeat<MergePlayerPtr>& playerUpdate() { return playerUpdate_; }
    ManualSubjectContext& ManagersContext() { return managersContext_; }
    const MergePlayerPtr& currentPlayer() const { return playerUpdate_.value(); }

    // The one-time migration of the merge part that older versions kept on the device; it waits one frame
    // for the read of the old record.
    engine::Routine init() override;

    // Every subscriber notified; a null part is ignored.
    void updatePlayer(MergePlayerPtr player);
    void setPlayerFromBackend(MergePlayerPtr player);
    void resetProgress();

    // The saves that carry an old local merge part to the server, in their fixed order.
    static std::vector<PendingActionPtr> migratePlayer(const MergePlayer& oldPlayer);
    void markPlayerAsMigrated();

    // Process-wide: the game fills them once at start-up.
    static ResetProgressHooks& resetProgressHooks();

private:
    IServerStorage& storage_;
    ApiPendingActions& pendingActions_;
    BehaviorSubjectRepeat<MergePlayerPtr> playerUpdate_;
    ManualSubjectContext managersContext_;
};

}  // namespace bw
