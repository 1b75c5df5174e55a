#include "town/map/seams/task_script_player.h"
#include "town/map/seams/world_heroes.h"

namespace bw {
namespace {

WorldHeroesFactory::Factory& heroesFactory() {
    // Slot: filled when the game is installed.
    static WorldHeroesFactory::Factory factory;
    return factory;
}

ITaskScriptPlayer*& scriptPlayer() {
    // Slot: filled when the game is installed.
    static ITaskScriptPlayer* player = nullptr;
    return player;
}

IFloatingDialogs*& floatingDialogs() {
    // Slot: filled when the game is installed.
    static IFloatingDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

void WorldHeroesFactory::install(Factory factory) {
    heroesFactory() = std::move(factory);
}

std::unique_ptr<IWorldHeroes> WorldHeroesFactory::create(WorldRenderer& renderer) {
    if (heroesFactory()) {
        if (std::unique_ptr<IWorldHeroes> made = heroesFactory()(renderer)) return made;
    }
    return std::make_unique<NullWorldHeroes>();
}

void TaskScriptPlayerSeam::install(ITaskScriptPlayer* player) {
    scriptPlayer() = player;
}

ITaskScriptPlayer* TaskScriptPlayerSeam::installed() {
    return scriptPlayer();
}

void FloatingDialogsSeam::install(IFloatingDialogs* dialogs) {
    floatingDialogs() = dialogs;
}

IFloatingDialogs* FloatingDialogsSeam::installed() {
    return floatingDialogs();
}

}  // namespace bw
