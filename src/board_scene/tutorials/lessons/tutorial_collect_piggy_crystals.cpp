/*
 * Shows a tap hint on one cell and waits until a matching item is collected from any cell. It puts
 * up no overlay and restricts no input, so the player may do other things first.
 */
#include "board_scene/tutorials/lessons/tutorial_collect_piggy_crystals.h"

#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {

Tutorial_CollectPiggyCrystals::Tutorial_CollectPiggyCrystals(MergeGameRunner& gameRunner, TutorialProgress& progress,
                                                             Point piggyCell)
    : MergeLevelTutorial(gameRunner, progress), piggyCell(piggyCell) {}

bool Tutorial_CollectPiggyCrystals::isPiggyItem(const MergeItem& item) {
    return item.groupId == kPiggyGroup && item.level == kPiggyLevel;
}

void Tutorial_CollectPiggyCrystals::start() {
    tutorialProgress_.markAsStarted();
    tutorialProgress_.progressId = 1;
    const std::shared_ptr<Tutorial_CollectPiggyCrystals> lesson = self<Tutorial_CollectPiggyCrystals>();
    // Subscribed under context_, so the end sequence's unsubscribeAll drops this handler and the
    // lesson reference it holds.
    gameRunner_.tutorialsLogic().signalOnItemCollected().subscribe(
        &context_,
        [lesson](const Point& cell) {
            if (!lesson->ended()) lesson->onItemCollected(cell);
        },
        false);
    gameRunner_.animationsLogic().showTutorialClick(piggyCell);
}

void Tutorial_CollectPiggyCrystals::onItemCollected(Point cell) {
    const MergeCell* collected = gameRunner_.currentTable().getCell(cell);
    if (!collected || !collected->content || !collected->content->item) return;
    if (isPiggyItem(*collected->content->item)) passed();
}

// onEnd sets the finished flag before this runs, after a skip as after a pass; leave ends the
// lesson without coming here.
void Tutorial_CollectPiggyCrystals::actionsOnEnd() {
    if (tutorialStatus.finished) tutorialProgress_.markAsFinished();
}

}  // namespace bw
