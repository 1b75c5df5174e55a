/*
 * Shows the player an item that a ready task needs, then the button that completes the task. Each
 * step either puts up an overlay and waits for a press, or moves on at once when its target is
 * missing, so the board is not held for nothing. The move methods set the step and nextStep() runs
 * the matching method. The ready task is looked up anew in each step, and actionsOnEnd() frees the
 * board and the button's listener.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_first_board_task.h"

#include "board_scene/scene/hero_single_task_widget.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "platform/engine/game_object.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {

MergeTutorial_FirstBoardTask::MergeTutorial_FirstBoardTask(MergeGameRunner& scene, TutorialProgress& progress,
                                                           bool isFirstTask)
    : MergeLevelTutorial(scene, progress), isFirstTask_(isFirstTask) {}

IBoardTaskPtr MergeTutorial_FirstBoardTask::getBoardTask() {
    // Without a task manager or a main world the answer is the same null as for no ready task, so
    // the steps handle one case.
    if (!TaskManager::hasInstance() || !TaskManager::Instance().mainTasks()) return nullptr;
    const std::vector<IBoardTaskPtr> ready =
        TaskControllerExtensions::gerReadyToFinishBoardTasks(*TaskManager::Instance().mainTasks());
    return ready.empty() ? nullptr : ready.front();
}

void MergeTutorial_FirstBoardTask::start() {
    startHoldingBoard(BoardHold::Nothing);
    // Without a board scene the view stays empty; step2() then finds no button and moves on to
    // step 3.
    if (MergeLevelScene* scene = boardScene()) tasksView_ = scene->tasksView;
    TutorialAnalytics::current().reportFirstSessionStep(isFirstTask_ ? FirstSessionStep::FirstTask_TutorialStarted
                                                                     : FirstSessionStep::SecondTask_TutorialStarted);
    nextStep();
}

void MergeTutorial_FirstBoardTask::nextStep() {
    // The list holds steps 1 and 2. Step 3 has no method, and moving to it is how the lesson runs
    // out of steps and ends.
    runStep<MergeTutorial_FirstBoardTask>({&MergeTutorial_FirstBoardTask::step1, &MergeTutorial_FirstBoardTask::step2});
}

void MergeTutorial_FirstBoardTask::step1() {
    const IBoardTaskPtr task = getBoardTask();
    std::vector<MergeItemLocation> found;
    // Only the task's first item is searched for, and its first location is the one circled. The
    // emptiness check must come before front(), which is undefined on an empty list.
    if (task && !task->mergeItems().empty() && sessionRunning())
        found = gameRunner_.mergeTableController().findItems({task->mergeItems().front()});
    if (found.empty()) {
        moveToStep2();
        return;
    }
    allowNoCells();
    const Point point = found.front().coordinates;
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Top;
    config.textBlockDesign = TutorialTextBlockDesign::WithContinueButtonRight;
    config.animateContinueButton = true;
    config.showSkip = false;
    config.customGirlY = girlYBelow(point, kGirlRows);
    // The radius follows the board's scale: at a cell size of 80 the circle's radius is 1.5 * 80 =
    // 120.
    Tutorial* overlay = circleOverlay("Nice job! You have created an item we need!", calculateArrowPosition(point),
                                      kItemRadiusCells * cellSize(), config);
    if (!overlay) {
        moveToStep2();
        return;
    }
    onOverlayPress(*overlay, &MergeTutorial_FirstBoardTask::moveToStep2);
    addOverlay(overlay);
}

void MergeTutorial_FirstBoardTask::step2() {
    // The task found in step 1 may no longer be ready after the press, so it is asked for again
    // instead of being kept.
    const IBoardTaskPtr task = getBoardTask();
    if (!task) {
        moveToStep3();
        return;
    }
    allowNoCells();
    // A missing view, widget or button all end up as a null button, handled once below.
    HeroSingleTaskWidget* widget = tasksView_ ? tasksView_->getWidget(*task) : nullptr;
    GGButton* button = widget ? widget->completeTaskButton.get() : nullptr;
    if (!button) {
        moveToStep3();
        return;
    }
    // An earlier listener has to go first: completeListener_ holds a single id, and overwriting it
    // would leave the old listener impossible to remove.
    dropButtonListener();
    completeButton_ = engine::Ref<GGButton>(button);
    // The real button's click ends the lesson. The listener captures the lesson, keeping it alive
    // while the player decides.
    completeListener_ =
        button->signalOnClick().addListener([lesson = self<MergeTutorial_FirstBoardTask>()] { lesson->moveToStep3(); });
    showButtonOverlay(*button,
                      isFirstTask_ ? "Now we have a pliers to repair the town" : "Now we can finish one more task",
                      kButtonRadiusCells * cellSize(), {Vector2(kArrowOffsetX, 0.0f), 0.0f, kArrowSize});
}

void MergeTutorial_FirstBoardTask::moveToStep2() {
    tutorialStatus.moveToStep(2);
    nextStep();
}

void MergeTutorial_FirstBoardTask::moveToStep3() {
    tutorialStatus.moveToStep(3);
    nextStep();
}

void MergeTutorial_FirstBoardTask::dropButtonListener() {
    // The id means something only while completeButton_ is set, so the reference is the guard;
    // clearing it makes a second call harmless. Removing the listener also gives up its hold on
    // the lesson.
    if (GGButton* button = completeButton_.get()) button->signalOnClick().removeListener(completeListener_);
    completeButton_ = nullptr;
}

void MergeTutorial_FirstBoardTask::actionsOnEnd() {
    // The board is released before the progress is marked finished, and the finish is reported
    // last, under the same first or second task choice as the start.
    releaseBoard();
    tutorialProgress_.markAsFinished();
    dropButtonListener();
    TutorialAnalytics::current().reportFirstSessionStep(isFirstTask_ ? FirstSessionStep::FirstTask_TutorialFinished
                                                                     : FirstSessionStep::SecondTask_TutorialFinished);
}

}  // namespace bw
