#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "core/time/backend_time.h"
#include "game/economy/levels/level_race_levels.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The grow-up event's analytics vocabulary.
enum class GrowUpAnalyticsEvent : std::int32_t { StartEvent = 0, FirstPrize = 1, SecondPrice = 2, FinishEvent = 3 };
std::string_view analyticsName(GrowUpAnalyticsEvent event);

// The grow-up event: a plant that grows with the levels gained, with gifts at 2, 6 and 12 levels. Its end, its
// start level and the gifts received live in memory; a re-login drops them.
class GrowUpEventManager : public ManagerInstance<GrowUpEventManager> {
public:
    static constexpr std::int64_t GROW_UP_EVENT_INTERVAL = 518'400'000;
    static constexpr std::int32_t MIN_PLAYER_LEVEL = 34;

    static bool isFeatureEnabled();
    static void relogin() { dropInstance(); }

    // No event runs in this build.
    bool isGrowUpEventNow() const { return false; }
    std::int64_t getEventRemainingTime() const;
    bool canStartGrowUpEvent() const;
    bool isEnoughLevels() const;
    void startGrowUpEvent();

    bool hasBeenGiftReceived(std::int32_t giftLevel) const { return receivedGiftLevels_.contains(giftLevel); }
    // The first due gift not yet received; -1 when none.
    std::int32_t getGiftNumber() const;
    bool isGiftTime() const { return getGiftNumber() >= 0; }
    // The levels of the due gift; only while isGiftTime.
    std::int32_t getGiftLevel() const;
    // None for a number without a gift.
    static std::optional<BonusGift> getGrowUpEventGift(std::int32_t giftNumber);
    // Reports the gift and credits it, once per gift level; the level then counts as received.
    void scoreUpGrowUpEventGift(const BonusGift& gift, std::int32_t giftLevel);

    const std::vector<std::int32_t>& giftsBarLevels() const { return giftsBarLevels_; }
    BackendTime growUpEventEnd() const { return growUpEventEnd_; }
    void setGrowUpEventEnd(BackendTime end) { growUpEventEnd_ = end; }
    std::int32_t nextLevelGrowUpEventStart() const { return nextLevelGrowUpEventStart_; }
    void setNextLevelGrowUpEventStart(std::int32_t level) { nextLevelGrowUpEventStart_ = level; }

    static void logGrowUpEvent(GrowUpAnalyticsEvent event);

    LevelRaceLevels levels = LevelRaceLevels::game();

private:
    std::vector<std::int32_t> giftsBarLevels_{2, 6, 12};
    BackendTime growUpEventEnd_;
    std::int32_t nextLevelGrowUpEventStart_ = 0;
    std::set<std::int32_t> receivedGiftLevels_;
};

}  // namespace bw
