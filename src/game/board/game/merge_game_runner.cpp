/*
 * Builds a game over a cloned board, connects it to the view and the touch input, and passes the
 * scene's calls on to the logic objects. After create, the view must be set before startGame,
 * which uses it unchecked; initial actions, tutorials and frame updates need the mechanics and so
 * must come before destroy. The logic objects reach each other through the runner they all refer
 * to.
 */
#include "game/board/game/merge_game_runner.h"

#include <stdexcept>
#include <utility>

#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_user_input.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

MergeGameRunner::TutorialsLogicFactory& tutorialsLogicFactory() {
    static MergeGameRunner::TutorialsLogicFactory factory;  // current() slot (core/runtime/current_slot.h).
    return factory;
}

}  // namespace

// Throws std::logic_error when the controller holds no saved board. The clone keeps the moves of
// this game out of the saved board.
std::unique_ptr<MergeGameRunner> MergeGameRunner::create(MergeTableControllerPtr mergeTableController) {
    const MergeTablePtr& saved = mergeTableController->lastTable().value();
    if (!saved) throw std::logic_error("[MergeGameRunner] The board has no saved form to play on yet");
    MergeTable board = saved->clone();
    // Read before the controller pointer is moved into the runner, since the local pointer is
    // empty afterwards.
    const MergeTableFeatures features = mergeTableController->features();
    auto runner = std::make_unique<MergeGameRunner>(std::move(mergeTableController));
    runner->table_ = std::move(board);
    runner->features_ = features;
    return runner;
}

// The logic objects receive a runner that is still being built. When the tutorials factory runs,
// the table is still the default one, and the table events and clouds logic do not exist yet, so a
// factory should do no more than keep the reference.
MergeGameRunner::MergeGameRunner(MergeTableControllerPtr mergeTableController)
    : mergeTableController_(std::move(mergeTableController)),
      inputHandler_(std::make_unique<MergeInputHandler>(*this)),
      mergeMechanics_(std::make_unique<MergeMechanics>(*this)),
      animationsLogic_(*this),
      mergeMonetizationLogic_(*this),
      tutorialsLogic_(tutorialsLogicFactory() ? tutorialsLogicFactory()(*this)
                                              : std::make_unique<MergeTutorialsLogic>(*this)),
      tableEventsLogic_(*this),
      cloudsLogic_(*this) {}

void MergeGameRunner::setTutorialsLogicFactory(TutorialsLogicFactory factory) {
    tutorialsLogicFactory() = std::move(factory);
}

void MergeGameRunner::setUserInput(MergeUserInput* newUserInput) {
    userInput_ = newUserInput;
    if (userInput_) userInput_->setInputHandler(inputHandler_.get());
}

// The prize destinations are fetched first because the consumables factory takes them, and the
// view is initialised and themed before the logic starts to draw on it. Without a factory the
// consumables actions stay none.
void MergeGameRunner::startGame() {
    prizeDestinations_ = MergeGameServices::current().activeScenePrizeDestinations();
    if (const auto& factory = mergeTableController_->mergeConsumablesActionsFactory()) {
        mergeConsumablesActions_ = factory->create(prizeDestinations_, mergeTableController_->eventInfo());
    }
    animation_->init(*this);
    animation_->applyTheme(mergeTableController_->sceneTheme().get());
    animationsLogic_.startGame();
    cloudsLogic_.onGameStart();
    mergeMechanics_->onGameStart();
}

void MergeGameRunner::performInitialActions() {
    mergeMechanics_->performInitialActions();
}

void MergeGameRunner::startTutorials() {
    tutorialsLogic_->setAreTutorialAllowed(true);
    refreshTutorials();
}

// Runs the tutorials' end-of-move step on the current game state, so a tutorial can begin without
// a move.
void MergeGameRunner::refreshTutorials() {
    tutorialsLogic_->onMoveEnd(mergeMechanics_->gameState());
}

void MergeGameRunner::onUpdate() {
    mergeMechanics_->updateTimeConstraints(false);
}

void MergeGameRunner::onGameResume() {
    mergeMechanics_->onGameResume();
}

void MergeGameRunner::showBuyEnergyRoute() {
    MergeGameServices::current().startNotEnoughEnergyRoute(mergeTableController_->eventInfo());
}

// The touch component lets go of the input handler before that handler is freed. Clearing the view
// makes isRunning false, which silences the handlers wrapped by whileRunning even while the runner
// itself still exists.
void MergeGameRunner::destroy() {
    if (userInput_) userInput_->setInputHandler(nullptr);
    animation_ = nullptr;
    inputHandler_.reset();
    mergeMechanics_.reset();
}

void MergeGameRunner::handleException(std::exception_ptr exception) {
    engine::Log::error("[MergeGameRunner] handled exception");
    engine::Log::exception(async::describeException(exception));
    if (!MergeGameServices::reloadAfterFailure()) {
        engine::Log::error("[MergeGameRunner] the failure came back after a reload; the game is not reloaded again");
    }
}

}  // namespace bw
