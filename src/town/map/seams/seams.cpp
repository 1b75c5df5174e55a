#include "town/map/seams/event_buildings.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/seams/world_heroes.h"

#include <map>

namespace bw {
namespace {

WorldHeroesFactory::Factory& heroesFactory() {
    // Slot: filled when the game is installed.
    static WorldHeroesFactory::Factory factory;
    return factory;
}

std::map<MapBuildingType, EventBuildings::Attach>& eventBuildings() {
    // Slot: filled when the game is installed, one entry a live event's building.
    static std::map<MapBuildingType, EventBuildings::Attach> buildings;
    return buildings;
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

void EventBuildings::install(MapBuildingType type, Attach attach) {
    eventBuildings()[type] = std::move(attach);
}

void EventBuildings::attach(MapBuildingType type, SerObject& object, WorldRenderer& renderer) {
    const auto found = eventBuildings().find(type);
    if (found != eventBuildings().end() && found->second) found->second(object, renderer);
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
