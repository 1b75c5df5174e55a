#pragma once

#include "record/pending/pending_action.h"

#include <span>

namespace bw {

class Player;

// Applies the actions to the record in order, each run of consecutive actions of one type through one
// updatePlayerInRun, so that a batch costs one pass over a part for each run instead of one for each action.
void applyInRuns(Player& player, std::span<const PendingActionPtr> actions);

}  // namespace bw
