/*
 * Rebuilds the inherited renderer and UI so that sprites load from the source data folder, then
 * gives the daily bonus, ladder and achievements managers a fresh start. The stored keys are
 * erased after the managers are dropped and before init() runs, so init() does not meet values
 * left by an earlier test. The destructor drops the same managers again.
 */
#include "support/economy/daily_rewards_fixture.h"

#include "core/storage/key_value.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/render/headless_backend.h"
#include "screens/economy/achievements/achievements_manager.h"
#include "screens/economy/register_economy_screens.h"

namespace bw::test {

namespace {

void dropFeatureManagers() {
    DailyBonusManager::relogin();
    MultipleRewardedVideoManager::relogin();
    AchievementsManager::relogin();
}

}  // namespace

DailyRewardsFixture::DailyRewardsFixture() {
    // The screens are drawn with the packaged pictures.
    ui.reset();
    render::RendererOptions options;
    options.spriteRoot = BW_SOURCE_DATA_DIR;
    // UiSystem is built over a reference to its renderer, so ui was emptied before this assignment
    // destroys the old one.
    renderer =
        std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(1080, 1920), std::move(options));
    ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
    dropFeatureManagers();
    registerEconomyScreens(loop.engine.scenes());
    for (const char* key :
         {"dailyBonusOpenTime", "multiple_rewarded.seed", "multiple_rewarded.cycle", "multiple_rewarded.is_intro_shown",
          "multiple_rewarded.last_shown", "achievement.launch.date", "achievement.launch.days",
          "achievement.visitfriends.friends", "achievementPopUpLevel"})
        KeyValue::deleteKey(key);
    // The level is set before init(). The feature switches are on by now too, because members are
    // constructed before this body runs.
    setLevel(12);
    DailyBonusManager::Instance().init();
    BoosterManager::Instance().init();
}

DailyRewardsFixture::~DailyRewardsFixture() {
    dropFeatureManagers();
}

FeatureSwitches DailyRewardsFixture::allOn() {
    FeatureSwitches on;
    on.dailyBonusFeature = true;
    on.decorDailyBonusFeature = true;
    on.multipleRewardedVideoFeature = true;
    on.achievementsFeature = true;
    return on;
}

}  // namespace bw::test
