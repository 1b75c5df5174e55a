/*
 * Points the player from the board to the coins button once a map task can be paid for. start()
 * finds the button and listens to it, and step1() draws the overlay round it. A click on the
 * button passes the lesson directly, while a press on the overlay moves it past its only step. In
 * both cases actionsOnEnd() releases the board and removes the listener.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_first_map_task.h"

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "platform/engine/game_object.h"

namespace bw {

MergeTutorial_FirstMapTask::MergeTutorial_FirstMapTask(MergeGameRunner& scene, TutorialProgress& progress,
                                                       std::int32_t doneTasksCount)
    : MergeLevelTutorial(scene, progress), doneTasksCount_(doneTasksCount) {}

std::string_view MergeTutorial_FirstMapTask::getTutorialText() const {
    // The text depends on how many map tasks are done: 0 and 1 have their own lines, and any other
    // count, such as 2 or 7, shares the last.
    switch (doneTasksCount_) {
        case 0:
            return "Nice job! Now we have enough money to start rebuilding the town!";
        case 1:
            return "You did an excellent job! Let's continue to rebuild the town!";
        default:
            return "Great! Keep it up, and soon the house will be restored!";
    }
}

void MergeTutorial_FirstMapTask::start() {
    startHoldingBoard(BoardHold::Nothing);
    MergeLevelScene* scene = boardScene();
    // Without a scene or a top panel the reference stays empty, which step1() treats as nothing to
    // point at.
    if (scene && scene->topPanel) coinsButton_ = engine::Ref<GGButton>(scene->topPanel->coins()->button());
    if (GGButton* button = coinsButton_.get()) {
        coinsListener_ =
            button->signalOnClick().addListener([lesson = self<MergeTutorial_FirstMapTask>()] { lesson->passed(); });
    }
    // The start is reported only for the first map task; the lesson for later counts runs the same
    // way without a report.
    if (doneTasksCount_ == 0)
        TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::MapTask_TutorialStarted);
    nextStep();
}

void MergeTutorial_FirstMapTask::nextStep() {
    // Step 1 is the whole list, so moving to step 2 leaves nothing to run and ends the lesson.
    runStep<MergeTutorial_FirstMapTask>({&MergeTutorial_FirstMapTask::step1});
}

void MergeTutorial_FirstMapTask::step1() {
    allowNoCells();
    GGButton* button = coinsButton_.get();
    if (!button) {
        // No widget to point at: the lesson ends instead of holding the board.
        moveToStep2();
        return;
    }
    Tutorial* overlay =
        showButtonOverlay(*button, getTutorialText(), kRadiusCells * cellSize(),
                          {Vector2(0.0f, kArrowOffsetY), kArrowAngle, kArrowSize}, TutorialHintPosition::Top);
    // The overlay may be null, in which case no press is attached and the button's own listener
    // remains the way on.
    if (overlay) onOverlayPress(*overlay, &MergeTutorial_FirstMapTask::moveToStep2);
}

void MergeTutorial_FirstMapTask::moveToStep2() {
    tutorialStatus.moveToStep(2);
    nextStep();
}

void MergeTutorial_FirstMapTask::actionsOnEnd() {
    releaseBoard();
    tutorialProgress_.markAsFinished();
    // coinsListener_ is set only when a button was found, so the button is checked before the id
    // is used. Removal drops the shared pointer the listener held to this lesson.
    if (GGButton* button = coinsButton_.get()) button->signalOnClick().removeListener(coinsListener_);
    coinsButton_ = nullptr;
}

}  // namespace bw
