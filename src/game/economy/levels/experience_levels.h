#pragma once

#include <cstdint>
#include <vector>

#include "core/runtime/singleton.h"
#include "game/board/model/merge_item_quantity.h"

namespace bw {

// One level of the table: the experience that completes it and the board items it gives.
struct ExperienceOneLevel {
    std::int32_t experience = 0;
    std::vector<MergeItemQuantity> rewards;
};

// The built-in level table: levels 1 to 18 have a requirement; 19 is the last level. Reward items are
// taken from the item catalogue when a level is asked for.
class ExperienceLevels : public Singleton<ExperienceLevels> {
public:
    static constexpr std::int32_t kLevelsCount = 19;

    std::int32_t levelsCount() const { return kLevelsCount; }
    bool containsLevel(std::int32_t level) const { return level > 0 && level < kLevelsCount; }
    // The row of a contained level; otherwise an empty row (requirement 0, no rewards).
    ExperienceOneLevel getInfoAboutLevel(std::int32_t level) const;
    // The row's requirement alone, without asking the item catalogue for its rewards.
    std::int32_t requirementOf(std::int32_t level) const;
};

}  // namespace bw
