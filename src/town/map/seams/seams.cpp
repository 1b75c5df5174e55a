#include "town/map/seams/event_buildings.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/seams/world_heroes.h"

#include <map>

namespace bw {
namespace {

WorldHeroesFactory::Factory& heroesFactory() {
    static WorldHeroesFactory::Factory factory;
    return factory;
}
std::map<MapBuildingType, EventBuildings::Attach>& eventBuildings() {
    static std::map<MapBuildingType, EventBuildings::Attach> buildings;
    return buildings;
}
ITaskScriptPlayer* scriptPlayer = nullptr;
IFloatingDialogs* floatingDialogs = nullptr;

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
    scriptPlayer = player;
}

ITaskScriptPlayer* TaskScriptPlayerSeam::installed() {
    return scriptPlayer;
}

void FloatingDialogsSeam::install(IFloatingDialogs* dialogs) {
    floatingDialogs = dialogs;
}

IFloatingDialogs* FloatingDialogsSeam::installed() {
    return floatingDialogs;
}

}  // namespace bw
