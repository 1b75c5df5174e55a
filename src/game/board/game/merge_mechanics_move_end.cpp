/*
 * Runs what happens around the moves: the start of a game, the end of a move, pending items and
 * the removal of items for tasks. The end of a move lets producers act, rebuilds the game state,
 * applies table events, saves the board and only then tells the rendering and tutorial layers. The
 * game state is rebuilt from the table and the inventory in each status pass rather than patched,
 * so the hint or the chest being opened is only as fresh as the last pass. Pending content waits
 * outside the board until a free cell takes it.
 */
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/model/merge_item_extension.h"
#include "platform/async/when_all.h"
#include "record/services/backend_server_time.h"

namespace bw {

namespace {

constexpr const char* kNoSpace = "There is no space on the table.";

}  // namespace

Point MergeMechanics::pendingContentAppearPoint() const {
    // With a height of 9 this is (0, 8), the last row of the first column; a pending item goes to
    // the free cell nearest to it.
    return Point(0, table().height() - 1);
}

void MergeMechanics::onGameStart() {
    // Timers are handled before the status pass and the first render, so both work on the updated
    // board.
    updateTimeConstraints(true);
    updateGameAndBlockedCellsStatus(false);
    gameRunner_.animationsLogic().renderInitialTable(table());
    showNextPendingContent();

    ISubjectContext& context = gameRunner_.renderingApi().subjectContext();
    IMergeTableController& controller = gameRunner_.mergeTableController();
    // The handlers capture this reference, which binds them to the runner object itself and not to
    // a local, so they stay usable after this method returns for as long as the runner lives.
    MergeGameRunner& runner = gameRunner_;
    controller.pendingContent().subscribe(
        &context, runner.whileRunning<MergeContentListPtr>([&runner](const MergeContentListPtr& list) {
            runner.mergeMechanics().refreshPendingContent(*list);
        }),
        false);
    rules().onLevelTasksChanged().subscribe(
        &context, runner.whileRunning<MergeRules::LevelTaskItems>([&runner](const MergeRules::LevelTaskItems& items) {
            runner.mergeMechanics().onTasksItemsChanged(items);
        }),
        false);
    controller.onRemoveItemsFromTable().subscribe(
        &context,
        runner.whileRunning<std::vector<MergeItemLocation>>([&runner](const std::vector<MergeItemLocation>& items) {
            runner.mergeMechanics().onTaskItemsRemoved(items);
        }),
        false);
    gameRunner_.tableEventsLogic().initTableEvents();
    recalculateContentState();
}

void MergeMechanics::onMoveMade(bool justUndoMade) {
    // A sale passes true so that the content it has just stored survives; the end of another move
    // drops it and with it the chance to undo.
    if (!justUndoMade) undoContent_ = nullptr;
    // Production comes before the status pass, so that new items already count for the hint and
    // the rest of the state.
    for (MergeCell& cell : table()) {
        if (cell.content) produceItemsOnEmptySpace(cell);
    }
    recalculateContentState();
    MergeTableEventsLogic& events = gameRunner_.tableEventsLogic();
    // A removal is saved on its own before generators are added; the save further down covers the
    // move as a whole.
    if (events.tryToRemoveTableEventsElements()) saveCurrentTable();
    events.tryToAddTableEventsGenerators();
    if (const MergeCell* selected = getSelectedCell()) {
        gameRunner_.animationsLogic().playAllIdleAnimations(*selected->content);
    }
    saveCurrentTable();
    gameRunner_.renderingApi().onMoveEnd();
    // The tutorials come last and receive the state rebuilt above, after the board has been saved.
    gameRunner_.tutorialsLogic().onMoveEnd(gameState_);
}

void MergeMechanics::saveCurrentTable() {
    gameRunner_.mergeTableController().setNewTable(table(), PendingActionMode::SaveImmediately);
}

void MergeMechanics::recalculateContentState() {
    updateGameAndBlockedCellsStatus(false);
    for (MergeCell& cell : table()) {
        if (cell.content) refreshCellContent(cell);
    }
}

void MergeMechanics::updateGameAndBlockedCellsStatus(bool /*isInitial*/) {
    // Starting from a blank state keeps points of chests or generators that have since gone from
    // lingering.
    gameState_ = MergeGameState();
    // This reference points into the game state and is good only until the state is replaced
    // again.
    MergeHintBuilder& hints = gameState_.hintBuilder.emplace();
    std::vector<MergeItemPtr> seen;
    for (const MergeCell& cell : table()) {
        if (!cell.content || rules().isIgnoredCell(&cell)) continue;
        const MergeCellContent& content = *cell.content;
        const bool blocked = rules().isBlockedContent(&cell);
        checkLockedChestBeingOpened(content, cell.coordinates());
        // The cell is compared with itself to learn whether its item has a merge result; an item
        // without one can never be part of a hint.
        if (getMergedItem(cell, cell)) {
            if (blocked && MergeRules::canMergeWith(content)) {
                // Items a task needs go into neither list, since a hint would otherwise suggest
                // merging them away.
                hints.addBlockedPoint(cell.coordinates(), *content.item);
            } else if (rules().canMoveContent(&cell) && !rules().hasItemRequiredForTask(&cell)) {
                hints.addMoveAblePoint(cell.coordinates(), *content.item);
            }
        }
        seen.push_back(content.item);
        if (!blocked && MergeRules::canProduceItems(content) == MergeProducedByInteraction::Click) {
            // Later cells overwrite earlier ones, so the last clickable generator in board order
            // is kept.
            gameState_.generatorPoint = cell.coordinates();
        }
    }
    // The inventory is read after the board, so a chest opening there takes precedence. It is
    // recorded as (-1, -1), which matches no board cell, and updateActiveCellInfo then reports a
    // selected board chest as blocked by another.
    for (const MergeCellContentPtr& content : *inventoryController().itemsInInventory().value()) {
        checkLockedChestBeingOpened(*content, inventoryContentPoint);
    }
    gameState_.setHint(hints.getHint());
    if (nextPendingContent_) gameState_.hasPendingContent = true;
    MergeGameServices::current().addKnownItems(seen);
}

void MergeMechanics::checkLockedChestBeingOpened(const MergeCellContent& cellContent, Point coordinates) {
    if (MergeRules::isLockedChestBeingOpened(cellContent)) gameState_.chestBeingOpened = coordinates;
}

MergeCell MergeMechanics::createOutOfTableCell(MergeCellContentPtr content) {
    MergeCell cell;
    cell.setCoordinates(outOfTablePoint);
    cell.content = std::move(content);
    return cell;
}

void MergeMechanics::showNextPendingContent() {
    const MergeContentList& pending = *gameRunner_.mergeTableController().pendingContent().value();
    if (pending.empty()) {
        // A cell without content stands for nothing waiting.
        gameRunner_.animationsLogic().showNextPendingContent(MergeCell());
        return;
    }
    // The idle mark below is set on a clone, so the controller's own list stays unmarked.
    nextPendingContent_ = pending.front()->clone();
    nextPendingContent_->idleBehaviourInfo.emplace().isPendingItem = true;
    gameRunner_.animationsLogic().showNextPendingContent(createOutOfTableCell(nextPendingContent_));
}

void MergeMechanics::refreshPendingContent(const MergeContentList& newContent) {
    // The shown item is cleared here because showNextPendingContent leaves the pointer as it is
    // when the new list is empty.
    if (nextPendingContent_) {
        const MergeCellContentPtr shown = std::move(nextPendingContent_);
        gameRunner_.animationsLogic().destroyContent(*shown, pendingContentAppearPoint());
    }
    table().pendingContent = MergeItemExtension::clone(newContent);
    showNextPendingContent();
}

void MergeMechanics::putPendingContentOnTable() {
    if (!nextPendingContent_) return;
    MergeCell* cell = findNearestFreeCell(pendingContentAppearPoint());
    // On a full board the item stays pending and nothing changes.
    if (!cell) {
        gameRunner_.animationsLogic().showMessage(kNoSpace);
        return;
    }
    // The content is taken out of the member first. If removing it from the controller publishes a
    // new list, refreshPendingContent would otherwise destroy the item just placed.
    const MergeCellContentPtr content = std::move(nextPendingContent_);
    MergeRules::prepareToPuttingOnBoard(*content);
    content->idleBehaviourInfo.reset();
    cell->content = content;
    gameRunner_.animationsLogic().showFlyAnimation(*content, cell->coordinates());
    gameRunner_.mergeTableController().removePendingContent(*content);
    gameRunner_.tutorialsLogic().onPendingContentCollected(*content->item);
    onMoveMade(false);
}

void MergeMechanics::redrawTaskOverlays() {
    for (const MergeCell& cell : table()) {
        if (cell.content && !rules().isBlockedContent(&cell)) {
            gameRunner_.tableRenderer().updateTaskOverlay(cell, cell.coordinates());
        }
    }
}

void MergeMechanics::onTasksItemsChanged(const std::optional<std::vector<MergeItemPtr>>& items) {
    if (items) redrawTaskOverlays();
}

void MergeMechanics::onTasksChanged() {
    if (BackendServerTime::game().isTimeValid()) redrawTaskOverlays();
}

void MergeMechanics::onTaskItemsRemoved(const std::vector<MergeItemLocation>& itemsToRemove) {
    for (const MergeItemLocation& location : itemsToRemove) {
        MergeCell* cell = table().getCell(location.coordinates);
        // The item has to match as well as the point, so a location that no longer fits the board
        // removes nothing.
        if (!cell || !cell->content || !isSameItem(cell->content->item.get(), location.item.get())) continue;
        gameRunner_.animationsLogic().destroyContent(*cell->content, cell->coordinates());
        MergeRules::removeItemFromCell(*cell);
    }
    onMoveMade(false);
}

// The list is taken by value so that the coroutine owns it across the wait.
async::Task<> MergeMechanics::flyAndRemoveItems(std::vector<FinishAnimationParameters> itemsToRemove) {
    std::vector<async::Task<>> flights;
    for (const FinishAnimationParameters& parameters : itemsToRemove) {
        MergeCell* cell = table().getCell(parameters.itemLocation.coordinates);
        if (!cell || !cell->content || !isSameItem(cell->content->item.get(), parameters.itemLocation.item.get())) {
            continue;
        }
        // Moving the content out leaves the cell empty, so a second entry for the same cell fails
        // the test above and starts no second flight.
        MergeCellContentPtr content = std::move(cell->content);
        flights.push_back(gameRunner_.animationsLogic().flyAndDestroyTaskItems(std::move(content), cell->coordinates(),
                                                                               parameters.destinationPosition));
    }
    async::Task<> landed = async::whenAll(std::move(flights));
    co_await landed;
    // The move ends once, after the flights have been awaited, and not per item.
    onMoveMade(false);
}

void MergeMechanics::onGameResume() {
    if (BackendServerTime::game().isTimeValid()) onMoveMade(false);
}

}  // namespace bw
