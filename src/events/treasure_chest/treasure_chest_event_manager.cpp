/*
 * Decides when a treasure-chest event may start, whether it is running and when its gift is
 * earned. The stored record is the source; the end time and the passed flag are derived from it in
 * onPlayerUpdated, which must run after any change to the record. The level checks compare against
 * the shared level source.
 */
#include "events/treasure_chest/treasure_chest_event_manager.h"

#include "config/game_features.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "record/holders/api.h"

namespace bw {

bool TreasureChestEventManager::isFeatureEnabled() {
    return GameFeatures::treasureChestEventFeature();
}

void TreasureChestEventManager::init() {
    // The flag keeps a repeated init from adding a second listener; it then only derives the
    // values again. The weak pointer lets the manager be destroyed while the listener stays
    // registered.
    if (!listening_) {
        listening_ = true;
        Api::Instance().signalPlayerUpdated().addListener([weak = weak_from_this()](const PlayerPtr& /*player*/) {
            if (const auto self = weak.lock()) self->onPlayerUpdated();
        });
    }
    onPlayerUpdated();
}

void TreasureChestEventManager::onPlayerUpdated() {
    eventEnd_ = treasureChest_.eventStartDate + DURATION;
    isEventPassedByPlayer_ = treasureChest_.gift == GIFT_RECEIVED_VALUE;
}

void TreasureChestEventManager::setTreasureChest(const PlayerTreasureChest& record) {
    // Replace the record through here, so that the derived values don't keep describing the old
    // one.
    treasureChest_ = record;
    onPlayerUpdated();
}

bool TreasureChestEventManager::canStartEvent() const {
    return Api::isOnline() && isFeatureEnabled() && !GrowUpEventManager::Instance().isGrowUpEventNow() &&
           isPlayerLevelOK() && isEnoughTimePassed() && !isEventActive() && isEnoughLevels();
}

bool TreasureChestEventManager::isPlayerLevelOK() const {
    // Strictly above: a player exactly at the minimum level doesn't qualify.
    return levels.currentLevel() > MIN_PLAYER_LEVEL;
}

bool TreasureChestEventManager::isEnoughTimePassed() const {
    // For whole numbers this means at least INTERVAL since the last event's end.
    return BackendTime::BackendNow().timeSince(eventEnd_) > INTERVAL - 1;
}

bool TreasureChestEventManager::isEventActive() const {
    // Ends at the moment the remaining time reaches 0, or earlier once the gift is received.
    return getEventRemainingTime() > 0 && !isEventPassedByPlayer_;
}

bool TreasureChestEventManager::isEnoughLevels() const {
    // Enough levels must remain to finish: exactly the required number still passes.
    return levels.remainingLevels() > LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT - 1;
}

std::int64_t TreasureChestEventManager::getEventRemainingTime() const {
    return eventEnd_.timeSince(BackendTime::BackendNow());
}

bool TreasureChestEventManager::isGiftLevel() const {
    // If 10 levels are required and the event started at 25, level 35 is the first to pass: 35 -
    // 25 = 10 > 9.
    return levels.currentLevel() - treasureChest_.eventStartLevel > LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT - 1;
}

void TreasureChestEventManager::startEvent() {
    // A fresh record also puts the gift back to 0, so the new event doesn't count as passed.
    PlayerTreasureChest started;
    started.eventStartDate = BackendTime::BackendNow();
    started.eventStartLevel = levels.currentLevel();
    setTreasureChest(started);
}

BonusGift TreasureChestEventManager::getGift() {
    BonusGift gift;
    gift.unlimitedEnergy = 7'200'000;
    BoostersBalanceReader::setBoosters(gift, {{Booster::Supercharger, 2}, {Booster::Breakdown, 1}});
    return gift;
}

}  // namespace bw
