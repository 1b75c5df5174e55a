#pragma once

#include <memory>

#include "core/subjects/behavior_subject_repeat.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/player/player.h"

namespace bw {

// Runs the owner's handler with the subject's current record at once and with every record published later,
// within the context. No record, or an owner already gone, calls nothing.
template <class Owner, class Record>
void subscribeWhileAlive(BehaviorSubjectRepeat<std::shared_ptr<Record>>& subject, ISubjectContext& context,
                         Owner& owner, void (Owner::*handler)(const Record&)) {
    subject.subscribe(
        &context,
        [weak = owner.weak_from_this(), handler](const std::shared_ptr<Record>& record) {
            const auto alive = weak.lock();
            if (alive && record) (alive.get()->*handler)(*record);
        },
        false);
}

// The whole record, within the managers' subscription context (released at re-login).
template <class Owner>
void subscribeToPlayerRecord(Owner& owner, void (Owner::*handler)(const Player&)) {
    subscribeWhileAlive(Api::Instance().playerUpdate(), LocalApi::Instance().ManagersContext(), owner, handler);
}

// The merge part of the record, within the given context.
template <class Owner>
void subscribeToMergeRecord(Owner& owner, void (Owner::*handler)(const MergePlayer&), ISubjectContext& context) {
    subscribeWhileAlive(LocalApi::Instance().playerUpdate(), context, owner, handler);
}

// Queues through the game-server queue, which applies the action and republishes the record before it
// returns. False when the queue refused it.
inline bool queuePendingAction(const PendingActionPtr& action, PendingActionMode mode) {
    return ApiPendingActions::Instance().addAction(action, mode);
}

}  // namespace bw
