/*
 * Leads the player up one merge chain, starting at the lowest pair the board holds. A level-0
 * start gets an overlay for its first merge, and the merges after it get only the hand. The merge
 * signal moves the step on, the end-of-move signal draws what the step calls for, and the lesson
 * passes once playMergeTutorial has nothing to show.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_how_to_play.h"

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/lesson_items.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {

namespace {

constexpr const char* kGroup = "toolbox-creator";

}  // namespace

MergeItemPtr MergeTutorial_HowToPlay::mergeItem() {
    return lessonItem(kGroup, 0);
}

std::vector<MergeItemPtr> MergeTutorial_HowToPlay::chain() {
    std::vector<MergeItemPtr> items;
    for (std::int32_t level = 0; level <= kLastLevel; ++level) items.push_back(lessonItem(kGroup, level));
    return items;
}

std::optional<std::int32_t> MergeTutorial_HowToPlay::firstMergeLevel(MergeGameRunner& gameRunner) {
    const std::vector<MergeItemPtr> items = chain();
    // The last level is left out, because merging a pair of it lies beyond the lesson. With pairs
    // at levels 1 and 2 the result is 1; with a pair at level 3 alone there is none.
    for (std::int32_t level = 0; level < kLastLevel; ++level) {
        if (hasMergeHint(gameRunner, items[static_cast<std::size_t>(level)])) return level;
    }
    return std::nullopt;
}

std::shared_ptr<MergeTutorial_HowToPlay> MergeTutorial_HowToPlay::startTutorial(MergeGameRunner& gameRunner,
                                                                                TutorialProgress& progress) {
    auto lesson = std::make_shared<MergeTutorial_HowToPlay>(gameRunner, progress);
    // With no pair on the board the lesson still starts at level 0; step1 then fails to show its
    // overlay and falls through to showNextMerges.
    lesson->start(firstMergeLevel(gameRunner).value_or(0));
    return lesson;
}

void MergeTutorial_HowToPlay::start(std::int32_t level) {
    startHoldingBoard(BoardHold::BoardTouches);
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_HowToPlay>();
        logic->signalOnItemMerged().subscribe(
            &context_, [lesson](const MergeItem&) { lesson->tutorialStatus.moveToStep(2); }, true);
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
    }
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::HowToPlay_TutorialStarted);
    if (level == 0) {
        step1();
        return;
    }
    // Hands the starting level to playMergeTutorial through the progress: a lowest pair at level 2
    // stores 2.
    tutorialProgress_.progressId = level;
    tutorialStatus.moveToStep(2);
    showNextMerges();
}

void MergeTutorial_HowToPlay::step1() {
    if (!showMergeStep(mergeItem(), "Merge two toolboxes to create a better one.", kRadiusCells,
                       MergeGirl::BelowFirst)) {
        // The step has to leave 1 first, or onMoveMade would only ask for the hand on the same
        // missing pair.
        tutorialStatus.moveToStep(2);
        onMoveMade();
    }
}

void MergeTutorial_HowToPlay::onMoveMade() {
    if (ended()) return;
    if (tutorialStatus.getStep() == 1) {
        // Still at step 1, so the move was not the merge asked for: the hand is shown again and
        // the overlay stays.
        showMergeHand(mergeItem());
        blockGUI_.reapplyBoardScene(boardScene());
        return;
    }
    showNextMerges();
}

void MergeTutorial_HowToPlay::showNextMerges() {
    hideOverlay();
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::nullopt);
    blockGUI_.reapplyBoardScene(boardScene());
    BoardTutorialsLogic* logic = lessonsLogic();
    if (!logic || !logic->playMergeTutorial(tutorialProgress_, chain())) passed();
}

void MergeTutorial_HowToPlay::actionsOnEnd() {
    releaseBoard();
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::HowToPlay_TutorialFinished);
}

}  // namespace bw
