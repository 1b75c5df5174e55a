#include "record/pending/pending_action.h"

#include "record/player/player.h"

namespace bw {

void MergePendingAction::updatePlayer(Player& player) {
    updatePlayer(*player.mergeData);
}

}  // namespace bw
