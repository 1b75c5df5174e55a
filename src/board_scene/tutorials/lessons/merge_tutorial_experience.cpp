/*
 * Leads the player through merging experience stars and collecting the result, driven by two board
 * events. A merge only moves the step from 1 to 2; the end of the move then calls onMoveMade(),
 * which picks what to show from the step. Step 2 shows the tap hint and sets step 3, and the next
 * move end passes the lesson. Both subscriptions hold the lesson by shared pointer.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_experience.h"

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/lesson_board.h"
#include "board_scene/tutorials/lessons/lesson_items.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {

namespace {

constexpr const char* kGroup = "xp-item";

MergeItemPtr producedExperienceItem() {
    return lessonItem(kGroup, 2);
}

}  // namespace

MergeItemPtr MergeTutorial_Experience::mergeItem() {
    return lessonItem(kGroup, 1);
}

void MergeTutorial_Experience::start() {
    startHoldingBoard(BoardHold::BoardTouches);
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_Experience>();
        logic->signalOnItemMerged().subscribe(
            &context_,
            [lesson](const MergeItem&) {
                // The star's own merge; the collecting tap of step 3 merges nothing.
                if (lesson->tutorialStatus.getStep() == 1) lesson->tutorialStatus.moveToStep(2);
            },
            true);
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
    }
    step1();
}

void MergeTutorial_Experience::step1() {
    if (!showMergeStep(mergeItem(), "Merge experience stars to create larger ones.", kMergeRadiusCells,
                       MergeGirl::BelowPair)) {
        // With no merge step shown, the lesson acts as if the merge had been made and goes
        // straight to looking for the larger star.
        tutorialStatus.moveToStep(2);
        onMoveMade();
    }
}

void MergeTutorial_Experience::onMoveMade() {
    if (ended()) return;
    switch (tutorialStatus.getStep()) {
        case 1:
            // The move ended without a merge: the hand is shown again, and the hold is renewed
            // over whatever the move made active.
            showMergeHand(mergeItem());
            blockGUI_.reapplyBoardScene(boardScene());
            return;
        case 2:
            step2();
            return;
        default:
            passed();
    }
}

void MergeTutorial_Experience::step2() {
    hideOverlay();
    // The step is set before the search because onMoveMade() is called again when no star is
    // found: at 3 it passes the lesson, while at 2 it would come back here without end.
    tutorialStatus.moveToStep(3);
    blockGUI_.reapplyBoardScene(boardScene());
    const MergeItemPtr star = producedExperienceItem();
    const std::optional<Point> found = star && sessionRunning() ? findOnBoard(gameRunner_, *star) : std::nullopt;
    if (!found) {
        onMoveMade();
        return;
    }
    showTapStep(*found, "Tap twice to collect experience.", kCollectRadiusCells,
                TutorialTextBlockDesign::NoContinueButtonRight);
}

void MergeTutorial_Experience::actionsOnEnd() {
    releaseBoard();
    tutorialProgress_.markAsFinished();
}

}  // namespace bw
