/*
 * Connects the treasure chest to the town's launch steps and buttons, depending on its feature
 * switch. With the switch off, the step is set to pass on.
 */
#include "events/treasure_chest/screens/treasure_chest_event_screens.h"

#include "events/treasure_chest/screens/treasure_chest_event_route.h"
#include "events/treasure_chest/treasure_chest_event_manager.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw::TreasureChestEventScreens {

void install() {
    TownSceneComponents& town = TownSceneComponents::current();
    if (!TreasureChestEventManager::isFeatureEnabled()) {
        town.setLaunchStep(TownLaunchStep::TreasureChestEvent, TownSceneComponents::passOn());
        return;
    }
    town.setLaunchStep(TownLaunchStep::TreasureChestEvent, &TreasureChestEventRoute::miniRoute);
    // Each call appends another entry, so install once per set of town components.
    town.buttons.emplace_back(&TreasureChestEventRoute::placeIcon);
}

}  // namespace bw::TreasureChestEventScreens
