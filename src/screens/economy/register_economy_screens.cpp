/*
 * Gathers the registration of the economy pop-up scenes in one call, so that start-up code needs
 * to know a single function instead of each pop-up. It keeps no state of its own and passes the
 * same scene manager to each registerScene in turn.
 */
#include "screens/economy/register_economy_screens.h"

#include "screens/economy/achievements/screens/achievement_pop_ups.h"
#include "screens/economy/booster_screens/buy_booster_pop_up.h"
#include "screens/economy/currency_views/purchase_pop_up.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_pop_up.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/gifts/chest_coins_pop_up.h"
#include "screens/economy/gifts/modifications_reward_pop_up.h"
#include "screens/economy/gifts/open_gift_pop_up.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/economy/level_screens/experience_pop_up.h"
#include "screens/economy/level_screens/experience_upgrade_pop_up.h"
#include "screens/economy/rewards/rewarded_video_pop_up.h"

namespace bw {

// A new economy pop-up with a registerScene of its own needs a line here as well as its include
// above.
void registerEconomyScreens(engine::SceneManager& scenes) {
    EnergyPopUp::registerScene(scenes);
    OpenGiftPopUp::registerScene(scenes);
    ModificationsRewardPopUp::registerScene(scenes);
    ChestCoinsPopUp::registerScene(scenes);
    RewardedVideoPopUp::registerScene(scenes);
    PurchasePopUp::registerScene(scenes);
    BuyBoosterPopUp::registerScene(scenes);
    // This and the next call register under the POP_UP_NAME that createPopUp later opens, so
    // without them that name would have no builder behind it. They hand over the builder function;
    // the widgets are not built here.
    ExperiencePopUp::registerScene(scenes);
    ExperienceUpgradePopUp::registerScene(scenes);
    DailyBonusPopUp::registerScene(scenes);
    MultipleRewardedVideoPopUp::registerScene(scenes);
    DecorDailyBonusPopUp::registerScene(scenes);
    DecorDailyBonusOfferPopUp::registerScene(scenes);
    DecorDailyBonusInfoPopUp::registerScene(scenes);
    AchievementPopUp::registerScene(scenes);
    WinAchievementPopUp::registerScene(scenes);
}

}  // namespace bw
