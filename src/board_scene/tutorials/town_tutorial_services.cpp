#include "board_scene/tutorials/town_tutorial_scene.h"

namespace bw {

namespace {

ITownTutorialServices*& installed() {
    // Slot: filled when the game is installed.
    static ITownTutorialServices* services = nullptr;
    return services;
}

}  // namespace

ITownTutorialServices* TownTutorialServices::current() {
    return installed();
}

void TownTutorialServices::install(ITownTutorialServices* services) {
    installed() = services;
}

}  // namespace bw
