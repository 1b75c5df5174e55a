/*
 * Lists the scene's tasks in a pop-up, reveals new ones one after another and carries a finished
 * task through to its close. createPopUp() runs init(), which stores the scene, the controller and
 * the parameters that start() and showTasks() then read. showTasks() sorts the tasks, picks a
 * layout state and lets showRows() build the rows at once or after a delay. A Do click passes
 * through TaskManager::doTask() to finishTask(), after which a routine flies coins and prizes,
 * removes the row, completes the task and hides the pop-up. Positions come from relayout(), which
 * is run again whenever rows are added.
 */
#include "town/task_popup/task_pop_up.h"

#include <algorithm>
#include <exception>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/time/server_time_check.h"
#include "core/translation/translation.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "platform/async/completion_source.h"
#include "platform/async/when_all.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/fly/flight_freeze.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/task_icon.h"
#include "town/task_popup/task_one_row.h"
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

// There is no default case, so a compiler can warn when a new enumerator lacks a name; the empty
// result is left for values outside the enum.
std::string_view stateName(TaskPopUpState state) {
    switch (state) {
        case TaskPopUpState::NoTasks:
            return "NoTasks";
        case TaskPopUpState::HasTasks:
            return "HasTasks";
        case TaskPopUpState::HasDailyTasks:
            return "HasDailyTasks";
        case TaskPopUpState::BlockedByXP:
            return "BlockedByXP";
    }
    return "";
}

// The scene is told of the opening before the pop-up is created, and of the closing through the
// pop-up's own close signal.
void TaskPopUp::showTasksPopUp(Params params, ITaskPopUpScene& scene) {
    scene.onTaskPopUpOpened();
    ITaskPopUpScene* host = &scene;
    createPopUp(std::move(params), scene, [host](TaskPopUp* popUp) {
        if (!popUp) return;
        popUp->signalOnClose().addListener([host, self = engine::Ref<TaskPopUp>(popUp)] {
            if (self) host->onTaskPopUpClosed();
        });
    });
}

// The callback gets the pop-up after init() has run, or null when none was opened.
void TaskPopUp::createPopUp(Params params, ITaskPopUpScene& scene, Callback<TaskPopUp> callback) {
    ITaskPopUpScene* host = &scene;
    openPopUp<TaskPopUp>(GameScene::activeScene(), kScene,
                         [params = std::move(params), host, callback = std::move(callback)](TaskPopUp* popUp) {
                             if (popUp) popUp->init(params, *host);
                             if (callback) callback(popUp);
                         });
}

// Needs both an icon and a controller in the scene. Each click opens the pop-up with default
// parameters, so no pin is preselected.
void TaskPopUp::showTaskIcon(ITaskPopUpScene& scene) {
    TaskIcon* icon = scene.taskIconButton();
    ITaskController* controller = scene.getTasksController();
    if (!icon || !controller) return;
    icon->createTaskIcon(*controller);
    ITaskPopUpScene* host = &scene;
    icon->signalTaskIconClick().addListener([host] { showTasksPopUp(Params{}, *host); });
}

void TaskPopUp::init(Params params, ITaskPopUpScene& scene) {
    params_ = std::move(params);
    scene_ = &scene;
    controller_ = scene.getTasksController();
    // The tutorial arrow is considered only for the main task list, not for another controller a
    // scene may supply.
    if (controller_ && TaskManager::hasInstance() && TaskManager::Instance().mainTasks() == controller_) {
        WorldTaskController& main = *TaskManager::Instance().mainTasks();
        // True early in the game: with 1 task done and 2 ready to finish it holds, with 2 tasks
        // done it does not.
        const bool isTimeForTutorial = main.getDoneTasks() <= 1 && main.readyToFinishMapTasks().value() > 0;
        IMergeTableController* board = controller_->tableController();
        // The value is combined with or, so an arrow the caller asked for stays on even when the
        // tutorial condition is false.
        if (board && board->features().mainTutorials) params_.showTutorialArrow |= isTimeForTutorial;
    }
    if (TutorialArrowWidget* arrow = tutorialArrow.get()) arrow->setVisible(params_.showTutorialArrow);
}

