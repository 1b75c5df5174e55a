/*
 * Chooses the one board item a daily delivery asks for. init resolves a fixed table of candidates
 * against the catalogue, one list per task level, and has to run before getItemsForTask, which
 * narrows a list by item group and draws from what remains.
 */
#include "game/story/daily_tasks/task_items_for_daily_task.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/log.h"

namespace bw {

namespace {

struct Candidate {
    std::string_view groupId;
    std::int32_t level;
};

// The row number is the task level. Row 3 lists "tool" twice, at levels 6 and 5, so that group
// fills two of its four places.
const std::array<std::vector<Candidate>, 5>& candidateTable() {
    // Cache of constant data.
    static const std::array<std::vector<Candidate>, 5> table = {{
        {{"clothes", 1}, {"furniture", 3}, {"planks", 2}, {"tool", 3}},
        {{"clothes", 2}},
        {{"furniture", 4}, {"planks", 2}, {"tool", 4}},
        {{"furniture", 5}, {"planks", 3}, {"tool", 6}, {"tool", 5}},
        {{"clothes", 4}, {"furniture", 6}, {"planks", 3}, {"tool", 7}, {"paint", 2}},
    }};
    return table;
}

// Compares groups and ignores levels: a creatable level-1 tool is enough to let a level-7 tool
// through.
std::vector<MergeItemPtr> candidatesIn(const std::vector<MergeItemPtr>& candidates,
                                       const std::set<std::string>& groups) {
    std::vector<MergeItemPtr> pool;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(pool),
                 [&](const MergeItemPtr& item) { return groups.count(item->groupId) > 0; });
    return pool;
}

}  // namespace

void TaskItemsForDailyTask::init() {
    init(MergeItemsCatalogue::current());
}

void TaskItemsForDailyTask::init(const IMergeItemsCatalogue& catalogue) {
    // Lets init run again, with another catalogue for example, without adding rows behind the old
    // ones.
    listOfAllTasks_.clear();
    for (const std::vector<Candidate>& row : candidateTable()) {
        // Added before its items are looked up, so a row with nothing in the catalogue still takes
        // its place and the later levels keep their index.
        std::vector<MergeItemPtr>& list = listOfAllTasks_.emplace_back();
        for (const Candidate& candidate : row) {
            if (MergeItemPtr item = catalogue.getItem(candidate.groupId, candidate.level)) list.push_back(item);
        }
    }
}

std::vector<MergeItemQuantity> TaskItemsForDailyTask::getItemsForTask(const std::vector<MergeItemPtr>& creatableItems,
                                                                      std::int32_t taskLevel,
                                                                      const std::set<std::string>& worldTaskGroups,
                                                                      engine::Random& random) const {
    if (listOfAllTasks_.empty()) return {};
    // Out-of-range levels use the nearest row: with five rows, -1 becomes 0 and 7 becomes 4. The
    // empty check above keeps the upper bound from dropping to -1.
    const auto index = static_cast<std::size_t>(
        std::clamp<std::int32_t>(taskLevel, 0, static_cast<std::int32_t>(listOfAllTasks_.size()) - 1));
    const std::vector<MergeItemPtr>& candidates = listOfAllTasks_[index];
    if (candidates.empty()) {
        engine::Log::error("[TaskItemsForDailyTask] No item left for daily task " + std::to_string(index));
        return {};
    }
    std::set<std::string> creatableGroups;
    for (const MergeItemPtr& item : creatableItems) creatableGroups.insert(item->groupId);
    std::set<std::string> freeGroups;
    // set_difference needs both inputs sorted the same way, which std::set provides.
    std::set_difference(creatableGroups.begin(), creatableGroups.end(), worldTaskGroups.begin(), worldTaskGroups.end(),
                        std::inserter(freeGroups, freeGroups.end()));

    // Falls back in three steps so that a delivery is still found. At level 0, with clothes and
    // tool creatable and tool in a world task, clothes is the one choice. If world tasks want
    // both, either may come. If neither group were creatable, nor furniture or planks, all four
    // candidates would be open.
    std::vector<MergeItemPtr> pool = candidatesIn(candidates, freeGroups);
    if (pool.empty()) pool = candidatesIn(candidates, creatableGroups);
    if (pool.empty()) pool = candidates;
    // The upper bound is exclusive, so a pool of 4 gives indexes 0 to 3. The pool cannot be empty
    // here, because the last fallback is the candidate list already checked above.
    const MergeItemPtr& pick = pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))];
    return {MergeItemQuantity(pick->serializeId(), 1)};
}

}  // namespace bw
