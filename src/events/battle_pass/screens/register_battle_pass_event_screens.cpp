/*
 * Registers the battle pass windows with the scene manager: the main and reward windows directly,
 * the one-button windows through their shared function.
 */
#include "events/battle_pass/screens/register_battle_pass_event_screens.h"

#include "events/battle_pass/screens/battle_pass_main_pop_up.h"
#include "events/battle_pass/screens/battle_pass_one_button_pop_ups.h"
#include "events/battle_pass/screens/battle_pass_reward_pop_up.h"

namespace bw {

void registerBattlePassEventScreens(engine::SceneManager& scenes) {
    BattlePassMainPopUp::registerScene(scenes);
    BattlePassRewardPopUp::registerScene(scenes);
    registerBattlePassOneButtonPopUps(scenes);
}

}  // namespace bw
