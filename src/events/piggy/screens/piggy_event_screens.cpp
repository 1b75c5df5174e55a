#include "events/piggy/screens/piggy_event_screens.h"

#include "board_scene/scene/merge_level_scene.h"
#include "events/piggy/screens/piggy_bank_button_animation.h"

namespace bw::PiggyEventScreens {

void install() {
    MergeLevelScene::piggyBankButtonFactory() = &PiggyBankButtonAnimation::create;
}

}  // namespace bw::PiggyEventScreens