void TaskPopUp::start() {
    PopUp::start();
    // Without a valid server time the pop-up closes before any row is built or the opening is
    // logged.
    if (!isServerTimeValid()) {
        hideInitiated();
        return;
    }
    showTasks();
}

// Rebuilds the whole list from the controller. Old rows and extra rows are destroyed and the four
// containers emptied first, so that a repeated call does not mix old entries with new ones.
void TaskPopUp::showTasks() {
    for (auto& entry : taskRows_) {
        // The Ref may already be empty, since a removed row destroys its own object.
        if (entry.second) engine::destroy(&entry.second->gameObject());
    }
    for (const engine::Ref<engine::GameObject>& row : extraRows_) {
        if (row) engine::destroy(row.get());
    }
    extraRows_.clear();
    taskRows_.clear();
    rowOrder_.clear();
    tasks_.clear();
    if (!controller_) {
        engine::Log::error("[TaskPopUp] The scene has no task controller");
        return;
    }
    const std::vector<ITaskPtr> listed = controller_->getTasksForTaskPopUp();
    // With no current pin the sort receives an empty optional and the title falls back to the
    // general one.
    std::optional<std::string> pinId;
    if (params_.currentPin) pinId = params_.currentPin->taskId();
    const ITaskController& controller = *controller_;
    tasks_ = sortTasksForPopUp(
        listed,
        [&controller](const ITask& task) { return TaskControllerExtensions::getTaskPopUpPriority(controller, task); },
        pinId);
    TaskPopUpAnalytics::current().logOpen(tasks_.size(), canDoTasks());
    setTitle(params_.currentPin ? Translation::_(params_.currentPin->title()) : Translation::_("Tasks"));

    state_ = chooseTaskPopUpState(tasks_, controller_->isAllTasksDone());
    if (StateLayout* layout = hasTasksLayout.get()) layout->setState(*state_);
    // Reset here because showRows() sets it only for the two states that have rows; in the others
    // the all-visible signal must not wait.
    totalDelay_ = 0.0f;
    if (*state_ == TaskPopUpState::HasTasks || *state_ == TaskPopUpState::HasDailyTasks) showRows();
    // Called once the immediate rows exist, so the controller can find them with rowFor() or
    // append its own with addExtraRow(). Rows still waiting for their delay are not there yet.
    controller_->onPopUpOpened(*this);
    startRoutine(raiseAllVisible(engine::Ref<TaskPopUp>(this), totalDelay_));

    signalOnClose().addListener([self = engine::Ref<TaskPopUp>(this)] {
        TaskPopUp* popUp = self.get();
        if (!popUp) return;
        if (popUp->params_.onUserInitiatedClose) popUp->startRoutine(nextFrame(popUp->params_.onUserInitiatedClose));
        TaskPopUpAnalytics::current().logClose(popUp->tasks_.size(), popUp->canDoTasks());
    });
    relayout();
}

// Splits the tasks into those the player has seen, built at once, and new ones, each built by its
// own delayed routine. The list of visible ids is rebuilt from scratch, so ids of tasks no longer
// listed drop out when it is saved.
void TaskPopUp::showRows() {
    ShownTasksState shown = readShownState();
    const RowRevealPlan plan = planRowReveal(tasks_, shown);
    shown.visibleTasks.clear();
    rowOrder_.clear();
    for (const RowReveal& reveal : plan.rows) {
        // The order includes delayed rows from the start, so a late row lands in its sorted place
        // and not at the end.
        rowOrder_.push_back(reveal.task->taskId());
        if (!reveal.isNew) {
            // A known task is recorded only if its row could be built.
            if (showOneTask(reveal.task)) shown.visibleTasks.push_back(reveal.task->taskId());
            continue;
        }
        // A new task is recorded before its delay ends, so it counts as shown even if the pop-up
        // closes first.
        shown.visibleTasks.push_back(reveal.task->taskId());
        TaskPopUpAnalytics::current().logTaskUnlock(*reveal.task, controller_->analyticsEventInfo());
        // All these routines start in the same pass, so each delay counts from now and not from
        // the row before.
        startRoutine(showDelayedRow(engine::Ref<TaskPopUp>(this), reveal.task, reveal.delay));
    }
    totalDelay_ = plan.totalDelay;
    saveShownState(shown);
    relayout();
}

