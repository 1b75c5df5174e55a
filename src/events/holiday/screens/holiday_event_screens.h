#pragma once

#include "platform/engine/ref.h"

namespace bw {

class ChildTemplate;
class ChooseLevelScene;
class HolidayCurrencyUpdate;
class HolidayEventSticker;

// What the holiday event shows through the seams below: its offer's pop-up among the sale presentations, its
// decor routes for the town's holiday tasks, and with its switch on its corner of the town.
namespace HolidayEventScreens {

inline constexpr const char* kStickerTemplatePrefix = "HolidaySticker.";
inline constexpr const char* kCurrencyTemplatePrefix = "HolidayCurrencyGUI.";

void install();

// The current holiday's sticker or currency counter made in the slot; none without a holiday or template.
engine::Ref<HolidayEventSticker> createHolidayEventSticker(ChildTemplate& place);
engine::Ref<HolidayCurrencyUpdate> createHolidayCurrencyUpdate(ChildTemplate& place);
// The town's holiday corner in its place.
void placeContainer(ChooseLevelScene& scene);

}  // namespace HolidayEventScreens

}  // namespace bw
