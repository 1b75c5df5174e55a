/*
 * Answers the booster panel from a game runner and passes the chosen booster on to the runner's
 * mechanics. Both selection queries go through one helper, so a stopped runner, an empty cell and
 * no selection all come out as no value.
 */
#include "board_scene/boosters/booster_panel_board.h"

#include "game/board/game/merge_animations_logic.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace bw {

namespace {

// A non-null result has an item, so callers use content->item without a check. The cell keeps
// ownership; use the pointer at once and don't store it.
const MergeCellContent* selectedContent(const MergeGameRunner& runner) {
    if (!runner.isRunning()) return nullptr;
    const MergeCell* cell = runner.mergeMechanics().getSelectedCell();
    return cell != nullptr && cell->content && cell->content->item ? cell->content.get() : nullptr;
}

}  // namespace

std::int32_t RunnerBoosterPanelBoard::emptyCellsCount() const {
    return runner_.isRunning() ? runner_.mergeMechanics().countEmptyCellsOnTable() : 0;
}

void RunnerBoosterPanelBoard::showMessage(const std::string& text) {
    runner_.animationsLogic().showMessage(text);
}

std::optional<std::string> RunnerBoosterPanelBoard::selectedItemId() const {
    const MergeCellContent* content = selectedContent(runner_);
    if (content == nullptr) return std::nullopt;
    return content->item->serializeId();
}

std::optional<engine::Vector3> RunnerBoosterPanelBoard::selectedItemPosition() const {
    const MergeCellContent* content = selectedContent(runner_);
    if (content == nullptr) return std::nullopt;
    // An item can be selected while it has no renderer. The id is then known but the position is
    // not, and the panel applies the booster without a flight.
    CellContentRenderer* renderer = runner_.tableRenderer().getContentRenderer(*content);
    if (renderer == nullptr) return std::nullopt;
    return renderer->worldPosition();
}

engine::GameObject* RunnerBoosterPanelBoard::viewObject() const {
    if (!runner_.isRunning()) return nullptr;
    // An animation that is not an engine component gives null here, which the panel takes as no
    // layer to block.
    auto* view = dynamic_cast<engine::Component*>(&runner_.animation());
    return view != nullptr ? &view->gameObject() : nullptr;
}

std::optional<InGameEventInfo> RunnerBoosterPanelBoard::currentEvent() const {
    return runner_.mergeTableController().eventInfo();
}

void RunnerBoosterPanelBoard::useBooster(Booster booster, engine::Vector3) {
    // This call can come at the end of a flight, when the runner may have stopped since the tap,
    // so the state is checked again.
    if (!runner_.isRunning()) return;
    switch (booster) {
        case Booster::Breakdown:
            runner_.mergeMechanics().applyBreakdownBooster();
            break;
        case Booster::Supercharger:
            runner_.mergeMechanics().applySuperchargerBooster();
            break;
        default:
            break;
    }
}

}  // namespace bw
