#pragma once

#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// A claimed battle-pass gift into the player's record: its unlimited energy and each of its boosters, each a
// pending action of its own; the gift is reported to analytics once.
void creditBattlePassGift(const BonusGift& gift);

}  // namespace bw
