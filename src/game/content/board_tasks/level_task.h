#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/tasks/i_task.h"

namespace bw {

// One board task: a chain's order for one or two board items, paid in coins and at most one prize item.
// Built once with its package and shared by every list of active tasks.
class LevelTask final : public IBoardTask {
public:
    explicit LevelTask(BoardTaskHero hero) : hero_(hero) {}

    std::string tasksPackageId;
    std::int32_t chainId = 0;
    // The index in the chain, from 0.
    std::int32_t chainSequenceId = 0;
    std::vector<MergeItemQuantity> requiredItems;
    std::vector<MergeItemQuantity> prizes;
    std::int32_t coins = 0;

    BoardTaskHero hero() const override { return hero_; }
    // "task.{package}.{chain}.{index}".
    std::string taskId() const override;
    std::string title() const override { return {}; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return requiredItems; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return prizes; }
    std::int32_t prizeCoins() const override { return coins; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return TaskType::MainTask; }
    // The level gate sits on the chain.
    std::int32_t minExperienceLevel() const override { return 0; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.heroTaskTemplate;
    }
    // Progress x 10, rounded half to even.
    std::int32_t getTaskPopUpPriority(float finishProgress) const override;
    // The task id and the required items' serialize ids, joined by "-".
    std::string analyticsName() const override;
    std::string analyticsType() const override { return "main"; }
    std::string toastIfCanNotFinishTask() const override { return {}; }
    std::vector<ExtendedMergeItemPrize> getPrizes() const override;

private:
    BoardTaskHero hero_;
};

using LevelTaskPtr = std::shared_ptr<LevelTask>;

// A chain of board tasks, worked through in order.
struct TasksChain {
    std::int32_t chainId = 0;
    // Names the chain in the developer tools.
    std::string internalName;
    // 0: no level needed.
    std::int32_t minExperienceLevel = 0;
    // Main-world map tasks that must be done before the chain can be active.
    std::optional<std::vector<std::int32_t>> requiresMapTasks;
    // Chains that must be finished before this one is eligible.
    std::optional<std::vector<std::int32_t>> requiresChains;
    std::vector<LevelTaskPtr> tasks;

    // None at or past the end (a finished chain has no current task).
    LevelTaskPtr getTask(std::int32_t index) const;
};

using TasksChainPtr = std::shared_ptr<TasksChain>;

// The chains of one board task package, read-only once built; they iterate in definition order.
class TasksPackage {
public:
    TasksPackage(std::string tasksId, std::vector<TasksChainPtr> chains);

    const std::string& tasksId() const { return tasksId_; }
    // In definition order.
    const std::vector<TasksChainPtr>& chains() const { return chains_; }
    // None for an id the package lacks.
    const TasksChain* findChain(std::int32_t chainId) const;
    // 0 for a chain the package lacks.
    std::int32_t chainLength(std::int32_t chainId) const;

private:
    std::string tasksId_;
    std::vector<TasksChainPtr> chains_;
    std::map<std::int32_t, const TasksChain*> byId_;
};

using TasksPackagePtr = std::shared_ptr<const TasksPackage>;

}  // namespace bw
