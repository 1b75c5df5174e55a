/*
 * Implements the fluent calls that fill tasks and chains, then wraps them in a read-only package.
 * chain() registers a chain before it returns the ChainBuilder, whose tasks() numbers the given
 * tasks and ties them to that chain. A definition error throws from the call that made it, so
 * build() then returns no package.
 */
#include "game/content/board_tasks/level_tasks_builder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/content/catalogue/items_list.h"

namespace bw {

namespace {

// The item must be in the catalogue while the package is being built; the task keeps its serialize
// id with quantity 1.
MergeItemQuantity catalogueItem(const std::string& groupId, std::int32_t level) {
    const MergeItemPtr item = ItemsList::Instance().getItem(groupId, level);
    if (!item) throw std::runtime_error(fmt::format("Item missing {}/{}", groupId, level));
    return MergeItemQuantity(item->serializeId(), 1);
}

void addUnion(std::optional<std::vector<std::int32_t>>& list, std::initializer_list<std::int32_t> ids) {
    // The list exists from the first call on, even for empty ids. {1, 2} followed by {2, 3} gives
    // 1, 2, 3.
    if (!list) list.emplace();
    for (const std::int32_t id : ids) {
        if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
    }
}

}  // namespace

LevelTasksBuilderBase::LevelTaskBuilder& LevelTasksBuilderBase::LevelTaskBuilder::coins(std::int32_t amount) {
    task_->coins = amount;
    return *this;
}

LevelTasksBuilderBase::LevelTaskBuilder& LevelTasksBuilderBase::LevelTaskBuilder::requiresItem(
    const std::string& groupId, std::int32_t level) {
    task_->requiredItems.push_back(catalogueItem(groupId, level));
    return *this;
}

LevelTasksBuilderBase::LevelTaskBuilder& LevelTasksBuilderBase::LevelTaskBuilder::prize(const std::string& groupId,
                                                                                        std::int32_t level) {
    // Tested before the push: with MAX_PRIZES at 1, a task's second prize throws.
    if (task_->prizes.size() >= MAX_PRIZES) throw std::runtime_error("Too many prizes in task");
    task_->prizes.push_back(catalogueItem(groupId, level));
    return *this;
}

LevelTasksBuilderBase::ChainBuilder& LevelTasksBuilderBase::ChainBuilder::requiresTasks(
    std::initializer_list<std::int32_t> mapTaskIds) {
    addUnion(chain_.requiresMapTasks, mapTaskIds);
    return *this;
}

LevelTasksBuilderBase::ChainBuilder& LevelTasksBuilderBase::ChainBuilder::requiresLevel(std::int32_t level) {
    chain_.minExperienceLevel = level;
    return *this;
}

LevelTasksBuilderBase::ChainBuilder& LevelTasksBuilderBase::ChainBuilder::requiresChains(
    std::initializer_list<std::int32_t> chainIds) {
    addUnion(chain_.requiresChains, chainIds);
    return *this;
}

LevelTasksBuilderBase::ChainBuilder& LevelTasksBuilderBase::ChainBuilder::tasks(
    std::initializer_list<LevelTaskBuilder> builders) {
    for (const LevelTaskBuilder& builder : builders) {
        // Copies of a LevelTaskBuilder share one task pointer, so this is the same task the fluent
        // calls filled.
        const LevelTaskPtr& task = builder.task();
        // The size before the push is the index: after four earlier tasks the next one gets 4.
        task->chainSequenceId = static_cast<std::int32_t>(chain_.tasks.size());
        task->chainId = chain_.chainId;
        task->tasksPackageId = tasksId_;
        chain_.tasks.push_back(task);
    }
    return *this;
}

LevelTasksBuilderBase::ChainBuilder LevelTasksBuilderBase::chain(std::int32_t chainId, std::string internalName) {
    if (!chainIds_.insert(chainId).second) throw std::runtime_error(fmt::format("Chain Id duplicate {}", chainId));
    auto chain = std::make_shared<TasksChain>();
    chain->chainId = chainId;
    chain->internalName = std::move(internalName);
    chains_.push_back(chain);
    // The ChainBuilder holds a plain reference. It survives growth of chains_, because the vector
    // moves shared pointers and not the chains.
    return ChainBuilder(*chain, tasksId_);
}

// One call per builder: a second would run buildTasks again, and the first repeated chain id would
// throw.
TasksPackagePtr LevelTasksBuilderBase::build() {
    buildTasks();
    return std::make_shared<const TasksPackage>(tasksId_, chains_);
}

}  // namespace bw