// The pop-up may close or vanish during the wait, so both are checked before a row is built. The
// final relayout() pushes the rows below it down.
engine::Routine TaskPopUp::showDelayedRow(engine::Ref<TaskPopUp> popUp, ITaskPtr task, float delay) {
    co_await engine::WaitSeconds{delay};
    if (!popUp || popUp->hideStarted()) co_return;
    if (TaskOneRow* row = popUp->showOneTask(task)) row->arriveAnimation();
    popUp->relayout();
}

engine::Routine TaskPopUp::raiseAllVisible(engine::Ref<TaskPopUp> popUp, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    if (popUp) popUp->signalOnAllTasksVisible_.invoke();
}

// The callback is taken by value, so the routine keeps its own copy across the frame and does not
// depend on params_.
engine::Routine TaskPopUp::nextFrame(CallbackVoid callback) {
    co_await engine::WaitFrame{};
    callback();
}

// Builds and registers the row for one task, or returns null when something is missing. A standard
// exception is logged and swallowed, so one bad row does not stop the others from being shown.
TaskOneRow* TaskPopUp::showOneTask(const ITaskPtr& task) {
    if (!task || !controller_ || !listTable) return nullptr;
    const std::string& name = task->getTaskTemplate(templates);
    try {
        auto instance = engine::Engine::current().templates().instantiate(name, listTable.get());
        if (!instance) {
            engine::Log::error("[TaskPopUp] No row template " + name);
            return nullptr;
        }
        auto* row = instance->root->getComponent<TaskOneRow>();
        if (!row) {
            engine::Log::error("TaskPopUpOneRow is missing");
            engine::destroy(instance->root);
            return nullptr;
        }
        // The row may outlast the pop-up for a moment, so its click handler checks a Ref first.
        row->onDoClick = [self = engine::Ref<TaskPopUp>(this)](const ITaskPtr& clicked) {
            if (TaskPopUp* popUp = self.get()) popUp->onTaskDoClick(clicked);
        };
        row->createRow(controller_->tableController(), *controller_, task);
        row->setIsActiveTask(params_.currentPin && params_.currentPin->taskId() == task->taskId());
        // Rows draw above the pop-up's frame.
        if (auto* panel = row->gameObject().getComponent<ui::Panel>()) panel->setDepth(myDepth() + 1);
        // Registered only after createRow() and setIsActiveTask() have returned, so a row that
        // threw there is not found by rowFor() or placed by relayout().
        taskRows_[task->taskId()] = row;
        // The parent is set before onInit(), so a row can use it there.
        row->parent = this;
        row->onInit();
        return row;
    } catch (const std::exception& error) {
        engine::Log::exception(std::string("[TaskPopUp] A row could not be built: ") + error.what());
    }
    return nullptr;
}

// Stacks the task rows downwards from zero, then the extra rows below them. Rows not built yet
// take no space: with A, B and C in order and B missing, A is at 0 and C at minus one spacing;
// once B arrives it takes that place and C moves to minus two.
void TaskPopUp::relayout() {
    float y = 0.0f;
    for (const std::string& id : rowOrder_) {
        const auto found = taskRows_.find(id);
        if (found == taskRows_.end() || !found->second) continue;
        found->second->transform().setLocalPosition({0.0f, y, 0.0f});
        y -= kRowSpacing;
    }
    for (const engine::Ref<engine::GameObject>& row : extraRows_) {
        if (!row) continue;
        row->transform().setLocalPosition({0.0f, y, 0.0f});
        y -= kRowSpacing;
    }
}

