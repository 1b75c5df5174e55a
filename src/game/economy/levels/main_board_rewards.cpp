#include "game/economy/levels/main_board_rewards.h"

namespace bw {

namespace {

IMainBoardRewards* installedBoard = nullptr;

}  // namespace

IMainBoardRewards* MainBoardRewards::current() {
    return installedBoard;
}

void MainBoardRewards::install(IMainBoardRewards* board) {
    installedBoard = board;
}

}  // namespace bw
