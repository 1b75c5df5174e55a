/*
 * Shows the holiday corner with its sticker, currency counter and countdown while a holiday has
 * time left, and hides it otherwise. refresh() decides this and can be called repeatedly: setGui()
 * creates just the parts that are absent, and initTimer() starts the countdown a single time. When
 * the time is up, the countdown's signal hides the corner.
 */
#include "events/holiday/screens/holiday_event_gui_container.h"

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_currency_update.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "events/holiday/screens/holiday_event_sticker.h"
#include "platform/engine/game_object.h"
#include "shell/widgets/candy_label.h"

namespace bw {

void HolidayEventGuiContainer::refresh() {
    HolidayEventManager& manager = HolidayEventManager::Instance();
    if (!HolidayEventManager::isFeatureEnabled() || manager.getRemainingTime() <= 0) {
        hide();
        return;
    }
    setGui();
    gameObject().setActive(true);
    if (HolidayCurrencyUpdate* counter = guiHolidayCurrency.get()) counter->refreshMe();
    if (HolidayEventSticker* sticker = holidaySticker.get()) sticker->refresh();
    initTimer(manager.getActiveHolidayEndTimestamp());
}

void HolidayEventGuiContainer::setGui() {
    // A sticker that could not be created leaves the Ref empty, so the next refresh tries again.
    if (!holidaySticker) {
        holidaySticker = HolidayEventScreens::createHolidayEventSticker(stickerPlace);
        if (HolidayEventSticker* sticker = holidaySticker.get()) {
            if (auto* label = sticker->gameObject().getComponentInChildren<ui::Label>()) {
                // Clears the template's own text until the countdown has a time to show.
                label->setText("");
                stickerTimerLabel = label;
            }
        }
    }
    if (!guiHolidayCurrency) guiHolidayCurrency = HolidayEventScreens::createHolidayCurrencyUpdate(currencyPlace);
}

void HolidayEventGuiContainer::initTimer(BackendTime end) {
    ui::Label* label = stickerTimerLabel.get();
    // The flag is set only once there is a label, so a refresh without one leaves the timer to a
    // later call. It also keeps repeated refreshes from adding further listeners.
    if (timerSet_ || !label) return;
    timerSet_ = true;
    auto* countdown = gameObject().getComponent<BackwardTimer>();
    if (!countdown) countdown = gameObject().addComponent<BackwardTimer>();
    auto* candy = label->gameObject().getComponent<CandyLabel>();
    if (!candy) {
        candy = label->gameObject().addComponent<CandyLabel>();
        candy->setLabel(label);
    }
    countdown->timerLabel = candy;
    countdown->signalOnTimeUp.addListener([self = engine::Ref<HolidayEventGuiContainer>(this)] {
        if (self) self->hide();
    });
    countdown->startTimer(end);
    timer = countdown;
}

void HolidayEventGuiContainer::hide() {
    gameObject().setActive(false);
}

}  // namespace bw
