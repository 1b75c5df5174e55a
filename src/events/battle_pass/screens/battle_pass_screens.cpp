/*
 * Appends the sticker's initInTown to the current town's button functions; a second call would
 * append it again.
 */
#include "events/battle_pass/screens/battle_pass_screens.h"

#include "events/battle_pass/screens/battle_pass_sticker.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw::BattlePassScreens {

void install() {
    TownSceneComponents::current().buttons.emplace_back(&BattlePassSticker::initInTown);
}

}  // namespace bw::BattlePassScreens
