/*
 * Registers the event's pop-up scene with the scene manager, through the pop-up's own
 * registerScene.
 */
#include "events/grow_up/screens/register_grow_up_event_screens.h"

#include "events/grow_up/screens/animal_event_pop_up.h"

namespace bw {

void registerGrowUpEventScreens(engine::SceneManager& scenes) {
    AnimalEventPopUp::registerScene(scenes);
}

}  // namespace bw
