#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/energy/player_energy_info.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

class MergePlayer;

// The player's energy: the observable values the screens read, derived from the merge part's energy state,
// which changes only through its save and the use-bought action. Energy regenerates by one per
// REFILL_INTERVAL of server time below MAX_ENERGY; every change folds the regeneration owed and the refill
// price steps forgiven into the state first.
class EnergyManager : public Manager<EnergyManager> {
public:
    static constexpr std::int32_t MAX_ENERGY = 100;
    static constexpr std::int64_t REFILL_INTERVAL = 120'000;
    static constexpr std::int64_t ENERGY_CHANGE_STEP_INTERVAL = 14'400'000;
    static constexpr std::int32_t CRYSTALS_AMOUNT_STEP = 20;
    static constexpr std::int32_t FIRST_REFILL_PRICE_STEP = 10;
    static constexpr std::int32_t kDefaultVideoRefillEnergy = 30;

    enum class BuyMode : std::int32_t { WithVideo = 0, WithoutVideo = 1 };

    // Reads the video refill amounts, follows every published merge part and pulls a regeneration clock
    // that lies too far ahead back to one interval.
    void init() override;

    BehaviorSubject<std::int32_t>& energyAmount() { return energyAmount_; }
    BehaviorSubject<bool>& isEnergyFull() { return isEnergyFull_; }
    BehaviorSubject<bool>& isUnlimitedEnergySubject() { return isUnlimitedEnergySubject_; }
    BehaviorSubject<std::int32_t>& currentRefillPriceStep() { return currentRefillPriceStep_; }
    const std::vector<std::int32_t>& videoRefillEnergyAmounts() const { return videoRefillEnergyAmounts_; }

    std::int32_t maxEnergy() const { return MAX_ENERGY; }
    std::int32_t refillPrice() { return getCorrectRefillPrice(); }
    std::int32_t videoRefillStep() const { return getCorrectVideoRefillStep(); }
    BuyMode buyMode() const { return BuyMode::WithVideo; }

    bool hasEnoughEnergy(std::int32_t energyToUse);
    // False, with nothing changed, when the player has too little. Free while unlimited energy runs.
    bool useEnergy(std::int32_t energyToUse, const std::optional<InGameEventInfo>& currentEvent);
    // Amounts below 1 are ignored. No upper bound: above MAX_ENERGY regeneration stops.
    void addEnergy(std::int32_t addedEnergy, RefererCategory category,
                   const std::optional<InGameEventInfo>& currentEvent, std::string_view productId);
    void makeEnergyFull(RefererCategory category, const std::optional<InGameEventInfo>& currentEvent);
    // Charges the price first; when the charge is refused nothing changes and the answer is false. Otherwise
    // adds MAX_ENERGY on top of what the player holds; a paid refill raises the price step and restarts the
    // forgiveness clock.
    bool refillEnergy(std::int32_t crystalsPrice, const std::optional<InGameEventInfo>& currentEvent);
    std::int32_t getCorrectRefillPrice();

    std::int32_t getEnergyForVideo() const;
    // 0 once the interval since the last video has passed.
    std::int32_t getCorrectVideoRefillStep() const;
    BackendTime getTimeToNextEnergyForVideo() const;
    void planNextEnergyForVideo();
    void resetEnergyForVideo();

    bool isUnlimitedEnergy() const;
    BackendTime getUnlimitedEnergyEndTime() const;
    // Extends a running period, otherwise starts one now.
    void addUnlimitedEnergy(std::int64_t duration);

    // Milliseconds to the next regenerated energy; 0 when full.
    std::int64_t getTimeTillNext();

    // Queues the state (a copy) in mode SaveImmediately; the record is republished before this returns.
    void saveOnBackend(const PlayerEnergyInfo& info);

    // The arithmetic over a state, at the current time.
    static std::int32_t getEnergyRespawned(const PlayerEnergyInfo& info);
    static std::int32_t getEnergyRefillStepsRestored(const PlayerEnergyInfo& info);
    static void appendFreshEnergyValues(PlayerEnergyInfo& info);
    static bool isUnlimitedEnergy(const PlayerEnergyInfo& info);
    static void addUnlimitedEnergyValues(PlayerEnergyInfo& info, std::int64_t duration);
    static std::int32_t refillPriceOfStep(std::int32_t step);

private:
    void onLocalPlayerUpdate(const MergePlayer& mergePlayer);
    void calculateEnergyMetrics(const PlayerEnergyInfo& info);
    void normalizeEnergy();
    void applyBoughtEnergy();
    bool addEnergyToPlayer(std::int32_t addedEnergy, PlayerEnergyInfo& info);
    void reportAddedEnergy(std::int32_t addedEnergy, RefererCategory category,
                           const std::optional<InGameEventInfo>& currentEvent, std::string_view productId);
    void scheduleEnergyNotifications();
    void cancelEnergyNotifications();
    // A copy of the current record's state, with its metrics recomputed.
    PlayerEnergyInfo currentInfo();
    PlayerEnergyInfo recordInfo() const;

    BehaviorSubject<std::int32_t> energyAmount_{0};
    BehaviorSubject<bool> isEnergyFull_{false};
    BehaviorSubject<bool> isUnlimitedEnergySubject_{false};
    BehaviorSubject<std::int32_t> currentRefillPriceStep_{0};
    std::vector<std::int32_t> videoRefillEnergyAmounts_{kDefaultVideoRefillEnergy};
};

}  // namespace bw
