/*
 * Registers the treasure chest's pop-up scene, which must happen before the pop-up is opened.
 */
#include "events/treasure_chest/screens/register_treasure_chest_event_screens.h"

#include "events/treasure_chest/screens/treasure_chest_pop_up.h"

namespace bw {

void registerTreasureChestEventScreens(engine::SceneManager& scenes) {
    TreasureChestPopUp::registerScene(scenes);
}

}  // namespace bw
