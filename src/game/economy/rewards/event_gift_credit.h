#pragma once

#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// A live event's gift into the player's record: its unlimited energy and each of its boosters, each a pending
// action of its own; the gift is reported to analytics once, as earned through `referer`.
void creditEventGift(const BonusGift& gift, RefererCategory referer);

}  // namespace bw
