/*
 * Forwards a whole-record replay to the merge-part overload; mergeData must be set.
 */
#include "server/pending/pending_action.h"

#include "server/player/player.h"

namespace bw {

void MergePendingAction::updatePlayer(Player& player) {
    updatePlayer(*player.mergeData);
}

}  // namespace bw
