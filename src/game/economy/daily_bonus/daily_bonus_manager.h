#pragma once

#include <cstdint>
#include <optional>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"
#include "core/time/key_value_reader_backend_time.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"

namespace bw {

class Player;

namespace engine {
class Random;
}

// The wheel's rules and its day: a calendar day at the record's day offset (the device zone's before the first
// spin). The first spin of a day is free, the next ones cost a video each up to the configured number, then
// crystals rising by 5; at most 10 spins a day. Switched off, the mode is always NotAvailable; the day still
// follows the player record.
class DailyBonusManager : public Manager<DailyBonusManager> {
public:
    static constexpr float JackPotProbability = 0.041666668f;
    static constexpr float CrystalsProbability = 0.083333336f;
    static constexpr const char* DAILY_POPUP_OPEN_LAST_TIMESTAMP = "dailyBonusOpenTime";
    static constexpr std::int32_t MaxDailyBonusSpins = 10;
    static constexpr std::int32_t JackPotPrizeIndexAndMaxGiftIndex = 7;
    static constexpr std::int32_t CrystalsPrizeIndex = 0;
    static constexpr const char* CONFIG_KEY = "dailyBonus";
    static constexpr std::int32_t STARTING_SPIN_PRICE = 10;
    static constexpr std::int32_t SPIN_PRICE_STEP = 5;

    static bool isFeatureEnabled();

    // Follows the player record.
    void init() override;
    void onPlayerUpdate(const Player& player);

    std::int32_t getSpinsUsed() const { return spinsMade_.value(); }
    BehaviorSubject<std::int32_t>& spinsMade() { return spinsMade_; }
    const PlayerDailyBonus& currentInfo() const { return currentInfo_; }

    DailyBonusPricing dailyBonusPricing() const { return DailyBonusPricing::NonPayer; }
    std::int32_t nonPayerRVMaxSpins() const;
    std::int32_t payerRVMaxSpins() const;
    std::int32_t dailyBonusVideoSpins() const;
    DailyBonusBuyMode daily_bonus_buy_mode() const;
    DailyBonusMode getDailyBonusMode() const;

    // The server time of the counted day's first spin; unknown before the first record.
    BackendTime dailyBonusTimeUsage() const {
        return hasRecord_ ? currentInfo_.lastDailyBonus : BackendTime::Unknown();
    }

    // Jackpot (7) below 1/24, else crystals (0) below 1/12 of a second draw, else 1..6 uniformly.
    static std::int32_t getDailyBonusSector(engine::Random& random);
    std::int32_t getDailyBonusSector();
    static std::optional<DailyBonusGift> getSectorGift(std::int32_t sector, std::int32_t multiplier) {
        return dailyBonusSectorGift(sector, multiplier);
    }

    // Counts the spin on a copy of the day and queues the reward with it (SaveImmediately); a coin prize is
    // credited beside it. False when the queue refused the reward: nothing is counted or credited.
    bool giveDailyBonusReward(const DailyBonusGift& gift);

    // 10 while fewer than two crystal spins were made, else 5 k + 5 (k = spins used - video spins).
    static std::int32_t spinPrice(std::int32_t spinsUsed, std::int32_t videoSpins);
    std::int32_t getSpinPrice(std::int32_t spinsUsed) const { return spinPrice(spinsUsed, dailyBonusVideoSpins()); }

    bool canAutoOpenDailyBonusPopUp();
    bool isDailyBonusLevelReached() const;
    KeyValueReaderBackendTime& dailyPopUpOpenLastTime() { return dailyPopUpOpenLastTime_; }

private:
    // The record's day offset, else the device zone's (within the widest).
    std::int32_t dayOffsetMinutes() const;

    BehaviorSubject<std::int32_t> spinsMade_{0};
    PlayerDailyBonus currentInfo_;
    bool hasRecord_ = false;
    KeyValueReaderBackendTime dailyPopUpOpenLastTime_{DAILY_POPUP_OPEN_LAST_TIMESTAMP};
};

}  // namespace bw
