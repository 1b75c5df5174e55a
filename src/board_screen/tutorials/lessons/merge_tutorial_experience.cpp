/*
 * Runs the lesson that merges two experience stars and then collects the result. Two board signals
 * drive it: a merge moves the status from step 1 to 2, and the end of a move makes onMoveMade act
 * on the current step. That repeats the hint at 1, opens the collecting part at 2 and ends the
 * lesson at a later step. When the pair or the merged star cannot be found, the same path carries
 * the lesson on to its end instead of leaving the player blocked.
 */
#include "board_screen/tutorials/lessons/merge_tutorial_experience.h"

#include "board/game/merge_game_runner.h"
#include "board_screen/scene/merge_info_panel_view.h"
#include "board_screen/tutorials/board_tutorials_logic.h"
#include "board_screen/tutorials/lessons/lesson_board.h"
#include "board_screen/tutorials/lessons/lesson_items.h"
#include "board_screen/tutorials/tutorial_progress.h"

namespace bw {

namespace {

constexpr const char* kGroup = "xp-item";

MergeItemPtr experienceItem() {
    return lessonItem(kGroup, 1);
}

// The star that the merge yields, which step2 looks for on the board.
MergeItemPtr producedExperienceItem() {
    return lessonItem(kGroup, 2);
}

}  // namespace

// Needs a pair that can be merged right now; an unknown item counts as no pair.
bool MergeTutorial_Experience::canStartTutorial(MergeGameRunner& manager) {
    const MergeItemPtr item = experienceItem();
    return item && getHintForItem(manager, *item).has_value();
}

std::shared_ptr<MergeTutorial_Experience> MergeTutorial_Experience::startTutorial(MergeGameRunner& scene,
                                                                                  TutorialProgress& progress) {
    auto lesson = std::make_shared<MergeTutorial_Experience>(scene, progress);
    // Called after make_shared and not from the constructor, because start() passes a handle to
    // the lesson itself into its subscriptions.
    lesson->start();
    return lesson;
}

void MergeTutorial_Experience::start() {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) blockGUI_.blockBoardScene(*scene);
    if (MergeInfoPanelView* panel = infoPanel()) panel->disableButtons();
    if (BoardTutorialsLogic* logic = lessonsLogic()) {
        const auto lesson = self<MergeTutorial_Experience>();
        // For one merge this has to arrive before the move's end; otherwise onMoveMade would still
        // see step 1 and show the merge hint again.
        logic->signalOnItemMerged().subscribe(
            &context_,
            [lesson](const MergeItem&) {
                // The star's own merge; the collecting tap of step 3 merges nothing.
                if (lesson->tutorialStatus.getStep() == 1) lesson->tutorialStatus.moveToStep(2);
            },
            true);
        logic->onMoveEndSubject().subscribe(&context_, [lesson] { lesson->onMoveMade(); });
    }
    // Comes after the subscriptions, as step1 may already move the lesson on or even end it.
    step1();
}

void MergeTutorial_Experience::step1() {
    hideOverlay();
    blockGUI_.reapplyBoardScene(boardScene());
    const MergeItemPtr item = experienceItem();
    const std::optional<HintPair> hint = item ? getHintForItem(gameRunner_, *item) : std::nullopt;
    if (!hint) {
        // Without a pair the merge part is skipped: status 2 makes onMoveMade call step2, which
        // offers a star already on the board or, if there is none, ends the lesson.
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
    // Middle column and larger row of the pair, in whole cells: (2,3) and (5,4) give (3,4).
    const Point girlCell((move.pointA.x + move.pointB.x) / 2, std::max(move.pointA.y, move.pointB.y));
    config.customGirlY = girlYBelow(girlCell, kGirlRows);
    Tutorial* overlay =
        circleOverlay("Merge experience stars to create larger ones.", Vector2((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f),
                      kMergeRadiusCells * cellSize(), config);
    showTutorial();
    // showTutorial ends the lesson when no hint can be shown. The overlay made above has not
    // reached showMoveOverlay yet, so it is hidden here.
    if (ended()) {
        if (overlay) overlay->hide();
        return;
    }
    if (overlay) onOverlayPress(*overlay, &MergeTutorial_Experience::skip);
    showMoveOverlay(overlay, move);
}

void MergeTutorial_Experience::showTutorial() {
    BoardTutorialsLogic* logic = lessonsLogic();
    const MergeItemPtr item = experienceItem();
    if (!logic || !item || !logic->showMergeHintForItem(*item, std::nullopt)) passed();
}

void MergeTutorial_Experience::onMoveMade() {
    // A move can still end after the lesson has, and must not start a step again.
    if (ended()) return;
    switch (tutorialStatus.getStep()) {
        case 1:
            // The move was not the wanted merge, so the hint is put back.
            showTutorial();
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
    // Set before the search, so that both the fallback below and the player's next move reach
    // passed(). With status 2 still in place, a missing star would make onMoveMade and step2 call
    // each other without end.
    tutorialStatus.moveToStep(3);
    blockGUI_.reapplyBoardScene(boardScene());
    const MergeItemPtr star = producedExperienceItem();
    // The board is searched only while the session runs.
    const std::optional<Point> found = star && sessionRunning() ? findOnBoard(gameRunner_, *star) : std::nullopt;
    if (!found) {
        onMoveMade();
        return;
    }
    const Point point = *found;
    const Vector2 centre = calculateArrowPosition(point);
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::UpperEdge;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = girlYBelow(point, kGirlRows);
    TutorialArrowConfig hand;
    hand.type = TutorialArrowType::Hand;
    hand.arrowSize = kHandSize;
    hand.arrowPosition = centre;
    config.tutorialArrow = hand;
    Tutorial* overlay =
        circleOverlay("Tap twice to collect experience.", centre, kCollectRadiusCells * cellSize(), config);
    if (overlay) onOverlayPress(*overlay, &MergeTutorial_Experience::skip);
    tutorialProgress_.progressId += 1;
    // Clears the merge hint, so that it does not compete with the tap shown now.
    gameRunner_.mergeMechanics().gameState().setHint(std::nullopt);
    // A click concerns one cell, so the second point is left at its default.
    showMoveOverlay(overlay, MergeMove{MergeMove::Type::Click, point, Point()});
}

void MergeTutorial_Experience::actionsOnEnd() {
    // Undoes the blocking and the disabled panel buttons from start(), and records the finish in
    // between.
    blockGUI_.release();
    tutorialProgress_.markAsFinished();
    if (MergeInfoPanelView* panel = infoPanel()) panel->enableButtons();
}

}  // namespace bw
