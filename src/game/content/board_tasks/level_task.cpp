/*
 * Derives a board task's ids, priority and prizes from its data and indexes a package's chains by
 * id. Lookups with a bad index or an unknown id give null or 0 instead of throwing.
 */
#include "game/content/board_tasks/level_task.h"

#include <cmath>

#include <fmt/format.h>

namespace bw {

std::string LevelTask::taskId() const {
    return fmt::format("task.{}.{}.{}", tasksPackageId, chainId, chainSequenceId);
}

// With the default rounding mode, 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and so 8.
std::int32_t LevelTask::getTaskPopUpPriority(float finishProgress) const {
    return static_cast<std::int32_t>(std::nearbyint(finishProgress * 10.0f));
}

std::string LevelTask::analyticsName() const {
    std::string name = taskId();
    for (const MergeItemQuantity& item : requiredItems) name += "-" + item.mergeItemSerializationId;
    return name;
}

std::vector<ExtendedMergeItemPrize> LevelTask::getPrizes() const {
    return ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(prizes);
}

LevelTaskPtr TasksChain::getTask(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(tasks.size())) return nullptr;
    return tasks[static_cast<std::size_t>(index)];
}

TasksPackage::TasksPackage(std::string tasksId, std::vector<TasksChainPtr> chains)
    : tasksId_(std::move(tasksId)), chains_(std::move(chains)) {
    // The raw pointers stay valid because chains_ shares ownership of the chains. When an id
    // repeats, emplace keeps the first chain.
    for (const TasksChainPtr& chain : chains_) byId_.emplace(chain->chainId, chain.get());
}

const TasksChain* TasksPackage::findChain(std::int32_t chainId) const {
    const auto found = byId_.find(chainId);
    return found == byId_.end() ? nullptr : found->second;
}

std::int32_t TasksPackage::chainLength(std::int32_t chainId) const {
    const TasksChain* chain = findChain(chainId);
    return chain ? static_cast<std::int32_t>(chain->tasks.size()) : 0;
}

}  // namespace bw