engine::GameObject* TaskPopUp::addExtraRow(const std::string& templateName) {
    if (!listTable) return nullptr;
    auto instance = engine::Engine::current().templates().instantiate(templateName, listTable.get());
    if (!instance) {
        engine::Log::error("[TaskPopUp] No row template " + templateName);
        return nullptr;
    }
    if (auto* panel = instance->root->getComponent<ui::Panel>()) panel->setDepth(myDepth() + 1);
    extraRows_.emplace_back(instance->root);
    relayout();
    return instance->root;
}

TaskOneRow* TaskPopUp::rowFor(const std::string& taskId) const {
    const auto found = taskRows_.find(taskId);
    return found == taskRows_.end() ? nullptr : found->second.get();
}

bool TaskPopUp::canDoTasks() const {
    if (!controller_) return false;
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [this](const ITaskPtr& task) { return task && controller_->canFinishTask(*task); });
}

// For the main tasks the state comes from TaskManager, otherwise from the controller.
// saveShownState() writes to the controller in both cases and to TaskManager as well for the main
// tasks, so the next read finds the new state.
ShownTasksState TaskPopUp::readShownState() const {
    if (TaskManager::hasInstance() && TaskManager::Instance().mainTasks() == controller_) {
        return TaskManager::Instance().getShownTasksState();
    }
    return controller_->getShownTasksState();
}

void TaskPopUp::saveShownState(const ShownTasksState& state) {
    controller_->saveShownTasksState(state);
    if (TaskManager::hasInstance() && TaskManager::Instance().mainTasks() == controller_) {
        TaskManager::Instance().saveShownTasksState(state);
    }
}

bool TaskPopUp::canAcceptClicks() const {
    return !isOutAnimationActive_;
}

// Scene and parameters are copied to locals before hide(), so reopening does not depend on members
// of a pop-up that is closing.
void TaskPopUp::restart() {
    if (!scene_) return;
    ITaskPopUpScene& scene = *scene_;
    Params params = params_;
    hide();
    showTasksPopUp(std::move(params), scene);
}

void TaskPopUp::onTaskDoClick(const ITaskPtr& task) {
    if (!controller_ || !TaskManager::hasInstance()) return;
    TaskManager::Instance().doTask(
        *controller_, task,
        [self = engine::Ref<TaskPopUp>(this), task] {
            if (TaskPopUp* popUp = self.get()) popUp->finishTask(task);
        },
        soundStartTask);
}

void TaskPopUp::finishTask(const ITaskPtr& task) {
    if (isOutAnimationActive_ || !task) return;
    // From here canAcceptClicks() answers false and a second finishTask() returns early, so one
    // task at a time is animated. On the path with a row the flag stays set, as the pop-up hides
    // at the end.
    isOutAnimationActive_ = true;
    TaskOneRow* row = rowFor(task->taskId());
    // Without a row there is nothing to animate, so the task is completed directly.
    if (!row) {
        isOutAnimationActive_ = false;
        completeTask(task);
        return;
    }
    removeTaskInteractive(*row, task);
}

void TaskPopUp::removeTaskInteractive(TaskOneRow& row, const ITaskPtr& task) {
    row.prepareToRemove(task);
    startRoutine(removeRoutine(engine::Ref<TaskPopUp>(this), engine::Ref<TaskOneRow>(&row), task));
}

// The prizes fly first, because their start positions come from the row's viewers, and
// removeTask() then fades that row away. If closing has already begun, the flight is skipped but
// the task is still completed.
engine::Routine TaskPopUp::removeRoutine(engine::Ref<TaskPopUp> self, engine::Ref<TaskOneRow> row, ITaskPtr task) {
    if (!self->hideStarted()) co_await self->flyPrizes(row, task);
    TaskPopUp* popUp = self.get();
    if (!popUp) co_return;
    if (TaskOneRow* removed = row.get()) removed->removeTask();
    popUp->completeTask(task);
}

