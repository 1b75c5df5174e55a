#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/random.h"

namespace bw {

class ITaskController;

// The prizes of the day's deliveries by task index: a random experience item (levels 0 to 2), with an energy
// chest at index 3, and one level-2 crystal at index 4. At indexes 0, 2 and 3 a running long-term map task's
// prize replaces the whole reward. Every entry has amount 1; an item the catalogue lacks is left out.
struct RewardsForDailyTasks {
    static constexpr std::int32_t MAX_LEVEL_FOR_XP_ITEM = 3;

    static std::vector<MergeItemQuantity> getReward(std::int32_t taskIndex,
                                                    const std::optional<MergeItemQuantity>& longTermPrize,
                                                    const IMergeItemsCatalogue& catalogue, engine::Random& random);
};

// The long-term map tasks: a task whose prize stays on offer while it is active.
struct LongTermTaskManager {
    static constexpr std::int32_t LONG_TERM_MAP_TASK_ID = 685;

    // The prize of the first long-term task that is active and not done, amount 1; none otherwise or when the
    // catalogue lacks it.
    static std::optional<MergeItemQuantity> getTaskPrize(const ITaskController& mainWorld,
                                                         const IMergeItemsCatalogue& catalogue);
};

}  // namespace bw
