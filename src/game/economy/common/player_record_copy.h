#pragma once

#include "record/player/player.h"

namespace bw {

// A working copy of the record whose economy, merge and world parts share nothing with the original, and its
// commit back into the record's own part objects.
Player workingCopyOf(const Player& player);
void commitWorkingCopy(Player&& working, Player& player);

}  // namespace bw
