#include "events/travel/screens/register_travel_event_screens.h"

#include "events/travel/screens/travel_event_sale_pop_up.h"

namespace bw {

void registerTravelEventScreens(engine::SceneManager& scenes) {
    TravelEventParisSalePopUp::registerScene(scenes);
}

}  // namespace bw
