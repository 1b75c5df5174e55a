/*
 * Runs the video ladder: the constructor loads the stored cycle, getRewardListByIndex draws a
 * video's prizes from the seed, and giveReward advances the cycle and credits those prizes. The
 * draw depends only on the seed and the index, so a list asked for beforehand matches the one
 * credited while both stay the same. giveReward alone changes the cycle after construction and
 * stores it. The coin, booster and energy managers receive the prizes.
 */
#include "game/economy/ladder/multiple_rewarded_video_manager.h"

#include <algorithm>

#include "config/game_features.h"
#include "core/storage/key_value.h"
#include "core/utils/random_source.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"

namespace bw {

namespace {

using PrizeItem = MultipleRewardedVideoManager::PrizeItem;
using PrizeType = MultipleRewardedVideoManager::PrizeType;

// Divides milliseconds into whole hours, so times within one hour share a seed: 7'200'000 and
// 10'799'999 both give 2.
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int32_t kRareChancePercent = 6;
// A zero-based index: the fourth and fifth videos use the richer pool.
constexpr std::int32_t kRichVideosFrom = 3;

// Breakdown only fills the booster field here; type decides which fields count, so test it before
// reading the others.
PrizeItem coins(std::int32_t quantity) {
    return {PrizeType::Coins, quantity, 0, Booster::Breakdown};
}
PrizeItem booster(Booster kind) {
    return {PrizeType::Booster, 1, 0, kind};
}
PrizeItem lives(std::int64_t ms) {
    return {PrizeType::UnlimitedLives, 0, ms, Booster::Breakdown};
}

// Stored text that throws while being read is logged and dropped, so construction goes on with a
// count of 0 and no start time.
PlayerMultipleRewarded readCycle() {
    const std::string stored = KeyValue::readString(MultipleRewardedVideoManager::kStorageCycle, "");
    if (stored.empty()) return {};
    try {
        return JSONObject::read<PlayerMultipleRewarded>(JSONObject::createFromString(stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[MultipleRewardedVideo] the stored cycle does not read (") + failure.what() +
                           "); a new cycle starts");
        return {};
    }
}

}  // namespace

const char* modeName(MultipleRewardedVideoManager::PopUpMode mode) {
    switch (mode) {
        case MultipleRewardedVideoManager::PopUpMode::NoVideoAvailable:
            return "NoVideoAvailable";
        case MultipleRewardedVideoManager::PopUpMode::Waiting:
            return "Waiting";
        case MultipleRewardedVideoManager::PopUpMode::Watching:
            return "Watching";
        case MultipleRewardedVideoManager::PopUpMode::Rewarding:
            return "Rewarding";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new mode is not handled.
    return "";
}

const char* prizeTypeName(MultipleRewardedVideoManager::PrizeType type) {
    switch (type) {
        case PrizeType::Coins:
            return "Coins";
        case PrizeType::Booster:
            return "Booster";
        case PrizeType::UnlimitedLives:
            return "UnlimitedLives";
    }
    return "";
}

MultipleRewardedVideoManager::MultipleRewardedVideoManager() : eventInfo_(readCycle()) {}

bool MultipleRewardedVideoManager::isFeatureEnabled() {
    return GameFeatures::multipleRewardedVideoFeature();
}

bool MultipleRewardedVideoManager::isFeatureAvailable() const {
    // The level test is strict: level 10 is refused, level 11 is let in.
    return isFeatureEnabled() && Api::isOnline() && LevelManager::Instance().currentLevel() > kAvailableAfterLevel;
}

bool MultipleRewardedVideoManager::isIntroShown() {
    return isIntroShown_.value();
}

void MultipleRewardedVideoManager::setIntroShown(bool shown) {
    isIntroShown_.setValue(shown);
}

std::int32_t MultipleRewardedVideoManager::getSeed() {
    // A stored 0 means no seed yet: it is then derived from the cycle's start hour and stored. A
    // nonzero seed is returned as it is.
    if (seed_.value() == 0) setSeed(static_cast<std::int32_t>(eventInfo_.startTime.asBackendTime() / kHourMs));
    return seed_.value();
}

void MultipleRewardedVideoManager::setSeed(std::int32_t value) {
    seed_.setValue(value);
}

void MultipleRewardedVideoManager::updateSeedByTimestamp(const BackendTime& time) {
    setSeed(static_cast<std::int32_t>(time.asBackendTime() / kHourMs));
}

bool MultipleRewardedVideoManager::isResetTimePassed() const {
    // The end itself counts as passed: a cycle started at 1'000 is over at exactly 86'401'000.
    return BackendTime::BackendNow() >= getEndTime();
}

bool MultipleRewardedVideoManager::isWaiting() const {
    // The count stays at 5 after the cycle ends, until giveReward clears it, so the count alone
    // would keep the player waiting too long.
    return eventInfo_.count == MaxVideoCount && !isResetTimePassed();
}

MultipleRewardedVideoManager::PopUpMode MultipleRewardedVideoManager::getPopUpMode() const {
    // Tested before the video service, so a ready video is not offered during the wait. Rewarding
    // is never returned from here.
    if (isWaiting()) return PopUpMode::Waiting;
    return RewardedVideoServices::current().isReadyToShow() ? PopUpMode::Watching : PopUpMode::NoVideoAvailable;
}

// Gives 1, 2, 2, 2 and 3 prizes for indices 0 to 4, ten over a full cycle.
std::int32_t MultipleRewardedVideoManager::getTotalPrizesCount(std::int32_t index) {
    if (index == 0) return 1;
    if (index == MaxVideoCount - 1) return 3;
    return 2;
}

std::vector<PrizeItem> MultipleRewardedVideoManager::regularPrizes(std::int32_t index) {
    if (index < kRichVideosFrom) {
        // Supercharger is listed twice on purpose of weight: each entry is one chance in the draw,
        // so removing the repeat would change the odds.
        return {coins(50),
                coins(100),
                lives(1'800'000),
                booster(Booster::Breakdown),
                booster(Booster::Supercharger),
                booster(Booster::Supercharger)};
    }
    return {coins(150),
            coins(200),
            coins(500),
            lives(3'600'000),
            booster(Booster::Breakdown),
            booster(Booster::Supercharger),
            booster(Booster::Supercharger)};
}

std::vector<PrizeItem> MultipleRewardedVideoManager::getRewardListByIndex(std::int32_t index) {
    // A fresh generator for each call makes the draw repeatable; seed 2 with index 3 starts it
    // from 5. The order and number of range calls are part of the result, so an extra call would
    // change the prizes that follow.
    MersenneRandomSource generator(static_cast<std::uint32_t>(getSeed() + index));
    const auto n = static_cast<std::size_t>(getTotalPrizesCount(index));
    std::vector<PrizeItem> result;
    std::vector<PrizeItem> rare = {booster(Booster::Breakdown), booster(Booster::Supercharger)};
    for (int pass = 0; pass < 2; ++pass) {
        // The draw runs from 0 to 99, so 0 to 5 let a rare booster through. Each pass rolls on its
        // own.
        if (generator.range(0, 100) >= kRareChancePercent || rare.empty()) continue;
        const auto at = static_cast<std::size_t>(generator.range(0, static_cast<std::int32_t>(rare.size())));
        const PrizeItem entry = rare[at];
        // Removed once drawn, so the second pass can only give the other rare booster.
        rare.erase(rare.begin() + static_cast<std::ptrdiff_t>(at));
        // At index 0 there is room for one prize, so a second rare booster is drawn but not added.
        if (result.size() < n) result.push_back(entry);
    }
    std::vector<PrizeItem> regular = regularPrizes(index);
    while (result.size() < n && !regular.empty()) {
        const auto at = static_cast<std::size_t>(generator.range(0, static_cast<std::int32_t>(regular.size())));
        const PrizeItem entry = regular[at];
        result.push_back(entry);
        if (entry.type == PrizeType::Coins) {
            // One coin prize rules out further coins for this video: drawing coins(50) from the
            // first pool leaves four of its six entries. Other prizes lose only the drawn entry,
            // so a second Supercharger stays possible.
            std::erase_if(regular, [](const PrizeItem& item) { return item.type == PrizeType::Coins; });
        } else {
            regular.erase(regular.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return result;
}

BonusGift MultipleRewardedVideoManager::getRewardGiftByPrizeList(const std::vector<PrizeItem>& prizes) {
    BonusGift gift;
    for (const PrizeItem& prize : prizes) {
        // Plain assignment is enough: each pool has a single lives entry and the rare list has
        // none.
        if (prize.type == PrizeType::UnlimitedLives) gift.unlimitedEnergy = prize.unlimitedLivesTime;
        if (prize.type == PrizeType::Booster)
            BoostersBalanceReader::setBoosterQuantity(gift, prize.booster, prize.quantity);
    }
    return gift;
}

std::vector<PrizeItem> MultipleRewardedVideoManager::giveReward() {
    // An empty cycle has no start time to measure the end from, so it is tested for separately.
    if (isResetTimePassed() || !eventInfo_.startTime.isTimeSet()) {
        eventInfo_ = {};
        eventInfo_.startTime = BackendTime::BackendNow();
    }
    if (eventInfo_.count >= MaxVideoCount) return {};
    // Uses the count before it goes up: with two videos done, index 2 gives the third video's
    // prizes.
    std::vector<PrizeItem> prizes = getRewardListByIndex(eventInfo_.count);
    ++eventInfo_.count;
    // Stored before anything is credited, so a stop in between cannot lead to the same video being
    // rewarded twice.
    storeCycle();
    for (const PrizeItem& prize : prizes) {
        switch (prize.type) {
            case PrizeType::Coins:
                CoinsManager::Instance().addCoins(prize.quantity, RefererCategory::MultipleRewardedVideo, std::nullopt,
                                                  "", PendingActionMode::SaveImmediately);
                break;
            case PrizeType::Booster:
                BoosterManager::Instance().addBooster(prize.booster, prize.quantity,
                                                      RefererCategory::MultipleRewardedVideo, PaymentCurrency::Booster,
                                                      std::nullopt, "");
                break;
            case PrizeType::UnlimitedLives:
                EnergyManager::Instance().addUnlimitedEnergy(prize.unlimitedLivesTime);
                break;
        }
    }
    return prizes;
}

void MultipleRewardedVideoManager::showRewardedVideo(std::function<void(bool)> callback) {
    // Only shows the video. The count and the prizes change in giveReward, which has to be called
    // separately.
    RewardedVideoServices::current().showVideoRoute(VideoAdReferrer::MultipleRewardedVideo, std::move(callback));
}

void MultipleRewardedVideoManager::storeCycle() const {
    KeyValue::writeString(kStorageCycle, eventInfo_.toJSON().ToString());
}

}  // namespace bw
