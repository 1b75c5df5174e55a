/*
 * Decides when the event may start, which gift is due, what it holds and whether it was already
 * credited. Levels gained are the current level minus the stored start level. A gift goes from
 * getGiftNumber and getGiftLevel through getGrowUpEventGift to scoreUpGrowUpEventGift, which marks
 * the level received and so makes the next gift the due one.
 */
#include "events/grow_up/grow_up_event_manager.h"

#include <fmt/format.h>

#include "config/game_features.h"
#include "game/economy/rewards/event_gift_credit.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"

namespace bw {

std::string_view analyticsName(GrowUpAnalyticsEvent event) {
    switch (event) {
        case GrowUpAnalyticsEvent::StartEvent:
            return "StartEvent";
        case GrowUpAnalyticsEvent::FirstPrize:
            return "FirstPrize";
        case GrowUpAnalyticsEvent::SecondPrice:
            return "SecondPrice";
        case GrowUpAnalyticsEvent::FinishEvent:
            return "FinishEvent";
    }
    return "Unknown";
}

bool GrowUpEventManager::isFeatureEnabled() {
    return GameFeatures::growUpEventFeature();
}

std::int64_t GrowUpEventManager::getEventRemainingTime() const {
    return growUpEventEnd_.timeSince(BackendTime::BackendNow());
}

bool GrowUpEventManager::canStartGrowUpEvent() const {
    const BackendTime now = BackendTime::BackendNow();
    // With whole numbers, "> INTERVAL - 1" lets the start through once the full interval has
    // passed, and the player must be at level 35 or higher.
    return Api::isOnline() && isFeatureEnabled() && growUpEventEnd_.timeSince(now) < 1 &&
           now.timeSince(growUpEventEnd_) > GROW_UP_EVENT_INTERVAL - 1 && levels.currentLevel() > MIN_PLAYER_LEVEL &&
           isEnoughLevels();
}

bool GrowUpEventManager::isEnoughLevels() const {
    // At least 12 levels must remain, or the last gift could not be reached.
    return levels.remainingLevels() >= giftsBarLevels_.back();
}

void GrowUpEventManager::startGrowUpEvent() {
    logGrowUpEvent(GrowUpAnalyticsEvent::StartEvent);
}

std::int32_t GrowUpEventManager::getGiftNumber() const {
    const std::int32_t gained = levels.currentLevel() - nextLevelGrowUpEventStart_;
    // The lowest unreceived gift wins. With a start at level 40 and the player at 46, 6 levels are
    // gained: gift 0 is due first, and gift 1 once level 2 is received.
    for (std::size_t i = 0; i < giftsBarLevels_.size(); ++i) {
        if (gained >= giftsBarLevels_[i] && !hasBeenGiftReceived(giftsBarLevels_[i]))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t GrowUpEventManager::getGiftLevel() const {
    // With no gift due, -1 turns into a huge index and at() throws, so check isGiftTime first.
    return giftsBarLevels_.at(static_cast<std::size_t>(getGiftNumber()));
}

std::optional<BonusGift> GrowUpEventManager::getGrowUpEventGift(std::int32_t giftNumber) {
    BonusGift gift;
    // The durations are milliseconds: one, two and three hours. The last gift also adds one of
    // each of two boosters.
    switch (giftNumber) {
        case 0:
            gift.unlimitedEnergy = 3'600'000;
            break;
        case 1:
            gift.unlimitedEnergy = 7'200'000;
            break;
        case 2:
            gift.unlimitedEnergy = 10'800'000;
            BoostersBalanceReader::setBoosters(gift, {{Booster::Breakdown, 1}, {Booster::Supercharger, 1}});
            break;
        default:
            return std::nullopt;
    }
    return gift;
}

void GrowUpEventManager::scoreUpGrowUpEventGift(const BonusGift& gift, std::int32_t giftLevel) {
    if (hasBeenGiftReceived(giftLevel)) {
        engine::Log::warning(fmt::format("[GrowUpEventManager] gift of level {} was received already", giftLevel));
        return;
    }
    // These levels repeat the values of giftsBarLevels_; a change there must be made here too, or
    // the gift is credited without its report.
    if (giftLevel == 12)
        logGrowUpEvent(GrowUpAnalyticsEvent::FinishEvent);
    else if (giftLevel == 6)
        logGrowUpEvent(GrowUpAnalyticsEvent::SecondPrice);
    else if (giftLevel == 2)
        logGrowUpEvent(GrowUpAnalyticsEvent::FirstPrize);
    // Marked before the credit, so a repeated call for this level stops at the check above.
    receivedGiftLevels_.insert(giftLevel);
    creditEventGift(gift, RefererCategory::GrowUpEvent);
}

void GrowUpEventManager::logGrowUpEvent(GrowUpAnalyticsEvent event) {
    engine::Log::log(fmt::format("[Analytics] grow-up event: {}", analyticsName(event)));
}

}  // namespace bw
