#pragma once

#include <memory>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The level-up pop-up: the level about to be reached and the current level's rewards. Its button flies the
// rewards out, levels the player up and closes.
class ExperienceUpgradePopUp : public PopUp {
public:
    static constexpr const char* POP_UP_NAME = "ExperienceUpgradePopUp";

    engine::Ref<CandyButton> levelUpButton;
    engine::Ref<ui::Label> levelLabel;
    engine::Ref<SceneFlyAnimationViewer> animationZone;
    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;

    static void createPopUp(GameScene* scene, IScenePrizeDestinations* taskScene,
                            Callback<ExperienceUpgradePopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void onClick();
    bool isAnimationStarted() const { return isAnimationStarted_; }

private:
    void onFlightEnded();

    IScenePrizeDestinations* taskScene_ = nullptr;
    bool isAnimationStarted_ = false;
};

// Opens the level-up pop-up whenever the player may level up and the scene's in-game routes are free, again
// after each close while a level-up is still possible.
struct ExperienceUpgradePopUpRoute {
    // Follows ExperienceManager::isLevelUp within the scene's context; the board and town scenes call it when
    // they launch.
    static void registerOnScene(GameScene& gameScene);
    static void startRoute(GameScene* scene, IScenePrizeDestinations* taskPopUpScene, CallbackVoid callback);
};

}  // namespace bw
