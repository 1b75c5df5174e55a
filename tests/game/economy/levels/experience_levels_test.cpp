/*
 * Checks the experience level table by reading it through the ExperienceLevels singleton. Levels 1
 * to 18 each carry a requirement and a list of single-item rewards, while level numbers beyond
 * them answer with an empty row. Both tests touch ItemsList::Instance() before they read a level.
 * The expected numbers are spelled out in one table, so a change of a requirement or a chest has
 * to be repeated there.
 */
#include <gtest/gtest.h>

#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_levels.h"

namespace bw {
namespace {

std::vector<std::string> rewardIds(const ExperienceOneLevel& level) {
    std::vector<std::string> ids;
    for (const auto& reward : level.rewards) {
        // Callers compare ids alone, so the amount is checked here; a wrong one fails the test but
        // the id is still collected.
        EXPECT_EQ(reward.amount, 1);
        ids.push_back(reward.mergeItemSerializationId);
    }
    return ids;
}

TEST(ExperienceLevelsTest, TheEighteenLevelsWithTheirRequirementsAndRewards) {
    ItemsList::Instance();
    const std::vector<std::string> pastry = {"tools-gift-chest:0", "pastry-gift-chest:0"};
    const std::vector<std::string> energy = {"chest-energy:0"};
    const std::vector<std::string> crystals = {"chest-crystals:0"};
    const std::vector<std::string> gifts = {"chest-energy:0", "chest-crystals:0"};
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> table = {
        {10, pastry}, {17, energy}, {38, crystals}, {69, energy}, {100, gifts}, {155, gifts},
        {205, gifts}, {247, gifts}, {298, gifts},   {335, gifts}, {370, gifts}, {415, gifts},
        {465, gifts}, {505, gifts}, {565, gifts},   {627, gifts}, {680, gifts}, {740, gifts},
    };
    const ExperienceLevels& levels = ExperienceLevels::Instance();
    // The count is one more than the rows: 19 is the level reached from 18 and has neither
    // requirement nor rewards.
    EXPECT_EQ(levels.levelsCount(), 19);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto level = static_cast<std::int32_t>(i + 1);
        EXPECT_TRUE(levels.containsLevel(level));
        const ExperienceOneLevel row = levels.getInfoAboutLevel(level);
        EXPECT_EQ(row.experience, table[i].first) << "level " << level;
        EXPECT_EQ(levels.requirementOf(level), table[i].first) << "level " << level;
        EXPECT_EQ(rewardIds(row), table[i].second) << "level " << level;
    }
}

TEST(ExperienceLevelsTest, LevelsOutsideTheTableHaveAnEmptyRow) {
    ItemsList::Instance();
    // Both edges are covered: 0 is just below the first row, 19 just above the last.
    for (const std::int32_t level : {-1, 0, 19, 20}) {
        EXPECT_FALSE(ExperienceLevels::Instance().containsLevel(level));
        const ExperienceOneLevel row = ExperienceLevels::Instance().getInfoAboutLevel(level);
        EXPECT_EQ(row.experience, 0);
        EXPECT_EQ(ExperienceLevels::Instance().requirementOf(level), 0);
        EXPECT_TRUE(row.rewards.empty());
    }
}

}  // namespace
}  // namespace bw
