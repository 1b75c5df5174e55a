/*
 * Makes the travel event's screens known to the engine: two pop-up scenes and one button template.
 * Showing a pop-up or building the button by name relies on this having run before.
 */
#include "events/travel/screens/register_travel_event_screens.h"

#include "events/framework/screens/merge_event_button.h"
#include "events/travel/screens/travel_event_sale_pop_up.h"
#include "events/travel/screens/travel_event_welcome_pop_up.h"
#include "events/travel/screens/travel_world_paris_event.h"

namespace bw {

void registerTravelEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    TravelEventParisSalePopUp::registerScene(scenes);
    TravelEventWelcomePopUp::registerScene(scenes);
    MergeEventButton::registerTemplate(templates, TravelWorldParisEvent::kButtonTemplate, "travel/paris");
}

}  // namespace bw
