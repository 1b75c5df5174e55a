#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_task_requirement_info.h"

namespace bw {

// The demand for one item.
class MergeItemDemand {
public:
    // Items wanted, summed over every requirement that reaches this item.
    std::int32_t demand = 0;
    // Items of this kind on the board's unblocked cells, as last recorded.
    std::int32_t inPossession = 0;
    // 0 for an item a task names, k when it is k levels below a named item; -1 = not set.
    std::int32_t levelsTillRequiredForTask = -1;
    // 0 for an item a task names, k when it is k levels above one; -1 = not set.
    std::int32_t levelsBehindRequiredForTask = -1;
    MergeItemPtr item;
    // The union of every requirement's mode.
    DemandMode demandMode = DemandMode::None;
};

// The demand within one chain.
class MergeGroupDemand {
public:
    // Serialize id -> demand.
    std::map<std::string, MergeItemDemand> itemDemands;
    // The highest level of a demanded item of this chain that the board holds.
    std::int32_t maxLevelInPossession = 0;

    // Created (demand 0, levels -1, the catalogue's item) and kept when absent.
    MergeItemDemand& getItemDemand(const std::string& serializeId);
};

// The item demand of a task controller's active board tasks.
class MergeDemand {
public:
    // Group id -> demand.
    std::map<std::string, MergeGroupDemand> groupDemands;
    // The highest rarity among the demanded items.
    float maxTaskRequirementRarity = 0.0f;

    // Created empty and kept when absent.
    MergeGroupDemand& getGroupDemand(const std::string& groupId);
    // Every item demand, group by group, that meets the condition and whose mode holds every bit of the given one.
    std::vector<const MergeItemDemand*> getItems(const std::function<bool(const MergeItemDemand&)>& condition,
                                                 DemandMode demandMode) const;
    // None when absent or when its mode lacks a bit of the given one.
    const MergeItemDemand* getExistingItemDemand(const MergeItem& item, DemandMode demandMode) const;

    // Adds a requirement reaching the item; existingCount is the board's count of it.
    void appendDemand(const std::string& itemId, std::int32_t quantity, std::int32_t levelsTillTask,
                      std::int32_t levelsBehindTask, std::int32_t existingCount, DemandMode demandMode);
};

using MergeTaskRequirements = std::map<std::string, MergeTaskRequirementInfo>;

// Serialize id -> requirement, over every required item of the tasks in order.
MergeTaskRequirements getTasksRequirements(const std::vector<std::vector<MergeItemQuantity>>& tasks);
// The lower levels of each mergeable requirement: the amount doubles with every level down; levels that
// prohibit advertising are left out and the doubling goes on past them.
MergeTaskRequirements createWithLowerLevels(const MergeTaskRequirements& requirements);
// The higher levels of each mergeable requirement below the top of its chain: the amount halves (whole
// division) with every level up; levels that prohibit advertising are left out and the halving goes on.
MergeTaskRequirements createWithHigherLevels(const MergeTaskRequirements& requirements);
// The demand of the tasks; countOnBoard gives the board's count of an id.
MergeDemand getCurrentDemand(const std::vector<std::vector<MergeItemQuantity>>& tasks,
                             const std::function<std::int32_t(const std::string&)>& countOnBoard);
// The higher levels of what the tasks name, with their levels behind a named item.
MergeDemand getFutureDemand(const std::vector<std::vector<MergeItemQuantity>>& tasks,
                            const std::function<std::int32_t(const std::string&)>& countOnBoard);

}  // namespace bw
