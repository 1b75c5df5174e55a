/*
 * Connects touches and panel buttons to the runner's game logic, keeping no board data of its own.
 * A touch starts as a DraggableNode that remembers its starting cell; the later click, drag and
 * drop calls read that cell back from the node and pass it to the mechanics as the origin. Two
 * settings gate the touch path: the input switch and the optional list of points that may answer.
 * The panel calls check neither, and several of them, such as selling or deleting, act on
 * whichever cell the mechanics hold as selected.
 */
#include "game/board/game/merge_input_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_user_input.h"
#include "platform/engine/log.h"
#include "record/services/backend_server_time.h"

namespace bw {

bool MergeInputHandler::isAllowedPoint(Point point) const {
    // A list that is set but empty matches no point, so it blocks the whole board; only an unset
    // list lifts the limit.
    return !onlyClickPoints_ ||
           std::find(onlyClickPoints_->begin(), onlyClickPoints_->end(), point) != onlyClickPoints_->end();
}

std::unique_ptr<DraggableNode> MergeInputHandler::startInteraction(Vector2 touchLocation) {
    if (!allowInput_) return nullptr;
    // Flooring puts (2.7, 3.2) into cell (2, 3), and (-0.3, 1.5) into (-1, 1) rather than into
    // column 0.
    const Point point = Point::floorToInt(touchLocation);
    if (!isAllowedPoint(point)) return nullptr;
    MergeCell* cell = gameRunner_.currentTable().getCell(point);
    if (!cell || !cell->content) return nullptr;
    CellContentRenderer* renderer = gameRunner_.tableRenderer().getContentRenderer(*cell->content);
    if (!renderer) {
        engine::Log::exception(
            fmt::format("Content renderer missing {}/{}", point.ToString(), cell->content->item->serializeId()));
        return nullptr;
    }
    // Content that cannot move still gets a node, with the last argument saying so, because a tap
    // also arrives through a node.
    return std::make_unique<DraggableNode>(*renderer, *this, point, gameRunner_.mergeRules().canMoveContent(cell));
}

void MergeInputHandler::triggerClick(const DraggableNode& node) {
    // Both checks run again, since input or the list may have changed after the touch began.
    if (allowInput_ && isAllowedPoint(node.startingPoint()))
        gameRunner_.mergeMechanics().triggerClick(node.startingPoint());
}

void MergeInputHandler::onDrag(const DraggableNode& node, Vector2 point, SpecialDropPoint specialDropPoint) {
    if (!allowInput_) return;
    gameRunner_.mergeMechanics().triggerDrag(node.startingPoint(), Point::floorToInt(point), specialDropPoint);
}

void MergeInputHandler::triggerDrop(const DraggableNode& node, SpecialDropPoint dropPoint, Vector2 dropLocation) {
    if (!allowInput_) return;
    // Only a drop on the board is turned into a cell; a special drop passes its raw location on.
    if (dropPoint == SpecialDropPoint::None) {
        triggerTableDrop(node, dropLocation);
        return;
    }
    gameRunner_.mergeMechanics().triggerDropSpecial(node.startingPoint(), dropPoint, dropLocation);
}

void MergeInputHandler::triggerTableDrop(const DraggableNode& node, Vector2 dropPoint) {
    const Point under = Point::floorToInt(dropPoint);
    // A drop on a cell that may not answer becomes a drop on the starting cell. The mechanics then
    // see equal points and fly the item back to its place.
    const Point target = isAllowedPoint(under) ? under : node.startingPoint();
    gameRunner_.mergeMechanics().triggerDrop(node.startingPoint(), target);
}

void MergeInputHandler::onDragStart() {
    if (!allowInput_) return;
    gameRunner_.mergeMechanics().onDragStart();
    gameRunner_.animationsLogic().setTutorialArrowVisibility(false);
}

void MergeInputHandler::onDragEnd() {
    // There is no input check here, so an arrow hidden at the start of a drag comes back even if
    // input was switched off meanwhile.
    gameRunner_.animationsLogic().setTutorialArrowVisibility(true);
}

void MergeInputHandler::onUpdate() {
    gameRunner_.onUpdate();
}

bool MergeInputHandler::isTouchActive() const {
    const MergeUserInput* input = gameRunner_.userInput();
    return input && input->isTouchActive();
}

std::optional<Point> MergeInputHandler::touchStartPoint() const {
    const MergeUserInput* input = gameRunner_.userInput();
    if (!input || !input->touchNode()) return std::nullopt;
    return input->touchNode()->startingPoint();
}

void MergeInputHandler::handleException(std::exception_ptr exception) {
    gameRunner_.handleException(std::move(exception));
}

void MergeInputHandler::triggerPendingContentClick() {
    gameRunner_.mergeMechanics().putPendingContentOnTable();
}

void MergeInputHandler::openChest() {
    gameRunner_.mergeMechanics().openChest();
}

void MergeInputHandler::unlockChest() {
    gameRunner_.mergeMechanics().unlockChest();
}

void MergeInputHandler::sellItem() {
    gameRunner_.mergeMechanics().sellActiveItem();
}

MergeItemPtr MergeInputHandler::getNextUndoItem() const {
    const MergeCellContentPtr& undo = gameRunner_.mergeMechanics().undoContent();
    return undo ? undo->item : nullptr;
}

void MergeInputHandler::undoSoldItem() {
    gameRunner_.mergeMechanics().undoSoldItem();
}

void MergeInputHandler::duplicateItem() {
    gameRunner_.mergeMechanics().applyDuplicateBooster();
}

void MergeInputHandler::performBubbleAction(BubbleAction action) {
    gameRunner_.mergeMechanics().performBubbleAction(action);
}

void MergeInputHandler::refreshActiveCell() {
    gameRunner_.mergeMechanics().updateActiveCellInfo();
}

void MergeInputHandler::deleteActiveCell() {
    gameRunner_.mergeMechanics().deleteActiveCell();
}

void MergeInputHandler::speedUpActiveCellBatch() {
    gameRunner_.mergeMechanics().speedUpActiveCellBatch();
}

void MergeInputHandler::speedUpActiveCell(std::int64_t duration) {
    if (BackendServerTime::game().isTimeValid()) gameRunner_.mergeMechanics().speedUpActiveCell(duration);
}

void MergeInputHandler::unblockActiveCell() {
    gameRunner_.mergeMechanics().unblockActiveCell();
}

void MergeInputHandler::openMergeInfoPopUp() {
    gameRunner_.mergeMechanics().openMergeInfoPopUp();
}

void MergeInputHandler::unlockCloud(const TableCloudInfo& cloudInfo) {
    gameRunner_.cloudsLogic().unlockCloud(cloudInfo);
}

}  // namespace bw
