/*
 * Gathers the registration of the holiday's scenes and templates into one call, so startup code
 * need not know the separate screens. Run it before showing any of them; the decoration pop-up
 * needs both registries.
 */
#include "events/holiday/screens/register_holiday_event_screens.h"

#include "events/holiday/screens/holiday_decor_currency_pop_up.h"
#include "events/holiday/screens/holiday_decor_pop_up.h"
#include "events/holiday/screens/holiday_gift_pop_up.h"
#include "events/holiday/screens/holiday_sale_pop_up.h"
#include "events/holiday/screens/holiday_town_templates.h"

namespace bw {

void registerHolidayEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    HolidaySalePopUp::registerScene(scenes);
    HolidayDecorCurrencyPopUp::registerScene(scenes);
    HolidayDecorPopUp::registerScene(scenes, templates);
    HolidayGiftPopUp::registerScene(scenes);
    registerHolidayTownTemplates(templates);
}

}  // namespace bw
