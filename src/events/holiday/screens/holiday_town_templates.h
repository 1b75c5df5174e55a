#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The summer holiday's sticker ("HolidaySticker.Summer") and currency counter ("HolidayCurrencyGUI.Summer").
void registerHolidayTownTemplates(engine::ObjectTemplates& templates);

}  // namespace bw
