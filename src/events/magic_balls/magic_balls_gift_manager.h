#pragma once

#include <cstdint>
#include <map>

#include "events/magic_balls/magic_balls_places.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// The league's gifts by place class: unlimited energy and boosters.
class MagicBallsGiftManager {
public:
    static const MagicBallsGiftManager& Instance();

    // None for a value that is no place class.
    const BonusGift* getGiftByPlace(MagicBallsEventPlaces place) const;
    // The gift of a 1-based place: 4 to 10 share one, above 10 share one; a place without a class (0 when the
    // player is in no league) is logged and gets the gift of the places after ten.
    const BonusGift& getGiftForPosition(std::int32_t position) const;

    std::map<MagicBallsEventPlaces, BonusGift> giftsDict;

private:
    MagicBallsGiftManager();
};

}  // namespace bw
