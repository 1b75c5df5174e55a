#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "core/subjects/subject.h"
#include "game/board/game/board_view_api.h"
#include "game/board/game/i_merge_consumables_actions.h"
#include "game/board/game/merge_animations_logic.h"
#include "game/board/game/merge_clouds_logic.h"
#include "game/board/game/merge_input_handler.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/game/merge_monetization_logic.h"
#include "game/board/game/merge_table_events_logic.h"
#include "game/board/game/merge_tutorials_logic.h"
#include "game/board/tables/i_merge_table_controller.h"

namespace bw {

class MergeUserInput;

// One running game on one board, while the board scene shows it: its own copy of the board and the logic
// objects of the game. Every change a move makes goes into this copy and is saved through the board's
// controller at the end of the move.
class MergeGameRunner {
public:
    using TutorialsLogicFactory = std::function<std::unique_ptr<MergeTutorialsLogic>(MergeGameRunner&)>;

    // A runner over a clone of the controller's last saved board.
    static std::unique_ptr<MergeGameRunner> create(MergeTableControllerPtr mergeTableController);
    explicit MergeGameRunner(MergeTableControllerPtr mergeTableController);
    MergeGameRunner(const MergeGameRunner&) = delete;
    MergeGameRunner& operator=(const MergeGameRunner&) = delete;

    // The board screen's tutorials replace the plain tutorials logic of new runners.
    static void setTutorialsLogicFactory(TutorialsLogicFactory factory);

    MergeTable& currentTable() { return table_; }
    const MergeTable& currentTable() const { return table_; }
    IMergeTableController& mergeTableController() const { return *mergeTableController_; }
    MergeRules& mergeRules() const { return mergeTableController_->mergeRules(); }
    const MergeTableFeatures& features() const { return features_; }

    // The logic objects; the first two are gone after destroy.
    MergeInputHandler& inputHandler() const { return *inputHandler_; }
    MergeMechanics& mergeMechanics() const { return *mergeMechanics_; }
    MergeAnimationsLogic& animationsLogic() { return animationsLogic_; }
    MergeMonetizationLogic& monetizationLogic() { return mergeMonetizationLogic_; }
    MergeTutorialsLogic& tutorialsLogic() { return *tutorialsLogic_; }
    MergeTableEventsLogic& tableEventsLogic() { return tableEventsLogic_; }
    MergeCloudsLogic& cloudsLogic() { return cloudsLogic_; }
    // None without a credit path for the board's consumables.
    IMergeConsumablesActions* mergeConsumablesActions() const { return mergeConsumablesActions_.get(); }
    IScenePrizeDestinations* prizeDestinations() const { return prizeDestinations_; }
    MergeUserInput* userInput() const { return userInput_; }
    Subject<>& signalDisplayInGameRoutes() { return signalDisplayInGameRoutes_; }

    // The board view, not owned.
    void setAnimation(IBasicAnimationApi* basicAnimation) { animation_ = basicAnimation; }
    IBasicAnimationApi& animation() const { return *animation_; }
    IRenderingApi& renderingApi() const { return *animation_; }
    TableContentRenderer& tableRenderer() const { return animation_->contentRenderer(); }

    // Not owned; hands the touch component this runner's input handler.
    void setUserInput(MergeUserInput* newUserInput);
    void startGame();
    // Ends a first move so producers act, events and tutorials run and the board is saved.
    void performInitialActions();
    void startTutorials();
    void refreshTutorials();
    // The per-frame tick: the board's timers.
    void onUpdate();
    void onGameResume();
    void showBuyEnergyRoute();
    // Drops the view, the input handler and the mechanics; nothing is saved.
    void destroy();
    // Logs the failure and reloads the game once; a failure that keeps coming back is only logged.
    void handleException(std::exception_ptr exception);

    // Expires with the runner: handlers registered in longer-lived contexts check it.
    std::weak_ptr<const bool> aliveToken() const { return alive_; }
    // Between startGame and destroy.
    bool isRunning() const { return animation_ && inputHandler_ && mergeMechanics_; }
    // A handler for the view's subjects that runs only while the game runs.
    template <class... Args, class Handler>
    auto whileRunning(Handler handler) {
        return [this, alive = aliveToken(), handler = std::move(handler)](const Args&... args) {
            if (!alive.expired() && isRunning()) handler(args...);
        };
    }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    MergeTableControllerPtr mergeTableController_;
    MergeTable table_;
    MergeTableFeatures features_;
    Subject<> signalDisplayInGameRoutes_;
    std::unique_ptr<MergeInputHandler> inputHandler_;
    std::unique_ptr<MergeMechanics> mergeMechanics_;
    MergeAnimationsLogic animationsLogic_;
    MergeMonetizationLogic mergeMonetizationLogic_;
    std::unique_ptr<MergeTutorialsLogic> tutorialsLogic_;
    MergeTableEventsLogic tableEventsLogic_;
    MergeCloudsLogic cloudsLogic_;
    std::shared_ptr<IMergeConsumablesActions> mergeConsumablesActions_;
    IScenePrizeDestinations* prizeDestinations_ = nullptr;
    MergeUserInput* userInput_ = nullptr;
    IBasicAnimationApi* animation_ = nullptr;
};

}  // namespace bw
