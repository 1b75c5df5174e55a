#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/utils/random_source.h"
#include "events/framework/merge_event_status.h"
#include "events/travel/travel_event_tasks.h"
#include "game/board/model/merge_item.h"

namespace bw {

// Makes the open tasks of a travel event from its table: a chain's next task, the items it asks (avoiding those
// the other open tasks ask) and its prizes, and the status after a finished task.
class TravelEventTaskMaker {
public:
    // The catalogue item an id of the table stands for; none when there is no such item.
    using Resolver = std::function<MergeItemPtr(const MergeItemId&)>;

    // The table, resolver and source outlive the maker.
    TravelEventTaskMaker(const TravelEventTasks& tasks, Resolver resolve, IRandomSource& random)
        : tasks_(tasks), resolve_(std::move(resolve)), random_(random) {}

    // The task at place `sequenceId` of chain `chainId`; none for an unknown chain or a recipe that yields no
    // required item or no prize.
    std::optional<MergeEventTaskInfo> createTask(std::int32_t chainId, std::int32_t sequenceId,
                                                 const MergeEventStatus& status) const;
    std::optional<MergeEventTaskInfo> createTaskWithOption(const TravelTaskOptions& options,
                                                           const MergeEventStatus& status) const;
    // One item of each slot, `amount` times; an item picked again grows its entry. None when nothing resolved.
    std::optional<std::vector<MergeItemQuantity>> chooseTaskItems(const std::vector<std::vector<MergeItemId>>& slots,
                                                                  const MergeEventStatus& status,
                                                                  std::int32_t amount) const;
    // One item of each slot, one entry each. None when nothing resolved.
    std::optional<std::vector<MergeItemQuantity>> choosePrizeItems(
        const std::vector<std::vector<MergeItemId>>& slots) const;

    // A fresh active status of the event started at `startTime`, with the first task of every chain that has one.
    MergeEventStatus startStatus(const std::string& eventId, BackendTime startTime) const;
    // The status after `finished` was done: its prizes won, its chain's open task replaced by the chain's next
    // one (none when it cannot be made: the chain ends).
    MergeEventStatus statusAfterFinish(const MergeEventStatus& status, const MergeEventTaskInfo& finished) const;

private:
    const MergeItemId& pick(const std::vector<MergeItemId>& ids) const;

    const TravelEventTasks& tasks_;
    Resolver resolve_;
    IRandomSource& random_;
};

}  // namespace bw
