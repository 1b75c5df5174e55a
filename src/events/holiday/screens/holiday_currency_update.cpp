/*
 * Shows or hides the holiday counter by whether a holiday is active, and updates its number from
 * the manager's currency signal. The listener is added on enable and removed on disable, with
 * listener_ recording whether one is held.
 */
#include "events/holiday/screens/holiday_currency_update.h"

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_decor_currency_pop_up.h"
#include "platform/engine/game_object.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void HolidayCurrencyUpdate::start() {
    CurrencyCounter::start();
    refreshMe();
}

void HolidayCurrencyUpdate::refreshMe() {
    const bool visible = HolidayEventManager::Instance().isHolidayActive();
    gameObject().setActive(visible);
    GGButton* button = holidayCurrencyButton.get();
    // buttonBound_ keeps repeated refreshes from adding a second tap listener, which would ask for
    // the pop-up twice.
    if (!visible || !button || buttonBound_) return;
    buttonBound_ = true;
    button->signalOnClick().addListener([] { HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp(); });
}

void HolidayCurrencyUpdate::onEnable() {
    if (listener_) return;
    listener_ = HolidayEventManager::Instance().signalOnCurrencyUpdated.addListener(
        [self = engine::Ref<HolidayCurrencyUpdate>(this)](std::int32_t count) {
            if (self) self->updateDisplay(count);
        });
}

void HolidayCurrencyUpdate::onDisable() {
    // relogin may have dropped the manager; asking hasInstance first avoids calling Instance
    // merely to remove a listener.
    if (listener_ && HolidayEventManager::hasInstance())
        HolidayEventManager::Instance().signalOnCurrencyUpdated.removeListener(*listener_);
    listener_.reset();
}

}  // namespace bw
