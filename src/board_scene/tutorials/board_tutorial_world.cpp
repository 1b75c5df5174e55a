#include "board_scene/tutorials/board_tutorial_world.h"

namespace bw {

namespace {

IBoardTutorialWorld*& installed() {
    // Slot: filled when the game is installed.
    static IBoardTutorialWorld* world = nullptr;
    return world;
}

}  // namespace

IBoardTutorialWorld* BoardTutorialWorld::current() {
    return installed();
}

void BoardTutorialWorld::install(IBoardTutorialWorld* world) {
    installed() = world;
}

}  // namespace bw
