/*
 * Keeps the installed board in a slot that has no fallback type, so callers must check current()
 * for null.
 */
#include "game/economy/levels/main_board_rewards.h"

#include "core/runtime/current_slot.h"

namespace bw {

IMainBoardRewards* MainBoardRewards::current() {
    return CurrentSlot<IMainBoardRewards>::installed();
}

void MainBoardRewards::install(IMainBoardRewards* board) {
    CurrentSlot<IMainBoardRewards>::install(board);
}

}  // namespace bw
