#pragma once

#include <cstdint>

#include "core/runtime/manager.h"
#include "core/time/backend_time.h"
#include "events/treasure_chest/player_treasure_chest.h"
#include "game/economy/levels/level_race_levels.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The treasure-chest event: 32 hours to gain 10 levels for a fixed chest, a new event 7 days after the last
// ended. The player's record of it is held in memory from the first use on; a re-login drops it.
class TreasureChestEventManager : public ManagerInstance<TreasureChestEventManager> {
public:
    static constexpr std::int64_t DURATION = 115'200'000;
    static constexpr std::int64_t INTERVAL = 604'800'000;
    static constexpr std::int32_t LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT = 10;
    static constexpr std::int32_t GIFT_RECEIVED_VALUE = PlayerTreasureChest::GIFT_RECEIVED_VALUE;
    static constexpr std::int32_t MIN_PLAYER_LEVEL = 34;

    static bool isFeatureEnabled();
    static void relogin() { dropInstance(); }

    // Follows every record update (and takes the current one at once).
    void init();
    void onPlayerUpdated();

    bool canStartEvent() const;
    bool isPlayerLevelOK() const;
    bool isEnoughTimePassed() const;
    bool isEventActive() const;
    bool isEnoughLevels() const;

    BackendTime getEventEnd() const { return eventEnd_; }
    // Negative after the end.
    std::int64_t getEventRemainingTime() const;
    bool isGiftLevel() const;
    bool wasGiftGiven() const { return treasureChest_.gift == GIFT_RECEIVED_VALUE; }
    bool canGiveGift() const { return !wasGiftGiven() && isGiftLevel(); }
    std::int32_t getStartLevel() const { return treasureChest_.eventStartLevel; }
    bool isEventPassedByPlayer() const { return isEventPassedByPlayer_; }
    static BonusGift getGift();
    // Starts an event now at the current level, in the record held in memory.
    void startEvent();

    const PlayerTreasureChest& treasureChest() const { return treasureChest_; }
    void setTreasureChest(const PlayerTreasureChest& record);

    LevelRaceLevels levels = LevelRaceLevels::game();

private:
    PlayerTreasureChest treasureChest_;
    BackendTime eventEnd_;
    bool isEventPassedByPlayer_ = false;
    bool listening_ = false;
};

}  // namespace bw
