/*
 * Hands the event's pop-up scenes to the scene manager and its templates to the template store,
 * each through the class's own static method. A new screen of the event needs its own call here.
 */
#include "events/piggy/screens/register_piggy_event_screens.h"

#include "events/piggy/screens/piggy_bank_button_animation.h"
#include "events/piggy/screens/piggy_bank_one_time_offer_pop_up.h"
#include "events/piggy/screens/piggy_event_pop_up.h"
#include "events/piggy/screens/piggy_event_sticker.h"
#include "events/piggy/screens/piggy_event_widgets.h"

namespace bw {

void registerPiggyEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    PiggyEventPopUp::registerScene(scenes);
    PiggyBankSpecialOfferPopUp::registerScene(scenes);
    PiggyPrizeInfoWidget::registerTemplate(templates);
    PiggyEventSticker::registerTemplate(templates);
    PiggyBankButtonAnimation::registerTemplates(templates);
}

}  // namespace bw
