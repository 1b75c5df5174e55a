#pragma once

#include <cstdint>
#include <vector>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

class Player;

// "playerPiggyEvent" of the ongoing events: the current or last piggy-bank event.
class PlayerPiggyEvent : public JSONSupport {
public:
    // Unknown when no event ever started.
    BackendTime piggyStart;
    // Unknown while the current event is not bought out.
    BackendTime piggyBuyout;
    std::int32_t piggyCoins = 0;
    // One 1 per free prize claimed, in claim order.
    std::vector<std::int32_t> piggySmallRewardStatuses;
    bool isSpecialOfferBought = false;
    bool isSpecialOfferRewardCollected = false;
    // The previous event's piggy items are still to be taken off the main board.
    bool isItemsExpired = false;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A copy of the record's piggy-bank event; a missing part reads as a new event, an unreadable one too (logged).
PlayerPiggyEvent readPiggyEvent(const Player& player);
// Writes a new ongoing-events part whose "playerPiggyEvent" is the given one; the other keys stay as they are.
void writePiggyEvent(Player& player, const PlayerPiggyEvent& event);

}  // namespace bw
