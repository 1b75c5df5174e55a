#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/model/merge_item_id.h"

namespace bw {

// One complexity level of a travel event's tasks: each requirement slot asks one of its items `itemsAmount`
// times, each prize slot gives one of its items once.
struct TravelTaskOptions {
    std::vector<std::vector<MergeItemId>> possibleRequirements;
    std::vector<std::vector<MergeItemId>> prizes;
    std::int32_t itemsAmount = 1;
};

// The complexity level of each successive task of a chain; every place past the end repeats the last level.
struct TravelTaskChain {
    std::vector<std::int32_t> taskLevels;

    // None for a chain without levels.
    const std::int32_t* levelAt(std::int32_t sequenceId) const;
};

// A travel event's task table: recipes by complexity level and the chains that use them.
struct TravelEventTasks {
    // An item of this group stands for the generator of the current story link, at the item's level.
    static constexpr const char* ID_PrizePlaceholder = "event-prize";

    std::vector<TravelTaskOptions> complexityLevels;
    std::vector<TravelTaskChain> chains;

    // The recipe of the chain's task at that place (a level past the recipes uses the last recipe); none for an
    // unknown chain or when there is no recipe.
    const TravelTaskOptions* recipeFor(std::int32_t chainId, std::int32_t sequenceId) const;
};

// The base of an edition's task table.
class TravelEventTaskBuilder {
public:
    static MergeItemId item(std::string groupId, std::int32_t level) { return {std::move(groupId), level}; }
};

}  // namespace bw