engine::Routine TaskPopUp::flyPrizes(engine::Ref<TaskOneRow> row, ITaskPtr task) {
    // A scene without these destinations gives null, and the pointers derived from it become null
    // too, so the matching flights are skipped.
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(scene_);
    ITopPanelPrizeDestinations* panel = destinations ? destinations->topPanelPrizeDestinations() : nullptr;
    ISceneFlyAnimationViewer* consumables = destinations ? destinations->flyAnimationViewer() : nullptr;
    IConsumablePrizeDestination* coins = panel ? panel->coins() : nullptr;
    // The coins counter shows the balance before the spend until every flight has landed.
    FlightFreeze coinsCounter(coins ? coins->autoUpdate() : nullptr);

    // Coins are taken later, when the task's script stores its result: the counters move by the flights alone.
    SceneAnimationViewerParams notTakenYet;
    notTakenYet.doNotSubtract = true;
    if (const engine::GameObject* spentTo = row ? row->coinsDestination.get() : nullptr;
        consumables && coins && spentTo && task->requiresCoins() > 0) {
        SceneAnimationViewerParams spent = notTakenYet;
        spent.originPosition = spentTo->transform().position();
        // The coin flight is awaited alone, so the prizes set off only after the spent coins have
        // landed.
        co_await consumables->startReverseAnimation(task->requiresCoins(), *coins, std::move(spent));
    }
    // The row can be destroyed during that wait, and the code below reads its viewers.
    if (!row) co_return;

    std::vector<async::Task<>> flights;
    std::vector<engine::Ref<MergeItemPrizeViewer>> itemViewers;
    std::vector<MergeItemQuantity> items;
    const std::vector<ExtendedMergeItemPrize> prizes = task->getPrizes();
    IConsumablePrizeDestination* experience = panel ? panel->experience() : nullptr;
    // Prize i flies from viewer i, and prizes beyond the last viewer do not fly. With an item and
    // 50 experience on two viewers, the item joins the lists with quantity 1 and the 50 starts its
    // own flight.
    for (std::size_t i = 0; i < prizes.size() && i < row->prizeViewers.size(); ++i) {
        const MergeItemPrizeViewer* viewer = row->prizeViewers[i].get();
        if (!viewer) continue;
        if (prizes[i].mergeItem) {
            // Both lists grow together, so entry n of one always belongs to entry n of the other.
            itemViewers.push_back(row->prizeViewers[i]);
            items.emplace_back(prizes[i].mergeItem->serializeId(), 1);
        } else if (prizes[i].experience > 0 && consumables && experience) {
            SceneAnimationViewerParams earned = notTakenYet;
            earned.originPosition = viewer->transform().position();
            flights.push_back(consumables->startAnimation(prizes[i].experience, *experience, std::move(earned)));
        }
    }
    if (SceneFlyAnimationViewer* zone = animationPanel.get(); zone && !items.empty()) {
        // Above the rows.
        zone->setParentDepth(myDepth());
        // Turns the callback of the item flight into a task, so it can be awaited together with
        // the experience flights.
        async::CompletionSource<> landed;
        MergeItemPrizeViewer::showItemsFlyAnimation(
            *zone, itemViewers, items, [landed]() mutable { landed.trySetResult(); },
            scene_ ? scene_->taskPrizeDestination() : nullptr);
        flights.push_back(landed.task());
    }
    co_await async::whenAll(std::move(flights));
}

// Finishing comes before hiding, and the pop-up hides even when there is no controller or manager
// to finish the task with.
void TaskPopUp::completeTask(const ITaskPtr& task) {
    if (controller_ && TaskManager::hasInstance()) TaskManager::Instance().finishTask(*controller_, task);
    hide();
}

}  // namespace bw
