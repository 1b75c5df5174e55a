/*
 * Holds the level table and answers lookups by level. A row keeps its requirement and the names of
 * its reward groups; the names become board items only when getInfoAboutLevel is called, through
 * the catalogue current at that moment. requirementOf reads the number alone, which suits frequent
 * checks.
 */
#include "game/economy/levels/experience_levels.h"

#include <array>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// The groups of a reward set.
using RewardSet = std::span<const std::string_view>;

// The rows hold spans that point into these arrays without copying them, so the arrays must live
// as long as the table.
constexpr std::array<std::string_view, 2> pastryCreatorChestSet = {"tools-gift-chest", "pastry-gift-chest"};
constexpr std::array<std::string_view, 1> energyChestSet = {"chest-energy"};
constexpr std::array<std::string_view, 1> crystalsChestSet = {"chest-crystals"};
constexpr std::array<std::string_view, 2> smallGiftChestSet = {"chest-energy", "chest-crystals"};
constexpr std::array<std::string_view, 2> mediumGiftChestSet = {"chest-energy", "chest-crystals"};

struct LevelRow {
    std::int32_t experience;
    RewardSet rewards;
};

// Index 0 is level 1.
const std::array<LevelRow, ExperienceLevels::kLevelsCount - 1> kLevelRows = {{
    {10, pastryCreatorChestSet},
    {17, energyChestSet},
    {38, crystalsChestSet},
    {69, energyChestSet},
    {100, smallGiftChestSet},
    {155, smallGiftChestSet},
    {205, mediumGiftChestSet},
    {247, mediumGiftChestSet},
    {298, mediumGiftChestSet},
    {335, mediumGiftChestSet},
    {370, mediumGiftChestSet},
    {415, mediumGiftChestSet},
    {465, smallGiftChestSet},
    {505, mediumGiftChestSet},
    {565, mediumGiftChestSet},
    {627, mediumGiftChestSet},
    {680, smallGiftChestSet},
    {740, mediumGiftChestSet},
}};

// Level 0 of each group, one of each; a group the catalogue lacks is left out.
std::vector<MergeItemQuantity> rewardItems(RewardSet groups) {
    std::vector<MergeItemQuantity> items;
    for (const std::string_view group : groups) {
        // Looked up on each call, so a missing item costs only that reward and the rest of the set
        // is still given.
        const MergeItemPtr item = MergeItemsCatalogue::current().getItem(group, 0);
        if (!item) {
            engine::Log::error(fmt::format("[Experience] level reward \"{}\" is not in the item catalogue", group));
            continue;
        }
        items.emplace_back(item->serializeId(), 1);
    }
    return items;
}

}  // namespace

ExperienceOneLevel ExperienceLevels::getInfoAboutLevel(std::int32_t level) const {
    // Lets levels 1 to 18 through, which keeps level - 1 within indices 0 to 17. Level 3, for
    // example, reads index 2: 38 experience and the crystals chest.
    if (!containsLevel(level)) return {};
    const LevelRow& row = kLevelRows.at(static_cast<std::size_t>(level - 1));
    return {row.experience, rewardItems(row.rewards)};
}

std::int32_t ExperienceLevels::requirementOf(std::int32_t level) const {
    // The 0 for level 19 is not a reachable goal: any experience from 0 up would meet it, so
    // callers must also check that the level is contained.
    return containsLevel(level) ? kLevelRows.at(static_cast<std::size_t>(level - 1)).experience : 0;
}

}  // namespace bw
