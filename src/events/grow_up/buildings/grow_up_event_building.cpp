/*
 * Installs a hook that attaches the nest to map objects of its type; each nest names and hides
 * itself when initialised. Later changeView switches its object on or off, and a click is passed
 * to the listeners of signalOnClick.
 */
#include "events/grow_up/buildings/grow_up_event_building.h"

#include <string>

#include "platform/engine/game_object.h"
#include "town/map/seams/event_buildings.h"

namespace bw {

void GrowUpEventBuilding::install() {
    EventBuildings::install(MapBuildingType::GrowUpEventBuilding, [](SerObject& object, WorldRenderer& renderer) {
        BuildingBase::attachBuilding<GrowUpEventBuilding>(object, renderer);
    });
}

void GrowUpEventBuilding::onInit(SerObject& /*object*/) {
    gameObject().setName("GrowUpEventNest_" + std::to_string(id));
    changeView(false);
}

void GrowUpEventBuilding::changeView(bool isGrowUpEventNow) {
    gameObject().setActive(isGrowUpEventNow);
}

bool GrowUpEventBuilding::onClick() {
    signalOnClick.invoke();
    return false;
}

}  // namespace bw
