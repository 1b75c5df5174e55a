#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/economy/sales/i_sale_scene.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/routes/route.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/sound/game_sounds.h"
#include "town/map/town_scene/sale_icon_places.h"
#include "town/map/world_state_info.h"

namespace bw {

class GGButton;
class ITownDialogViewer;
class ITownTaskScriptPlayer;
class PanelFade;
class PlayButton;
class Sale;
class SceneFlyAnimationViewer;
class TaskIcon;
class TopPanel;
class WorldRenderer;

namespace ui {
class Panel;
}

// The town scene "ChooseLevelScene", the home of the game: the town map with its buttons. It draws the town
// before it shows, then runs its launch steps one after another; it hosts the task pop-up and its button and
// fades its panels while a task script or a dialogue runs.
class ChooseLevelScene : public GameScene, public IScenePrizeDestinations, public ITaskPopUpScene, public ISaleScene {
public:
    static constexpr const char* kSceneName = "ChooseLevelScene";
    static constexpr const char* kOpenSceneTag = "ChooseLevelScene::openScene";
    static constexpr float kFadeSeconds = 0.2f;

    // The parameters of the town scene's opening; the default runs the launch steps.
    struct Params {
        bool openFriendsPopUp = false;
        WorldRenderingParams worldRenderingParams;
        // Runs instead of the launch steps when set.
        std::function<void(ChooseLevelScene& scene)> customRoute;
        bool startWithHiddenUI = false;
    };

    // "ChooseLevelScene.Loading": the scene's opening task, then the first-loading-finished steps.
    static ILoadingTaskV2Ptr getLoadingTask(Params args);
    static ILoadingTaskV2Ptr getLoadingTask();
    // "ChooseLevelScene.Open" on the loading screen: the extra task (when given), then the opening.
    static void openScene(Params args, ILoadingTaskV2Ptr extraTask = nullptr);
    static void registerScene(engine::SceneManager& scenes);
    // Builds the scene's object tree under `root` and answers its scene component.
    static ChooseLevelScene& buildLayout(engine::GameObject& root);

    // The 16 launch steps in their fixed order; a step no subsystem filled passes on at once.
    static std::vector<MiniRoute> Launch_Routes_Order();
    // The routes that run after the launch steps and before the task pop-up; none in this build.
    static std::vector<Route> InGameRoutes();
    // A launch sequence of this run of the engine has come to its end.
    static bool routeDone();

    void init(Params params);
    const Params& params() const { return params_; }

    // The launch: the custom route when set, else the launch steps, then the friends pop-up when asked for.
    void showOnLaunch();
    void showStartRoutes(CallbackVoid continuation);

    // Task pop-up.
    void openTasksPopUp(std::shared_ptr<const IMapTask> selectedTask) override;
    void showReadyToFinishTasks();
    void onTaskPopUpOpened() override;
    void onTaskPopUpClosed() override;
    TaskIcon* taskIconButton() override { return taskIcon.get(); }
    engine::Transform* taskPrizeDestination() override;
    ITaskController* getTasksController() override;
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override;
    ISceneFlyAnimationViewer* flyAnimationViewer() override;
    void hideTutorialArrows();
    void showPlayArrow();

    // UI fading.
    void onDialogStarted();
    void onDialogFinished();
    void onTaskStarted();
    void onTaskFinished();
    void hideSceneLowerUI(bool hidden);
    void hideAllUI(bool showUI);
    bool isTaskActive() const { return isTaskActive_; }

    // Buttons.
    void initButtons();
    void openActiveLevel();
    // One icon per active offer in the next free place; a finished offer's icon goes and frees its place.
    void initSaleButton() override;
    void instantiateSaleIcon(const std::shared_ptr<Sale>& sale, std::size_t place);
    std::optional<std::string> getSaleButtonTemplate(const Sale& sale) const;
    const SaleIconPlaces& saleIconPlaces() const { return saleIconPlaces_; }

    ILoadingTaskV2Ptr getBeforeStartLoadingTask() override;
    void onSetSceneDepth(std::int32_t depth) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;
    void onBeforeDestroy() override;
    bool canBakeAllPopUps() const override { return true; }
    // The back key sends the game to the background.
    void update() override;

    // Parts set by the layout; each may be missing.
    bool lowerUIPanelAlwaysHidden = false;
    bool noNextTaskPopUp = false;
    engine::Ref<GGButton> promoButton;
    engine::Ref<GGButton> settingsButton;
    engine::Ref<GGButton> farmFriendsButton;
    engine::Ref<TopPanel> topPanel;
    engine::Ref<SceneFlyAnimationViewer> _flyAnimationViewer;
    audio::AudioClipPtr Sound_Background = game_sounds::clip(game_sounds::kTownMusic);
    std::vector<engine::Ref<engine::GameObject>> salesIconPlaces;
    std::vector<engine::Ref<engine::GameObject>> salesIcons;
    engine::Ref<TaskIcon> taskIcon;
    engine::Ref<ui::Panel> UIZone;
    engine::Ref<ui::Panel> UIZoneBottom;
    engine::Ref<ui::Panel> RightPanelZone;
    engine::Ref<engine::GameObject> eventButtonPlace;
    engine::Ref<PlayButton> playButton;
    engine::Ref<GGButton> wheelButton;
    engine::Ref<engine::GameObject> piggyEventButtonPlace;
    engine::Ref<engine::GameObject> weekendTournamentPlace;
    engine::Ref<engine::GameObject> battlePassStickerPlace;
    engine::Ref<engine::GameObject> treasureChestIconPlace;
    engine::Ref<engine::GameObject> magicBallsIconPlace;
    // The magic-balls icon, once placed.
    engine::Ref<engine::Component> magicBallsIcon;
    engine::Ref<engine::GameObject> holidayContainerPlace;
    engine::Ref<WorldRenderer> worldRenderer;
    engine::Ref<PanelFade> uiPanel1;
    engine::Ref<PanelFade> uiPanel2;
    engine::Ref<PanelFade> uiPanelBottom;
    ITownTaskScriptPlayer* actionViewer = nullptr;
    ITownDialogViewer* dialogViewer = nullptr;

private:
    void connectSignals();
    void fadeUI(bool visible);
    static void fade(PanelFade* group, bool visible);

    Params params_;
    bool isTaskActive_ = false;
    bool signalsConnected_ = false;
    bool buttonsWired_ = false;
    SaleIconPlaces saleIconPlaces_{0};
};

}  // namespace bw
