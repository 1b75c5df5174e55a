/*
 * Runs the daily wheel on top of the player record. Each published record refreshes currentInfo_
 * and the spin count, and from that count come the mode, the buy mode and the automatic pop-up. A
 * spin takes the opposite path: giveDailyBonusReward() queues an action carrying the new day, and
 * the republished record brings the count back through onPlayerUpdate(). init() must have
 * subscribed for this loop to work.
 */
#include "game/economy/daily_bonus/daily_bonus_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "config/game_features.h"
#include "config/remote/remote_config.h"
#include "core/time/backend_time_manager.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace bw {

bool DailyBonusManager::isFeatureEnabled() {
    return GameFeatures::dailyBonusFeature();
}

void DailyBonusManager::init() {
    subscribeToPlayerRecord(*this, &DailyBonusManager::onPlayerUpdate);
}

void DailyBonusManager::onPlayerUpdate(const Player& player) {
    currentInfo_ = readDailyBonus(player);
    hasRecord_ = true;
    const BackendTime& last = currentInfo_.lastDailyBonus;
    // Read after currentInfo_ is replaced, because the offset stored in the new record takes
    // precedence over the device's.
    const std::int32_t offset = dayOffsetMinutes();
    const bool today = last.isTimeSet() && wheelDayOf(last.asBackendTime(), offset) ==
                                               wheelDayOf(BackendTime::Now().asBackendTime(), offset);
    // An earlier day's spins stay in currentInfo_ and are hidden only here, so today's count has
    // to come from getSpinsUsed(), not currentInfo().spins.
    spinsMade_.setValue(today ? currentInfo_.spins : 0);
}

std::int32_t DailyBonusManager::dayOffsetMinutes() const {
    if (currentInfo_.dayOffsetMinutes) return *currentInfo_.dayOffsetMinutes;
    const engine::DeviceClock& clock = engine::Engine::current().deviceClock();
    return std::clamp(clock.zoneOffsetMinutes(clock.utcNowMs()), -PlayerDailyBonus::kMostDayOffsetMinutes,
                      PlayerDailyBonus::kMostDayOffsetMinutes);
}

std::int32_t DailyBonusManager::nonPayerRVMaxSpins() const {
    return RemoteConfig::getInt(CONFIG_KEY, "rv.spins.all", 3);
}

std::int32_t DailyBonusManager::payerRVMaxSpins() const {
    return RemoteConfig::getInt(CONFIG_KEY, "rv.spins.payer", 1);
}

std::int32_t DailyBonusManager::dailyBonusVideoSpins() const {
    return dailyBonusPricing() == DailyBonusPricing::NonPayer ? nonPayerRVMaxSpins() : payerRVMaxSpins();
}

DailyBonusBuyMode DailyBonusManager::daily_bonus_buy_mode() const {
    // The added 1 is the free spin: with 3 video spins, 0 to 3 used spins give RewardedVideo and 4
    // gives Crystals.
    return getSpinsUsed() >= dailyBonusVideoSpins() + 1 ? DailyBonusBuyMode::Crystals
                                                        : DailyBonusBuyMode::RewardedVideo;
}

DailyBonusMode DailyBonusManager::getDailyBonusMode() const {
    if (!isFeatureEnabled() || !Api::isOnline()) return DailyBonusMode::NotAvailable;
    const std::int32_t used = getSpinsUsed();
    if (used >= MaxDailyBonusSpins) return DailyBonusMode::NotAvailable;
    if (used == 0) return DailyBonusMode::Simple;
    // A video spin also needs a video ready to show; without one the player is offered a crystal
    // spin, even with video spins left.
    if (used < dailyBonusVideoSpins() + 1 && RewardedVideoServices::current().isReadyToShow())
        return DailyBonusMode::RewardedVideo;
    return DailyBonusMode::Crystals;
}

std::int32_t DailyBonusManager::getDailyBonusSector(engine::Random& random) {
    if (random.value() < JackPotProbability) return JackPotPrizeIndexAndMaxGiftIndex;
    // Drawn only after the jackpot missed, so crystals come up in 23/24 of 1/12, about 8% of
    // spins.
    if (random.value() < CrystalsProbability) return CrystalsPrizeIndex;
    // The upper bound is exclusive, which keeps the jackpot sector out of this draw.
    return random.range(1, JackPotPrizeIndexAndMaxGiftIndex);
}

std::int32_t DailyBonusManager::getDailyBonusSector() {
    return getDailyBonusSector(engine::Engine::current().random());
}

bool DailyBonusManager::giveDailyBonusReward(const DailyBonusGift& prize) {
    // Works on a copy so that a refused action leaves the manager's state as it was.
    PlayerDailyBonus day = currentInfo_;
    day.dayOffsetMinutes = dayOffsetMinutes();
    if (getSpinsUsed() != 0) {
        ++day.spins;
    } else {
        // The first spin of a day restarts both time and count; later spins keep the time, which
        // decides the day they are counted on.
        day.lastDailyBonus = BackendTime::Now();
        day.spins = 1;
    }
    auto action =
        std::make_shared<DailyBonusRewardAction>(prize.gift, day, PurchaseBoardContents::current().make(prize.gift));
    if (!queuePendingAction(action, PendingActionMode::SaveImmediately)) {
        engine::Log::error("[DailyBonus] the spin's reward could not be queued; nothing is counted or credited");
        return false;
    }
    // Coins wait until the queue has accepted the reward, since they are credited by a separate
    // call that the action does not cover.
    if (prize.coins > 0) {
        CoinsManager::Instance().addCoins(prize.coins, RefererCategory::DailyBonus, std::nullopt, "",
                                          PendingActionMode::SaveImmediately);
    }
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(prize.gift, RefererCategory::DailyBonus, std::nullopt,
                                                                  fmt::format("dailyBonusSpin.{}", day.spins),
                                                                  GameEconomyType::Earned);
    return true;
}

std::int32_t DailyBonusManager::spinPrice(std::int32_t spinsUsed, std::int32_t videoSpins) {
    // With 3 video spins, 4 used spins give k = 1 and a price of 10, 5 give 15 and 9 give 35. k is
    // zero or negative when crystals replace an unavailable video, and the price is then 10 too.
    const std::int32_t k = spinsUsed - videoSpins;
    return k < 2 ? STARTING_SPIN_PRICE : SPIN_PRICE_STEP * k + SPIN_PRICE_STEP;
}

bool DailyBonusManager::canAutoOpenDailyBonusPopUp() {
    const BackendTimeManager* time = BackendTimeManager::Instance();
    if (!time || !time->isTimeValid()) return false;
    const DailyBonusMode mode = getDailyBonusMode();
    // A wheel that can only be spun for crystals does not open by itself.
    if (mode != DailyBonusMode::Simple && mode != DailyBonusMode::RewardedVideo) return false;
    // An absent time reads as 0, whose date is never today's.
    const auto opened = std::chrono::floor<std::chrono::days>(dailyPopUpOpenLastTime_.value().toDeviceDate());
    const auto today = std::chrono::floor<std::chrono::days>(BackendTime::Now().toDeviceDate());
    return opened != today && isDailyBonusLevelReached();
}

bool DailyBonusManager::isDailyBonusLevelReached() const {
    return LevelManager::Instance().currentLevel() > 1;
}

}  // namespace bw
