/*
 * Runs a merge lesson in two steps. The start blocks the board scene and the panel buttons,
 * subscribes to merges and move ends, and puts a circle over a pair that can merge. A merge only
 * changes the step number; the move-end handler reads it and either repeats the hint or goes on to
 * the next merges of the chain. Both handlers hold the lesson by shared pointer until the base's
 * end sequence unsubscribes them.
 */
#include "board_screen/tutorials/lessons/merge_tutorial_how_to_play.h"

#include "board/game/merge_game_runner.h"
#include "board_screen/scene/merge_info_panel_view.h"
#include "board_screen/tutorials/board_tutorials_logic.h"
#include "board_screen/tutorials/lessons/lesson_items.h"
#include "board_screen/tutorials/tutorial_analytics.h"
#include "board_screen/tutorials/tutorial_progress.h"

namespace bw {

namespace {

constexpr const char* kGroup = "toolbox-creator";

MergeItemPtr firstItem() {
    return lessonItem(kGroup, 0);
}

}  // namespace

// Needs the item and a current hint for it, so that step1 has a pair to point at; the item is
// tested first because it is dereferenced for the hint.
bool MergeTutorial_HowToPlay::canStartTutorial(MergeGameRunner& manager) {
    const MergeItemPtr item = firstItem();
    return item && getHintForItem(manager, *item).has_value();
}

std::shared_ptr<MergeTutorial_HowToPlay> MergeTutorial_HowToPlay::startTutorial(MergeGameRunner& scene,
                                                                                TutorialProgress& progress) {
    auto lesson = std::make_shared<MergeTutorial_HowToPlay>(scene, progress);
    lesson->start();
    return lesson;
}

void MergeTutorial_HowToPlay::start() {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) blockGUI_.blockBoardScene(*scene);
    if (MergeInfoPanelView* panel = infoPanel()) panel->disableButtons();
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_HowToPlay>();
        logic->signalOnItemMerged().subscribe(
            &context_, [lesson](const MergeItem&) { lesson->tutorialStatus.moveToStep(2); }, true);
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
    }
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::HowToPlay_TutorialStarted);
    step1();
}

void MergeTutorial_HowToPlay::step1() {
    hideOverlay();
    blockGUI_.reapplyBoardScene(boardScene());
    const MergeItemPtr item = firstItem();
    const std::optional<HintPair> hint = item ? getHintForItem(gameRunner_, *item) : std::nullopt;
    // With no pair to merge, step 1 is bypassed. The status must become 2 before onMoveMade runs,
    // which would otherwise call showTutorial instead of showNextMerges.
    if (!hint) {
        tutorialStatus.moveToStep(2);
        onMoveMade();
        return;
    }
    const MergeMove move{MergeMove::Type::Merge, hint->first, hint->second};
    const Vector2 a = calculateArrowPosition(move.pointA);
    const Vector2 b = calculateArrowPosition(move.pointB);
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Top;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = girlYBelow(move.pointA, kGirlRows);
    // The circle is centred halfway between the two cells: positions (100, 40) and (180, 40) give
    // (140, 40).
    Tutorial* overlay =
        circleOverlay("Merge two toolboxes to create a better one.", Vector2((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f),
                      kRadiusCells * cellSize(), config);
    showTutorial();
    // showTutorial may have ended the lesson through passed. The new overlay is not registered
    // with addOverlay yet, so the end sequence could not hide it and it is hidden here.
    if (ended()) {
        if (overlay) overlay->hide();
        return;
    }
    if (overlay) onOverlayPress(*overlay, &MergeTutorial_HowToPlay::skip);
    showMoveOverlay(overlay, move);
}

void MergeTutorial_HowToPlay::showTutorial() {
    BoardTutorialsLogic* logic = lessonsLogic();
    const MergeItemPtr item = firstItem();
    if (!logic || !item || !logic->showMergeHintForItem(*item, std::nullopt)) passed();
}

// A step still at 1 means that no merge was reported, so the hint is shown again and the blocks
// are reapplied.
void MergeTutorial_HowToPlay::onMoveMade() {
    if (ended()) return;
    if (tutorialStatus.getStep() == 1) {
        showTutorial();
        blockGUI_.reapplyBoardScene(boardScene());
        return;
    }
    showNextMerges();
}

void MergeTutorial_HowToPlay::showNextMerges() {
    hideOverlay();
    // Lifts the limit to the two cells that showMoveOverlay set in step1; the next merges need
    // other cells.
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::nullopt);
    blockGUI_.reapplyBoardScene(boardScene());
    BoardTutorialsLogic* logic = lessonsLogic();
    std::vector<MergeItemPtr> chain;
    for (std::int32_t level = 0; level <= 3; ++level) chain.push_back(lessonItem(kGroup, level));
    if (!logic || !logic->playMergeTutorial(tutorialProgress_, chain)) passed();
}

void MergeTutorial_HowToPlay::actionsOnEnd() {
    blockGUI_.release();
    if (MergeInfoPanelView* panel = infoPanel()) panel->enableButtons();
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::HowToPlay_TutorialFinished);
}

}  // namespace bw
