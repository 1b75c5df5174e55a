/*
 * Takes the balances out of a record's core data and puts them back as a new part; both functions
 * need coreData to be set.
 */
#include "game/economy/wallet/balances_actions.h"

#include "game/economy/common/record_parts.h"
#include "record/player/player.h"

namespace bw {

PlayerBalances readRecordBalances(const Player& player) {
    return readRecordPart<PlayerBalances>(player.coreData->balances);
}

void writeRecordBalances(Player& player, const PlayerBalances& balances) {
    player.coreData->balances = newRecordPart(balances.toRecordJSON());
}

}  // namespace bw
