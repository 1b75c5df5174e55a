/*
 * Plugs the event into the town: the nest building is installed whatever the switch says, while
 * the launch step depends on it.
 */
#include "events/grow_up/screens/grow_up_event_screens.h"

#include "events/grow_up/buildings/grow_up_event_building.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/grow_up_event_route.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw::GrowUpEventScreens {

void install() {
    GrowUpEventBuilding::install();
    // The switch is read once, here, so a later change needs another install to take effect.
    TownSceneComponents::current().setLaunchStep(
        TownLaunchStep::GrowUpEvent, GrowUpEventManager::isFeatureEnabled() ? MiniRoute(&GrowUpEventRoute::miniRoute)
                                                                            : TownSceneComponents::passOn());
}

}  // namespace bw::GrowUpEventScreens
