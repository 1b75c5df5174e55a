/*
 * Works out the ceilings for grants from the game's own tables, so that a change in those tables
 * moves the ceilings without an edit here. GrantLimits::ofGame passes one GrantLimits through the
 * add functions. Limits on a single grant keep the largest amount found in any source, while the
 * two limits per day are sums over their sources. The order of the calls does not affect the
 * result, since the shared fields are only ever raised and each daily field is set by one
 * function.
 */
#include "gameserver/grant_limits.h"

#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/consumable_items.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/story/daily_tasks/rewards_for_daily_tasks.h"
#include "gameserver/grant_context.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw::gameserver {

namespace {

void raise(std::int32_t& limit, std::int32_t amount) {
    limit = std::max(limit, amount);
}

// Sell prices are the discoveries' (assigned over the catalogue's items as the game assigns them).
void addCatalogue(GrantLimits& limits) {
    const ItemsList& catalogue = ItemsList::Instance();
    // Must come before the loop, which reads the sell prices this assigns.
    DiscoveriesManager().buildDatabase();
    for (const auto& [id, item] : catalogue.items()) {
        // Each item counts by its sell price, whatever its type; items that pay out coins,
        // crystals or energy also count by the amount they hold.
        raise(limits.coins, item->sellPrice);
        if (item->mergeConsumableType == MergeConsumableType::Coins) raise(limits.coins, item->consumableAmount);
        if (item->mergeConsumableType == MergeConsumableType::Crystals) raise(limits.crystals, item->consumableAmount);
        if (item->mergeConsumableType == MergeConsumableType::Energy) raise(limits.energy, item->consumableAmount);
    }
}

// Takes the best single prize, not a sum: tasks paying 20, 50 and 30 coins raise the limit to 50
// at most.
void addBoardTasks(GrantLimits& limits) {
    for (const TasksChainPtr& chain : TasksList::getPackage()->chains())
        for (const LevelTaskPtr& task : chain->tasks) raise(limits.coins, task->prizeCoins());
}

// The most experience one item of its chain can become a share of: two items of a level merge into one of the
// next.
double mostMergedWorth(const ItemsList& catalogue, std::string_view groupId, std::int32_t level) {
    // An item is worth half of the next level's item, a quarter of the one after, and so on, and
    // the best of these counts. With amounts 1, 3 and 8 from the starting level up, the shares are
    // 1, 1.5 and 2, so the answer is 2. The walk ends at the first level the catalogue lacks, and
    // a missing starting level gives 0. Doubles keep the halves that integers would lose.
    double most = 0;
    double share = 1;
    for (MergeItemPtr next = catalogue.getItem(groupId, level); next; next = catalogue.getItem(groupId, ++level)) {
        most = std::max(most, next->consumableAmount * share);
        share /= 2;
    }
    return most;
}

// Of an experience item: the most merging it makes of it; of any other item none.
double experienceWorth(const ItemsList& catalogue, const MergeItemPtr& item) {
    // The null check lets callers pass a catalogue lookup straight in: an unknown item adds
    // nothing.
    if (!item || item->mergeConsumableType != MergeConsumableType::Experience) return 0;
    return mostMergedWorth(catalogue, item->groupId, item->level);
}

// The day's deliveries give an experience item below MAX_LEVEL_FOR_XP_ITEM at their first indexes.
constexpr std::int32_t kDeliveriesWithExperience = 4;

// The board tasks' prizes, the travel event's board and a day's deliveries.
void addBoardExperience(GrantLimits& limits) {
    // Adds everything up as if it were all earned in one day: each task of each chain, the whole
    // travel board and the deliveries. For example, four deliveries worth 2.5 each and one prize
    // of 3 items worth 2 each make 10 + 6 = 16.
    const ItemsList& catalogue = ItemsList::Instance();
    // Any item of the group would name it; the group must not be empty, because front() of an
    // empty container is undefined.
    const std::string experienceGroup = XPItem::itemGroup()->items.front()->groupId;
    double most =
        kDeliveriesWithExperience *
        experienceWorth(catalogue, catalogue.getItem(experienceGroup, RewardsForDailyTasks::MAX_LEVEL_FOR_XP_ITEM - 1));
    for (const TasksChainPtr& chain : TasksList::getPackage()->chains()) {
        for (const LevelTaskPtr& task : chain->tasks) {
            for (const MergeItemQuantity& prize : task->prizeItems())
                most += prize.amount *
                        experienceWorth(catalogue, catalogue.getItemBySerializationId(prize.mergeItemSerializationId));
        }
    }
    for (const auto& row : TravelWorldParis::kBoard) {
        for (const std::string_view code : row) {
            // Codes that readCell gives no cell for are skipped.
            if (const auto cell = TravelWorldParis::readCell(code))
                most += experienceWorth(catalogue, catalogue.getItem(cell->groupId, cell->level));
        }
    }
    // Rounds up so that the fractions left by halving do not push the limit below what can be
    // earned: 10.25 becomes 11.
    limits.boardExperiencePerDay = static_cast<std::int64_t>(std::ceil(most));
}

void addWheel(GrantLimits& limits) {
    // The last sector index is itself a prize, hence <=. Gifts are taken with the crystal spin's
    // multiplier, and a sector without a gift is skipped.
    for (std::int32_t sector = 0; sector <= DailyBonusManager::JackPotPrizeIndexAndMaxGiftIndex; ++sector) {
        if (const auto prize = dailyBonusSectorGift(sector, kCrystalSpinMultiplier)) raise(limits.coins, prize->coins);
    }
}

void addGrantsPerDay(GrantLimits& limits) {
    // A count of grants, not an amount: a full store of energy, plus the refills of one day, plus
    // the daily spins, ladder videos and rewarded videos. An interval of 120,000 ms, for instance,
    // would fit 720 times into the 86,400,000 ms of a day.
    limits.grantsPerDay = EnergyManager::MAX_ENERGY + kServerDayMs / EnergyManager::REFILL_INTERVAL +
                          DailyBonusManager::MaxDailyBonusSpins + MultipleRewardedVideoManager::MaxVideoCount +
                          kServerDayMs / DailyRewardedVideoRules::kInterval;
}

void addVideos(GrantLimits& limits) {
    raise(limits.coins,
          std::max(DailyRewardedVideoRules::kFirstVideoCoins, DailyRewardedVideoRules::kSecondVideoCoins));
    using Ladder = MultipleRewardedVideoManager;
    for (std::int32_t video = 0; video < Ladder::MaxVideoCount; ++video) {
        for (const Ladder::PrizeItem& prize : Ladder::regularPrizes(video)) {
            if (prize.type == Ladder::PrizeType::Coins) raise(limits.coins, prize.quantity);
            if (prize.type == Ladder::PrizeType::Booster) raise(limits.boosters, prize.quantity);
            // Read from each prize without a look at its type; a time of 0 leaves the limit as it
            // was.
            limits.unlimitedEnergy = std::max(limits.unlimitedEnergy, prize.unlimitedLivesTime);
        }
    }
}

// The battle pass's free rewards; its royale rewards are never claimable.
void addBattlePass(GrantLimits& limits) {
    for (const auto& [stage, info] : BattlePassRewardsManager::rewardsDateBase()) {
        const BonusGift& gift = info.rewardPassFree().gift;
        // Boosters are compared one kind at a time, not added up: a gift with 2 of one and 3 of
        // another raises the limit to 3 at most.
        for (const auto& [booster, amount] : BoostersBalanceReader::getBoostersQuantities(gift))
            raise(limits.boosters, amount);
        limits.unlimitedEnergy = std::max(limits.unlimitedEnergy, gift.unlimitedEnergy);
    }
}

// The travel event's extension: its unlimited energy.
void addTravelEvent(GrantLimits& limits) {
    limits.unlimitedEnergy = std::max(limits.unlimitedEnergy, TravelWorldParis::kExtendedEventDuration);
}

}  // namespace

GrantLimits GrantLimits::ofGame() {
    // The starting values act as floors for the raised fields, since no source can lower them.
    GrantLimits limits;
    addCatalogue(limits);
    addBoardTasks(limits);
    addBoardExperience(limits);
    addWheel(limits);
    addVideos(limits);
    addBattlePass(limits);
    addTravelEvent(limits);
    addGrantsPerDay(limits);
    return limits;
}

}  // namespace bw::gameserver
