/*
 * Turns the task table into concrete open tasks. A recipe is looked up by chain and place, one id
 * is drawn from each of its slots, and the resolver turns that id into a catalogue item.
 * startStatus() opens the first tasks, and statusAfterFinish() swaps a finished task for its
 * successor. Both build on a status that already holds the other open tasks, since the choice of
 * items depends on them.
 */
#include "events/travel/travel_event_task_maker.h"

#include <algorithm>
#include <set>
#include <string>

namespace bw {

// Needs a non-empty list, which is why callers skip empty slots. It relies on range() excluding
// its upper bound: three ids ask for range(0, 3) and index 0 to 2.
const MergeItemId& TravelEventTaskMaker::pick(const std::vector<MergeItemId>& ids) const {
    return ids[static_cast<std::size_t>(random_.range(0, static_cast<std::int32_t>(ids.size())))];
}

std::optional<MergeEventTaskInfo> TravelEventTaskMaker::createTask(std::int32_t chainId, std::int32_t sequenceId,
                                                                   const MergeEventStatus& status) const {
    const TravelTaskOptions* recipe = tasks_.recipeFor(chainId, sequenceId);
    if (!recipe) return std::nullopt;
    std::optional<MergeEventTaskInfo> task = createTaskWithOption(*recipe, status);
    if (task) {
        // The chain's index doubles as the task id; statusAfterFinish() uses it to find the chain
        // again.
        task->taskId = chainId;
        task->taskSequenceId = sequenceId;
    }
    return task;
}

std::optional<MergeEventTaskInfo> TravelEventTaskMaker::createTaskWithOption(const TravelTaskOptions& options,
                                                                             const MergeEventStatus& status) const {
    std::optional<std::vector<MergeItemQuantity>> required =
        chooseTaskItems(options.possibleRequirements, status, options.itemsAmount);
    std::optional<std::vector<MergeItemQuantity>> prizes = choosePrizeItems(options.prizes);
    if (!required || !prizes) return std::nullopt;
    MergeEventTaskInfo task;
    task.mergeItems = std::move(*required);
    task.prizeItems = std::move(*prizes);
    return task;
}

std::optional<std::vector<MergeItemQuantity>> TravelEventTaskMaker::chooseTaskItems(
    const std::vector<std::vector<MergeItemId>>& slots, const MergeEventStatus& status, std::int32_t amount) const {
    std::set<std::string> asked;
    for (const MergeEventTaskInfo& task : status.tasks) {
        for (const MergeItemQuantity& item : task.mergeItems) asked.insert(item.mergeItemSerializationId);
    }
    std::vector<MergeItemQuantity> result;
    for (const std::vector<MergeItemId>& slot : slots) {
        if (slot.empty()) continue;
        std::vector<MergeItemId> fresh;
        std::copy_if(slot.begin(), slot.end(), std::back_inserter(fresh),
                     [&asked](const MergeItemId& id) { return asked.count(id.serializeId()) == 0; });
        // With A and B in the slot and A already asked, only B can be drawn; when both are asked,
        // the whole slot is used again rather than leaving it out.
        const MergeItemPtr item = resolve_(pick(fresh.empty() ? slot : fresh));
        // An id without an item drops its slot, so a task may ask fewer items than its recipe has
        // slots.
        if (!item) continue;
        const std::string id = item->serializeId();
        const auto same = std::find_if(result.begin(), result.end(), [&id](const MergeItemQuantity& entry) {
            return entry.mergeItemSerializationId == id;
        });
        if (same != result.end()) {
            // Two slots that draw the same item with an amount of 2 give one entry of 4.
            same->amount += amount;
        } else {
            result.emplace_back(id, amount);
        }
    }
    if (result.empty()) return std::nullopt;
    return result;
}

std::optional<std::vector<MergeItemQuantity>> TravelEventTaskMaker::choosePrizeItems(
    const std::vector<std::vector<MergeItemId>>& slots) const {
    std::vector<MergeItemQuantity> result;
    for (const std::vector<MergeItemId>& slot : slots) {
        if (slot.empty()) continue;
        // Prizes are not merged: the same item drawn from two slots stays as two entries of 1.
        if (const MergeItemPtr item = resolve_(pick(slot))) result.emplace_back(item->serializeId(), 1);
    }
    if (result.empty()) return std::nullopt;
    return result;
}

MergeEventStatus TravelEventTaskMaker::startStatus(const std::string& eventId, BackendTime startTime) const {
    MergeEventStatus status;
    status.eventId = eventId;
    status.isActive = true;
    status.startTime = startTime;
    // The status grows inside the loop, so a later chain avoids the items asked by earlier ones.
    for (std::int32_t chain = 0; chain < static_cast<std::int32_t>(tasks_.chains.size()); ++chain) {
        if (std::optional<MergeEventTaskInfo> task = createTask(chain, 0, status)) status.tasks.push_back(*task);
    }
    return status;
}

MergeEventStatus TravelEventTaskMaker::statusAfterFinish(const MergeEventStatus& status,
                                                         const MergeEventTaskInfo& finished) const {
    MergeEventStatus next = status;
    for (const MergeItemQuantity& prize : finished.prizeItems) next.addPrize(prize);
    // Removed before the next task is made, so the finished task's items no longer count as asked.
    // Finishing place 4 of chain 1 then requests place 5 of chain 1.
    std::erase_if(next.tasks, [&finished](const MergeEventTaskInfo& open) { return open.taskId == finished.taskId; });
    if (std::optional<MergeEventTaskInfo> task = createTask(finished.taskId, finished.taskSequenceId + 1, next)) {
        next.tasks.push_back(*task);
    }
    return next;
}

}  // namespace bw
