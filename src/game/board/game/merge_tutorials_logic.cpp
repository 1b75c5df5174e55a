/*
 * Runs the end-of-move steps in a fixed order: listeners hear of the move first, and a started
 * tutorial or a ban on tutorials skips the rest.
 */
#include "game/board/game/merge_tutorials_logic.h"

#include "game/board/game/merge_game_runner.h"

namespace bw {

void MergeTutorialsLogic::onMoveEnd(const MergeGameState& gameState) {
    gameRunner_.animationsLogic().hideTutorialArrow();
    onMoveEnd_.emit();
    if (!canStartTutorial() || tryToStartTutorial(gameState)) return;
    gameRunner_.mergeMechanics().setPreferredGeneratedItem(nullptr);
    if (!showInitialMergeHelp(gameState)) gameRunner_.signalDisplayInGameRoutes().emit();
}

}  // namespace bw
