#include "events/holiday/screens/register_holiday_event_screens.h"

#include "events/holiday/screens/holiday_sale_pop_up.h"

namespace bw {

void registerHolidayEventScreens(engine::SceneManager& scenes) {
    HolidaySalePopUp::registerScene(scenes);
}

}  // namespace bw
