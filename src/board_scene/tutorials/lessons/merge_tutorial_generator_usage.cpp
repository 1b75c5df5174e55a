/*
 * Teaches producing and then merging, driven by the board's own signals. Each finished move comes
 * back to onMoveMade, which clears the old hint and draws what the current step needs: the
 * producer's highlight at step 1, a merge hint after it. A production moves the step to 2, while a
 * merge, or having nothing left to point at, passes the lesson.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_generator_usage.h"

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/lesson_items.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"
#include "game/economy/energy/energy_manager.h"

namespace bw {

namespace {

MergeItemPtr targetGenerator() {
    return lessonItem(BoardTutorialsLogic::kLessonProducerGroup, BoardTutorialsLogic::kLessonProducerLevel);
}

}  // namespace

bool MergeTutorial_GeneratorUsage::canStart(MergeGameRunner& gameRunner) {
    const MergeItemPtr producer = targetGenerator();
    MergeMechanics& mechanics = gameRunner.mergeMechanics();
    // The null test on producer has to stay first, since the last condition dereferences it.
    return producer && mechanics.tableHasEmptyCells() && EnergyManager::Instance().hasEnoughEnergy(1) &&
           mechanics.getActiveGenerator(*producer) != nullptr;
}

void MergeTutorial_GeneratorUsage::start() {
    startHoldingBoard(BoardHold::BoardTouches);
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_GeneratorUsage>();
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
        logic->signalOnItemProduced().subscribe(
            &context_, [lesson](const Point& cell) { lesson->onProducedItem(cell); }, true);
        logic->signalOnItemMerged().subscribe(
            &context_, [lesson](const MergeItem&) { lesson->passed(); }, true);
    }
    onMoveMade();
}

void MergeTutorial_GeneratorUsage::onMoveMade() {
    hideOverlay();
    if (ended()) return;
    // A click limit set for the previous highlight must not outlive its overlay, so it is lifted
    // before the step is drawn again.
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::nullopt);
    blockGUI_.reapplyBoardScene(boardScene());
    if (tutorialStatus.getStep() == 1) {
        showGeneratorHighlight();
        return;
    }
    if (!tryToShowMerge()) passed();
}

void MergeTutorial_GeneratorUsage::showGeneratorHighlight() {
    const MergeItemPtr producer = targetGenerator();
    MergeCell* cell =
        producer && sessionRunning() ? gameRunner_.mergeMechanics().getActiveGenerator(*producer) : nullptr;
    if (!cell) {
        passed();
        return;
    }
    // On a full board a tap has nowhere to put an item, so the lesson skips to the merge. The step
    // changes before onMoveMade is called again, otherwise that call would come straight back
    // here.
    if (!gameRunner_.mergeMechanics().findNearestFreeCell(Vector2(0.0f, 0.0f))) {
        tutorialStatus.moveToStep(2);
        onMoveMade();
        return;
    }
    gameRunner_.mergeMechanics().setPreferredGeneratedItem(lessonItem("tool", 0));
    showTapStep(cell->coordinates(), "Tap twice on energy items to produce something new.", kRadiusCells,
                TutorialTextBlockDesign::WithContinueButtonRight);
}

void MergeTutorial_GeneratorUsage::onProducedItem(Point cell) {
    // Gives the merge hint a cell to prefer. A later production overwrites it, and it stays empty
    // when a full board skipped the producing step.
    preferredMergePoint_ = cell;
    tutorialStatus.moveToStep(2);
    onMoveMade();
}

bool MergeTutorial_GeneratorUsage::tryToShowMerge() {
    BoardTutorialsLogic* logic = lessonsLogic();
    const MergeItemPtr paint = lessonItem("paint", 0);
    return logic && paint && logic->showMergeHintForItem(*paint, preferredMergePoint_);
}

void MergeTutorial_GeneratorUsage::actionsOnEnd() {
    releaseBoard();
    // Without this the preference set for the highlight would outlast the lesson.
    if (sessionRunning()) gameRunner_.mergeMechanics().setPreferredGeneratedItem(nullptr);
    tutorialProgress_.markAsFinished();
}

}  // namespace bw
