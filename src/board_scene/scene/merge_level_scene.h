#pragma once

#include <functional>
#include <memory>

#include "board_scene/scene/board_piggy_bank_button.h"
#include "board_scene/scene/board_touch_input.h"
#include "board_scene/scene/button_with_tutorial.h"
#include "board_scene/scene/merge_basic_animation.h"
#include "board_scene/scene/tasks_view.h"
#include "core/callbacks/callback_types.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/tables/merge_level_scene_opener.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/shared/top_panel.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/sound/game_sounds.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class ToastViewer;

// The board scene "MergeLevelScene": plays one board with its view, touch input and buttons, and owns the
// board game runner while it lives.
class MergeLevelScene : public GameScene, public IScenePrizeDestinations, public ITaskPopUpScene {
public:
    static constexpr const char* kSceneName = "MergeLevelScene";
    static constexpr const char* kToastTemplate = "MergeLevelSceneToast";
    static constexpr const char* kOpenSceneTag = "MergeLevelScene::openScene";
    static constexpr const char* kBeforeStartTaskId = "MergeLevelScene.onBeforeStart";
    // The scene's name in the analytics reports.
    static constexpr const char* kAnalyticsSceneName = "Merge Scene";

    using Params = MergeLevelSceneParams;

    // Parts set by the layout.
    engine::Ref<MergeBasicAnimation> mergeAnimation;
    engine::Ref<BoardTouchInput> userInput;
    engine::Ref<ui::Widget> basicAnimationWrap;
    engine::Ref<ui::Panel> uiPanel;
    engine::Ref<GGButton> backToMainSceneButton;
    engine::Ref<ButtonWithTutorial> inventoryButton;
    engine::Ref<ButtonWithTutorial> infoButton;
    // Shown on a board with how-to-play that belongs to an event: the event's how-to-play.
    engine::Ref<GGButton> howToPlayButton;
    engine::Ref<TasksView> tasksView;
    engine::Ref<TopPanel> topPanel;
    // The flights of prizes to the top panel's counters.
    engine::Ref<SceneFlyAnimationViewer> flyAnimation;
    // Hidden until collected piggy-bank crystals arrive; none without the piggy-bank event.
    engine::Ref<BoardPiggyBankButton> piggyBankButton;
    engine::Ref<ui::Sprite> background;
    audio::AudioClipPtr Sound_LevelStart = game_sounds::clip(game_sounds::kLevelStart);
    audio::AudioClipPtr Sound_BackgroundLevel = game_sounds::clip(game_sounds::kBoardMusic);

    // Runs the scene's loading task in the loading scene.
    static void openScene(const Params& args);
    // The shell's opening of the scene; `sceneCallback` gets the scene after its init.
    static ILoadingTaskV2Ptr getLoadingTask(const Params& args, std::function<void(MergeLevelScene&)> sceneCallback);
    // The main board with the main world's tasks; none before the managers exist.
    static std::optional<Params> mainBoardParams();
    // Registers the scene and the board controllers' way of opening it.
    static void registerScene(engine::SceneManager& scenes);
    // Builds the scene's object tree under `root` and answers its scene component.
#if BW_DEV_BUILD
    // Developer tools: a white background behind the board (screenshots), or the scene's own.
    void setWhiteBackground(bool white);
#endif
    static MergeLevelScene& buildLayout(engine::GameObject& root);
    static void registerToastTemplate(engine::ObjectTemplates& templates);
    // The toasts of a scene laid out like this one, rising from below the top panel.
    static ToastViewer& addToastViewer(engine::GameObject& root);

    // The board's first lesson, tried once the scene is fully visible on a board with the main tutorials;
    // true when it started. The tutorials install it at start-up.
    static std::function<bool(MergeGameRunner&)>& firstLesson();
    // Opens the task pop-up over its host with the task pinned; the task screens install it at start-up.
    static std::function<void(ITaskPopUpScene&, std::shared_ptr<const IMapTask>)>& tasksPopUp();
    // The piggy-bank button's maker; the piggy-bank event installs it at start-up.
    static BoardPiggyBankButtonFactory& piggyBankButtonFactory();

    // Keeps the parameters and, while the scene lives, starts the route of each board event whose time is up.
    void init(Params args);
    const Params& params() const {
        return params_;
    }
    MergeGameRunner* gameRunner() const {
        return manager_.get();
    }
    std::int32_t sceneDepth() const {
        return depth_;
    }

    void openMainScene();
    // Only on a board with an inventory.
    void openInventoryPopUp();
    void showInGameRoutes(CallbackVoid callback);
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override {
        return topPanel.get();
    }
    ISceneFlyAnimationViewer* flyAnimationViewer() override {
        return flyAnimation.get();
    }
    // Item prizes land on the board's pending content.
    engine::Transform* prizePlayLevelDestination() override;

    // The board has no task icon; task prizes land on the pending content.
    TaskIcon* taskIconButton() override {
        return nullptr;
    }
    engine::Transform* taskPrizeDestination() override {
        return prizePlayLevelDestination();
    }
    // No board lesson starts behind the open task pop-up.
    void onTaskPopUpOpened() override;
    void onTaskPopUpClosed() override;
    ITaskController* getTasksController() override {
        return params_.taskController.get();
    }
    void openTasksPopUp(std::shared_ptr<const IMapTask> selectedTask) override;

    ILoadingTaskV2Ptr getBeforeStartLoadingTask() override;
    // The panels stack above the scene's depth: items, the UI, the flying items.
    void onSetSceneDepth(std::int32_t depth) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;
    // Builds the runner and binds view and input to it.
    void initTable();

protected:
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    static engine::Routine delayAndContinueInit(engine::Ref<MergeLevelScene> scene);
    void subscribeToEventTimeUp();
    // The first frame of the start: buttons, top panel, the opened scene's report.
    void bindButtons();
    void bindTopPanel();
    void startBoard();
    // Binds the task panel to the scene's task controller and the running board.
    void initTasksView();

    Params params_;
    std::unique_ptr<MergeGameRunner> manager_;
    std::int32_t depth_ = 0;
};

}  // namespace bw
