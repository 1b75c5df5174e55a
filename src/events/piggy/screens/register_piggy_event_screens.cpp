#include "events/piggy/screens/register_piggy_event_screens.h"

#include "events/piggy/screens/piggy_bank_button_animation.h"

namespace bw {

void registerPiggyEventScreens(engine::ObjectTemplates& templates) {
    PiggyBankButtonAnimation::registerTemplates(templates);
}

}  // namespace bw
