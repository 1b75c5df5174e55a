/*
 * Finds a task's recipe in two steps, from place to level and from level to recipe, clamping both
 * so that a chain goes on past its end.
 */
#include "events/travel/travel_event_tasks.h"

#include <algorithm>

namespace bw {

const std::int32_t* TravelTaskChain::levelAt(std::int32_t sequenceId) const {
    if (taskLevels.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(taskLevels.size()) - 1;
    // With levels {0, 1, 3}, place 7 clamps to index 2 and gives level 3.
    return &taskLevels[static_cast<std::size_t>(std::clamp(sequenceId, 0, last))];
}

const TravelTaskOptions* TravelEventTasks::recipeFor(std::int32_t chainId, std::int32_t sequenceId) const {
    if (chainId < 0 || chainId >= static_cast<std::int32_t>(chains.size()) || complexityLevels.empty()) return nullptr;
    const std::int32_t* level = chains[static_cast<std::size_t>(chainId)].levelAt(sequenceId);
    if (!level) return nullptr;
    const auto last = static_cast<std::int32_t>(complexityLevels.size()) - 1;
    return &complexityLevels[static_cast<std::size_t>(std::clamp(*level, 0, last))];
}

}  // namespace bw
