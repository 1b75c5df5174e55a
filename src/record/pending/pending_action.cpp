/*
 * Default ways of applying actions: a run goes one by one, a merge action touches only the
 * record's merge data.
 */
#include "record/pending/pending_action.h"

#include "record/player/player.h"

namespace bw {

void PendingAction::updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const {
    for (const PendingActionPtr& action : run) action->updatePlayer(player);
}

void MergePendingAction::updatePlayer(Player& player) {
    updatePlayer(*player.mergeData);
}

}  // namespace bw
