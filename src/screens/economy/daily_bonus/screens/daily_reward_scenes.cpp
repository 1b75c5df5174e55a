/*
 * Registers the scenes of seven pop-ups with the one scene manager it is given, by calling each
 * class's own registerScene; a new daily reward pop-up needs its own call here before its scene
 * can be opened by name.
 */
#include "screens/economy/daily_bonus/screens/daily_reward_scenes.h"

#include "screens/economy/achievements/screens/achievement_pop_ups.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_pop_up.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"

namespace bw {

void registerDailyRewardScenes(engine::SceneManager& scenes) {
    DailyBonusPopUp::registerScene(scenes);
    MultipleRewardedVideoPopUp::registerScene(scenes);
    DecorDailyBonusPopUp::registerScene(scenes);
    DecorDailyBonusOfferPopUp::registerScene(scenes);
    DecorDailyBonusInfoPopUp::registerScene(scenes);
    AchievementPopUp::registerScene(scenes);
    WinAchievementPopUp::registerScene(scenes);
}

}  // namespace bw
