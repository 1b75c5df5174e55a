/*
 * Builds one gift per place class when the single instance is first asked for, then answers
 * lookups from that table. A league position is reduced to its place class by
 * convertPositionToPlace and looked up by that class. Callers get a pointer or reference into the
 * table held by the instance, not a gift of their own.
 */
#include "events/magic_balls/magic_balls_gift_manager.h"

#include <string>

#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Gift times are in milliseconds: giftOf(3, ...) stores 3 * 3'600'000 = 10'800'000.
constexpr std::int64_t kHour = 3'600'000;

BonusGift giftOf(std::int64_t unlimitedHours, const BoostersBalanceReader::Quantities& boosters) {
    BonusGift gift;
    gift.unlimitedEnergy = unlimitedHours * kHour;
    BoostersBalanceReader::setBoosters(gift, boosters);
    return gift;
}

std::string placeName(std::int32_t place) {
    switch (static_cast<MagicBallsEventPlaces>(place)) {
        case MagicBallsEventPlaces::FirstPlace:
            return "FirstPlace";
        case MagicBallsEventPlaces::SecondPlace:
            return "SecondPlace";
        case MagicBallsEventPlaces::ThirdPlace:
            return "ThirdPlace";
        case MagicBallsEventPlaces::InFirstTenPlaces:
            return "InFirstTenPlaces";
        case MagicBallsEventPlaces::AfterTenPlaces:
            return "AfterTenPlaces";
    }
    return std::to_string(place);
}

}  // namespace

const MagicBallsGiftManager& MagicBallsGiftManager::Instance() {
    static const MagicBallsGiftManager gifts;  // Cache of constant data.
    return gifts;
}

MagicBallsGiftManager::MagicBallsGiftManager() {
    using enum MagicBallsEventPlaces;
    // This entry is also the fallback of getGiftForPosition, which reads it with at(); without it
    // that call would throw std::out_of_range.
    giftsDict[AfterTenPlaces] = giftOf(1, {{Booster::Supercharger, 1}});
    giftsDict[InFirstTenPlaces] = giftOf(3, {{Booster::Supercharger, 1}});
    giftsDict[ThirdPlace] = giftOf(3, {{Booster::Supercharger, 2}});
    giftsDict[SecondPlace] = giftOf(5, {{Booster::Breakdown, 1}, {Booster::Supercharger, 1}});
    giftsDict[FirstPlace] = giftOf(10, {{Booster::Supercharger, 3}, {Booster::Breakdown, 2}});
}

const BonusGift* MagicBallsGiftManager::getGiftByPlace(MagicBallsEventPlaces place) const {
    const auto found = giftsDict.find(place);
    return found != giftsDict.end() ? &found->second : nullptr;
}

// Position 7 becomes class 4, InFirstTenPlaces, and gets three hours and one Supercharger.
// Position 0 stays 0, matches no key, is logged as "0" and gets the one-hour gift.
const BonusGift& MagicBallsGiftManager::getGiftForPosition(std::int32_t position) const {
    const std::int32_t place = convertPositionToPlace(position);
    if (const BonusGift* gift = getGiftByPlace(static_cast<MagicBallsEventPlaces>(place))) return *gift;
    engine::Log::error("Unknown magic balls event place " + placeName(place));
    return giftsDict.at(MagicBallsEventPlaces::AfterTenPlaces);
}

}  // namespace bw
