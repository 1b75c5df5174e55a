#pragma once

#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

// The player level pop-up: the level, the progress towards the next one and the current level's rewards.
class ExperiencePopUp : public PopUp {
public:
    static constexpr const char* POP_UP_NAME = "ExperiencePopUp";

    engine::Ref<ui::ProgressBar> experienceProgressBar;
    engine::Ref<ui::Label> progressLabel;
    engine::Ref<ui::Label> levelLabel;
    engine::Ref<ui::Panel> animationZone;
    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;
    engine::Ref<ui::Label> finalLevelText;
    engine::Ref<ui::Label> centerText;

    static void createPopUp(GameScene* scene, Callback<ExperiencePopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();

private:
    void initProgressBar();
    void initRewards();
    void initCenterText();
};

// Opens the player level pop-up; the callback runs once it has closed, or at once when it did not open.
struct ExperiencePopUpRoute {
    static void startRoute(GameScene* scene, CallbackVoid callback);
};

}  // namespace bw
