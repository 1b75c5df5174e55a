#pragma once

#include <memory>

#include "economy/common/server_holders.h"
#include "server/player/player.h"

namespace bw {

namespace detail {

template <class Manager, class Record>
void subscribeInManagersContext(BehaviorSubjectRepeat<std::shared_ptr<Record>>& subject, Manager& manager,
                                void (Manager::*handler)(const Record&)) {
    subject.subscribe(
        &ServerHolders::current().localApi().ManagersContext(),
        [weak = manager.weak_from_this(), handler](const std::shared_ptr<Record>& record) {
            const auto alive = weak.lock();
            if (alive && record) (alive.get()->*handler)(*record);
        },
        false);
}

}  // namespace detail

// Runs the manager's handler with the current whole record at once and with every record published later,
// within the managers' subscription context (released at re-login). No record, or a manager already
// dropped, calls nothing.
template <class Manager>
void subscribeToPlayerRecord(Manager& manager, void (Manager::*handler)(const Player&)) {
    detail::subscribeInManagersContext(ServerHolders::current().api().playerUpdate(), manager, handler);
}

// The same with the merge part of the record.
template <class Manager>
void subscribeToMergeRecord(Manager& manager, void (Manager::*handler)(const MergePlayer&)) {
    detail::subscribeInManagersContext(ServerHolders::current().localApi().playerUpdate(), manager, handler);
}

// Queues through the game-server queue, which applies the action and republishes the record before it
// returns. False when the queue refused it.
inline bool queuePendingAction(const PendingActionPtr& action, PendingActionMode mode) {
    return ServerHolders::current().pendingActions().addAction(action, mode);
}

}  // namespace bw
