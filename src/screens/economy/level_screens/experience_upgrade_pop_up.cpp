/*
 * Shows the level-up pop-up when ExperienceManager reports that a level-up is due, and raises the
 * level once the rewards have flown out. A change of isLevelUp leads to showRoute, which plans a
 * step on the scene; runPlannedStep then opens the pop-up, and its closing leads back to
 * showRoute. A shared RouteState carries the busy flag through this loop, so a signal that arrives
 * in the middle of it does not plan a second pop-up. Within the pop-up, the order is click,
 * flight, upgrade, hide.
 */
#include "screens/economy/level_screens/experience_upgrade_pop_up.h"

#include "core/translation/translation.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "screens/economy/level_screens/level_reward_viewers.h"
#include "screens/economy/level_screens/level_screen_widgets.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/scenes/game_scene.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kLevelY = 220.0f;
constexpr float kViewersY = -60.0f;
constexpr float kButtonY = -340.0f;
constexpr std::size_t kViewers = 4;

void buildExperienceUpgradePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<ExperienceUpgradePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    // Together with hideOnBlackOverlayClick = false in init, this steers the player to the Claim
    // button, whose handler raises the level.
    if (frame.background != nullptr) frame.background->hideCloseButton();
    engine::GameObject& content = *frame.content;
    popUp->levelLabel = &addLevelBadge(content, 0.0f, kLevelY);
    popUp->prizeViewers = LevelRewardViewers::buildRow(content, kViewersY, kViewers);
    popUp->levelUpButton = &addPopUpButton(content, "LevelUp", 0.0f, kButtonY, "Claim");
    // The fly viewer takes references to a tween manager, added here, and to the root's panel. The
    // panel pointer is dereferenced, so the panel must be on the root by this point.
    popUp->animationZone = root.addComponent<SceneFlyAnimationViewer>(*root.addComponent<UTweenManager>(),
                                                                      *root.getComponent<ui::Panel>());
}

// The route of one scene: whether a step is planned or a pop-up open, so that one level-up shows at a time.
struct RouteState {
    engine::Ref<GameScene> scene;
    // Set when showRoute plans a step; cleared when that step cannot open a pop-up or when the
    // route's callback runs.
    bool busy = false;
};

void showRoute(const std::shared_ptr<RouteState>& state);

// Runs when the scene gets to the planned step, which may be later than the planning, so the
// conditions are tested afresh.
void runPlannedStep(const std::shared_ptr<RouteState>& state) {
    GameScene* scene = state->scene.get();
    // A cross-cast: it gives null when the scene does not implement IScenePrizeDestinations, and
    // also when the scene itself is null.
    auto* taskScene = dynamic_cast<IScenePrizeDestinations*>(scene);
    if (scene == nullptr || scene != GameScene::activeScene() || taskScene == nullptr) {
        // Clearing the flag lets a later level-up signal plan a new step; if it stayed set,
        // showRoute would return at once from then on.
        state->busy = false;
        return;
    }
    ExperienceUpgradePopUpRoute::startRoute(scene, taskScene, [state] {
        // The flag must be cleared before showRoute, which tests it first. If isLevelUp is still
        // true after the first upgrade, for example when two levels are due, this call plans the
        // next pop-up.
        state->busy = false;
        showRoute(state);
    });
}

void showRoute(const std::shared_ptr<RouteState>& state) {
    // Reads the current value of isLevelUp, because the call after a close comes without a new
    // signal.
    if (state->busy || !ExperienceManager::hasInstance() || !ExperienceManager::Instance().isLevelUp().value()) return;
    GameScene* scene = state->scene.get();
    if (scene == nullptr) return;
    // Set before planning, so that a step which runs at once and clears the flag is not
    // overwritten afterwards.
    state->busy = true;
    scene->planInGameRoute([state] { runPlannedStep(state); });
}

}  // namespace

void ExperienceUpgradePopUp::createPopUp(GameScene* scene, IScenePrizeDestinations* taskScene,
                                         Callback<ExperienceUpgradePopUp> callback) {
    openPopUp<ExperienceUpgradePopUp>(scene, POP_UP_NAME,
                                      [taskScene, callback = std::move(callback)](ExperienceUpgradePopUp* popUp) {
                                          if (popUp) {
                                              // taskScene_ is a plain pointer that the pop-up does
                                              // not own. It is stored before the callback runs and
                                              // is used on the click as the source of the flight's
                                              // destination.
                                              popUp->taskScene_ = taskScene;
                                              popUp->init();
                                          }
                                          if (callback) callback(popUp);
                                      });
}

void ExperienceUpgradePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(POP_UP_NAME, buildExperienceUpgradePopUp);
}

void ExperienceUpgradePopUp::init() {
    hideOnBlackOverlayClick = false;
    setTitle(Translation::_("Level up!"));
    if (!ExperienceManager::hasInstance()) return;
    const ExperienceManager& manager = ExperienceManager::Instance();
    const ExperienceLevelInfo info = manager.getLevelInfo();
    // The level has not been raised yet, so the number shown is one ahead: at level 4 the badge
    // reads 5. The rewards below are still those of level 4.
    if (ui::Label* label = levelLabel.get()) label->setText(std::to_string(info.currentLevel + 1));
    if (CandyButton* button = levelUpButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<ExperienceUpgradePopUp>(this)] {
            if (ExperienceUpgradePopUp* popUp = self.get()) popUp->onClick();
        });
    }
    LevelRewardViewers::initMergeItemViewer(prizeViewers, manager.getRewardForCurrentLevel(), info.hasNextLevel);
}

void ExperienceUpgradePopUp::onClick() {
    // Ignores further clicks during the flight or the hiding. isAnimationStarted_ stays true once
    // set, so one pop-up starts at most one flight and one upgrade.
    if (isAnimationStarted_ || hideStarted()) return;
    // The state may have changed since the pop-up opened; if the level can no longer be raised,
    // the pop-up closes without flight or upgrade.
    if (!ExperienceManager::hasInstance() || !ExperienceManager::Instance().isCanUpgradeLevel()) {
        hideInitiated();
        return;
    }
    isAnimationStarted_ = true;
    auto ended = [self = engine::Ref<ExperienceUpgradePopUp>(this)] {
        if (ExperienceUpgradePopUp* popUp = self.get()) popUp->onFlightEnded();
    };
    SceneFlyAnimationViewer* zone = animationZone.get();
    // Without a zone or a destination only the animation is left out: the level is still raised
    // and the pop-up still closes.
    if (zone == nullptr || taskScene_ == nullptr) {
        ended();
        return;
    }
    // The rewards are read before upgradePlayerLevel runs, so the flight gets the rewards of the
    // level being completed, as init showed them.
    MergeItemPrizeViewer::showItemsFlyAnimation(*zone, prizeViewers,
                                                ExperienceManager::Instance().getRewardForCurrentLevel(), ended,
                                                taskScene_->prizePlayLevelDestination());
}

void ExperienceUpgradePopUp::onFlightEnded() {
    // The upgrade comes before the hide, so the check of isLevelUp after the close sees the state
    // that follows the upgrade.
    if (ExperienceManager::hasInstance()) ExperienceManager::Instance().upgradePlayerLevel();
    hideInitiated();
}

void ExperienceUpgradePopUpRoute::registerOnScene(GameScene& gameScene) {
    if (!ExperienceManager::hasInstance() || gameScene.context() == nullptr) return;
    auto state = std::make_shared<RouteState>();
    state->scene = engine::Ref<GameScene>(&gameScene);
    // The subscription is bound to the scene's context. A change to false needs no action, as
    // showRoute reads the value itself.
    ExperienceManager::Instance().isLevelUp().subscribe(gameScene.context(),
                                                        SubjectHandler<bool>([state](bool isTimeToLevelUp) {
                                                            if (isTimeToLevelUp) showRoute(state);
                                                        }),
                                                        false);
}

void ExperienceUpgradePopUpRoute::startRoute(GameScene* scene, IScenePrizeDestinations* taskPopUpScene,
                                             CallbackVoid callback) {
    ExperienceUpgradePopUp::createPopUp(scene, taskPopUpScene,
                                        [callback = std::move(callback)](ExperienceUpgradePopUp* popUp) {
                                            if (popUp == nullptr) {
                                                // The open was dropped: the route plans itself again.
                                                if (callback) callback();
                                                return;
                                            }
                                            // The callback waits for the close; in the planned
                                            // route it is what clears the busy flag and looks for
                                            // another level-up.
                                            popUp->signalOnClose().addListener([callback] {
                                                if (callback) callback();
                                            });
                                        });
}

}  // namespace bw
