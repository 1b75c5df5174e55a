/*
 * Shows a tapping hand on the producer and repeats it after each move while the step is still 1. A
 * production, a merge or the lack of a usable producer goes through moveOn to step 2, where
 * onMoveMade passes the lesson and marks it finished.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_second_generator_usage.h"

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/lesson_items.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {

void MergeTutorial_SecondGeneratorUsage::start() {
    tutorialProgress_.markAsStarted();
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_SecondGeneratorUsage>();
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
        logic->signalOnItemProduced().subscribe(
            &context_, [lesson](const Point&) { lesson->moveOn(); }, true);
        logic->signalOnItemMerged().subscribe(
            &context_, [lesson](const MergeItem&) { lesson->moveOn(); }, true);
    }
    onMoveMade();
}

void MergeTutorial_SecondGeneratorUsage::onMoveMade() {
    if (ended()) return;
    if (tutorialStatus.getStep() == 1) {
        showGeneratorHighlight();
        return;
    }
    passed();
    tutorialProgress_.markAsFinished();
}

void MergeTutorial_SecondGeneratorUsage::showGeneratorHighlight() {
    const MergeItemPtr producer =
        lessonItem(BoardTutorialsLogic::kLessonProducerGroup, BoardTutorialsLogic::kLessonProducerLevel);
    MergeCell* cell =
        producer && sessionRunning() ? gameRunner_.mergeMechanics().getActiveGenerator(*producer) : nullptr;
    // An active producer is not enough: without an empty cell its tap could not place an item, so
    // the hint is skipped.
    if (cell && gameRunner_.mergeMechanics().tableHasEmptyCells()) {
        gameRunner_.animationsLogic().showTutorialClick(cell->coordinates());
        return;
    }
    moveOn();
}

void MergeTutorial_SecondGeneratorUsage::moveOn() {
    // Must come before onMoveMade, which at step 1 would return to showGeneratorHighlight and,
    // with no producer, call moveOn again without end.
    tutorialStatus.moveToStep(2);
    onMoveMade();
}

}  // namespace bw
