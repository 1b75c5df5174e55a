/*
 * Picks the prizes for a day's delivery and finds the long-term prize that can replace them.
 * getTaskPrize produces the value that getReward accepts as longTermPrize; having none leaves the
 * normal reward in place.
 */
#include "game/story/daily_tasks/rewards_for_daily_tasks.h"

#include <string_view>

#include "game/content/tasks/task_controller_extensions.h"

namespace bw {

namespace {

void addItem(std::vector<MergeItemQuantity>& reward, const IMergeItemsCatalogue& catalogue, std::string_view groupId,
             std::int32_t level) {
    if (const MergeItemPtr item = catalogue.getItem(groupId, level)) reward.emplace_back(item->serializeId(), 1);
}

void addRandomXpItem(std::vector<MergeItemQuantity>& reward, const IMergeItemsCatalogue& catalogue,
                     engine::Random& random) {
    addItem(reward, catalogue, "xp-item", random.range(0, RewardsForDailyTasks::MAX_LEVEL_FOR_XP_ITEM));
}

}  // namespace

std::vector<MergeItemQuantity> RewardsForDailyTasks::getReward(std::int32_t taskIndex,
                                                               const std::optional<MergeItemQuantity>& longTermPrize,
                                                               const IMergeItemsCatalogue& catalogue,
                                                               engine::Random& random) {
    std::vector<MergeItemQuantity> reward;
    // Covers index 4 and anything above it, and returns before a random number is drawn or the
    // long-term prize is looked at.
    if (taskIndex >= 4) {
        addItem(reward, catalogue, "crystal", 2);
        return reward;
    }
    addRandomXpItem(reward, catalogue, random);
    // Leaves before the long-term prize is considered, so index 1 keeps its experience item even
    // while that task is active.
    if (taskIndex == 1) return reward;
    if (taskIndex == 3) addItem(reward, catalogue, "chest-energy", 0);
    // Drops what was gathered so far: index 3 gives an experience item and a chest without a
    // long-term prize, but just that prize with one. The amount is set to 1 whatever the argument
    // holds.
    if (longTermPrize) return {MergeItemQuantity(longTermPrize->mergeItemSerializationId, 1)};
    return reward;
}

std::optional<MergeItemQuantity> LongTermTaskManager::getTaskPrize(const ITaskController& mainWorld,
                                                                   const IMergeItemsCatalogue& catalogue) {
    // The prize is on offer only while the map task is active, so this is asked before the
    // catalogue.
    if (!TaskControllerExtensions::isMapTaskActive(mainWorld, LONG_TERM_MAP_TASK_ID)) return std::nullopt;
    const MergeItemPtr prize = catalogue.getItem("long-term-1-sheep-creator", 0);
    if (!prize) return std::nullopt;
    return MergeItemQuantity(prize->serializeId(), 1);
}

}  // namespace bw
