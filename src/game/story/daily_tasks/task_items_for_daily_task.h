#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/random.h"

namespace bw {

// The board items the day's deliveries ask for: one candidate list per task index, the items the catalogue
// has. Built at start-up.
class TaskItemsForDailyTask : public Manager<TaskItemsForDailyTask> {
public:
    // Builds the lists from the installed catalogue.
    void init() override;
    // Builds the lists from that catalogue; a candidate it lacks is left out.
    void init(const IMergeItemsCatalogue& catalogue);

    // One item of the index's list (the last list above it), amount 1. `creatableItems`: what the board's
    // generators can make (none without generators); the groups of `worldTaskGroups` are avoided. Preferred
    // are candidates the generators make outside those groups, then candidates they make, then any. Empty
    // (logged) when the index's list lost every candidate.
    std::vector<MergeItemQuantity> getItemsForTask(const std::vector<MergeItemPtr>& creatableItems,
                                                   std::int32_t taskLevel, const std::set<std::string>& worldTaskGroups,
                                                   engine::Random& random) const;

    const std::vector<std::vector<MergeItemPtr>>& listOfAllTasks() const { return listOfAllTasks_; }

private:
    std::vector<std::vector<MergeItemPtr>> listOfAllTasks_;
};

}  // namespace bw
