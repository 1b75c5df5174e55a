/*
 * Registers the sticker with the decor route at each refresh during a holiday, and binds its
 * button a single time.
 */
#include "events/holiday/screens/holiday_event_sticker.h"

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/view_holiday_decor_route.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void HolidayEventSticker::refresh() {
    if (!HolidayEventManager::Instance().isHolidayActive()) return;
    ViewHolidayDecorRoute::registerSticker(*this);
    GGButton* tap = button.get();
    if (!tap || buttonBound_) return;
    buttonBound_ = true;
    tap->signalOnClick().addListener([self = engine::Ref<HolidayEventSticker>(this)] {
        // Read at the tap, so onClick may be set or replaced after binding.
        if (self && self->onClick) self->onClick();
    });
}

}  // namespace bw
