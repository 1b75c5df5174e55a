#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board_scene/scene/board_touch_input.h"
#include "board_scene/scene/merge_basic_animation.h"
#include "board_scene/scene/task_panel_assets.h"
#include "board_scene/scene/tasks_view_widget.h"
#include "core/subjects/subject_context.h"
#include "core/subjects/subject_locker.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "game/content/tasks/i_task_controller.h"
#include "platform/async/task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

class HeroSingleTaskWidget;

// The board scene's task panel: one row per active board task of the scene's task controller, sorted by how
// close each task is to completion once a first finish has run. Renders, reorders and finishes are
// serialised on the panel lock.
class TasksView : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.3f;
    static constexpr float kRowHideDuration = 0.5f;
    static constexpr int kUnblockDelayMs = 200;

    engine::Ref<ui::Table> table;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<UTweenManager> tween;
    engine::Ref<TaskPanelAssets> taskPanelAssets;
    // The fixed widgets placed in the panel's table (the pending-content pocket).
    std::vector<engine::Ref<TasksViewWidget>> defaultWidgets;
    engine::Ref<BoardTouchInput> userInput;
    // Draws the items' pictures.
    engine::Ref<MergeBasicAnimation> boardView;
    // Where credited coins fly; without both the coins are credited without a flight.
    IConsumablePrizeDestination* coinsDestination = nullptr;
    ISceneFlyAnimationViewer* flyViewer = nullptr;

    // Once, by the board scene's delayed start; every subscription goes to `context`.
    void init(ISubjectContext& context, ITaskControllerPtr taskController, MergeGameRunner& runner);

    void planRenderTasks(std::vector<IBoardTaskPtr> tasks);
    void planReorderTasks();
    void renderTasks(const std::vector<IBoardTaskPtr>& tasks);
    void reorderTasks();

    // Board input and reordering off / on (and a reorder).
    void blockTable();
    void unblockTable();
    bool isTableActive() const;
    void setTasksViewScrollEnable(bool enabled);
    bool isScrollEnabled() const;

    // Flies the listed items from their cells to their destinations (world positions) and removes them.
    async::Task<> flyAndRemoveItems(std::vector<FinishAnimationParameters> items);
    // Flies credited coins from `origin` (world position) to the coins destination; done at once without
    // coins or without a destination.
    async::Task<> flyCoins(std::int32_t coins, engine::Vector3 origin);

    // The item's picture name; empty without the board view.
    std::string itemSprite(const MergeItem& item) const;
    HeroSingleTaskWidget* getWidget(const ITask& task) const;
    std::size_t rowCount() const { return visibleItems_.size(); }
    bool allowReorder() const { return allowReorder_; }

    SubjectLocker& panelLocker() { return *panelLocker_; }
    ISubjectContext& context() const { return *context_; }
    ITaskController& taskController() const { return *taskController_; }
    MergeGameRunner& gameRunner() const { return *runner_; }

protected:
    void update() override;

private:
    ISubjectContext* context_ = nullptr;
    std::unique_ptr<SubjectLocker> panelLocker_;
    ITaskControllerPtr taskController_;
    MergeGameRunner* runner_ = nullptr;
    std::map<std::string, engine::Ref<HeroSingleTaskWidget>> visibleItems_;
    bool allowReorder_ = false;
};

}  // namespace bw
