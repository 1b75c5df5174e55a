#include "gameserver/grant_limits.h"

#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "gameserver/grant_context.h"

#include <algorithm>

namespace bw::gameserver {

namespace {

void raise(std::int32_t& limit, std::int32_t amount) {
    limit = std::max(limit, amount);
}

// Sell prices are the discoveries' (assigned over the catalogue's items as the game assigns them).
void addCatalogue(GrantLimits& limits) {
    const ItemsList& catalogue = ItemsList::Instance();
    DiscoveriesManager().buildDatabase();
    for (const auto& [id, item] : catalogue.items()) {
        raise(limits.coins, item->sellPrice);
        if (item->mergeConsumableType == MergeConsumableType::Coins) raise(limits.coins, item->consumableAmount);
        if (item->mergeConsumableType == MergeConsumableType::Crystals) raise(limits.crystals, item->consumableAmount);
        if (item->mergeConsumableType == MergeConsumableType::Energy) raise(limits.energy, item->consumableAmount);
        if (item->mergeConsumableType == MergeConsumableType::Experience)
            raise(limits.experience, item->consumableAmount);
    }
}

void addBoardTasks(GrantLimits& limits) {
    for (const TasksChainPtr& chain : TasksList::getPackage()->chains())
        for (const LevelTaskPtr& task : chain->tasks) raise(limits.coins, task->prizeCoins());
}

void addWheel(GrantLimits& limits) {
    for (std::int32_t sector = 0; sector <= DailyBonusManager::JackPotPrizeIndexAndMaxGiftIndex; ++sector) {
        if (const auto prize = dailyBonusSectorGift(sector, kCrystalSpinMultiplier)) raise(limits.coins, prize->coins);
    }
}

void addGrantsPerDay(GrantLimits& limits) {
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
            limits.unlimitedEnergy = std::max(limits.unlimitedEnergy, prize.unlimitedLivesTime);
        }
    }
}

// The battle pass's free rewards; its royale rewards are never claimable.
void addBattlePass(GrantLimits& limits) {
    for (const auto& [stage, info] : BattlePassRewardsManager::rewardsDateBase()) {
        const BonusGift& gift = info.rewardPassFree().gift;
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
    GrantLimits limits;
    addCatalogue(limits);
    addBoardTasks(limits);
    addWheel(limits);
    addVideos(limits);
    addBattlePass(limits);
    addTravelEvent(limits);
    addGrantsPerDay(limits);
    return limits;
}

}  // namespace bw::gameserver
