/*
 * Holds one DraggableNode from a press that hit something until release, stop, detachment or
 * failure, and lets its Click or Drag state decide what the release does. Calls into the handler
 * and the node's actions run through guarded, so an exception ends the touch instead of reaching
 * the scene's callback.
 */
#include "game/board/game/merge_user_input.h"

#include <cmath>

#include "game/board/game/merge_input_handler.h"
#include "record/services/backend_server_time.h"

namespace bw {

namespace {

// Touch positions are pixels divided by the cell size: a move of exactly the threshold may come out a hair
// shorter.
constexpr float kDistanceTolerance = 1e-5f;

}  // namespace

// Detaching forgets the touched node without a drop or a click.
void MergeUserInput::setInputHandler(MergeInputHandler* inputHandler) {
    inputHandler_ = inputHandler;
    if (!inputHandler) touchNode_.reset();
}

// Without a handler the step is skipped. On failure the node is released before the handler hears
// of it, so later moves of that finger do nothing.
template <class Step>
void MergeUserInput::guarded(Step&& step) {
    if (!inputHandler_) return;
    try {
        step();
    } catch (...) {
        touchNode_.reset();
        inputHandler_->handleException(std::current_exception());
    }
}

void MergeUserInput::stopTrackingTouch() {
    trackingTouch_ = false;
    if (!touchNode_) return;
    guarded([&] {
        // Taking the node out first means no touch counts as active while the drop runs.
        const std::unique_ptr<DraggableNode> node = std::move(touchNode_);
        if (node->currentState() != DragState::Drag) return;
        // Half a unit is added to aim at the cell's centre: start (2, 3) drops at (2.5, 3.5).
        const Point start = node->startingPoint();
        node->triggerDragDrop({static_cast<float>(start.x) + 0.5f, static_cast<float>(start.y) + 0.5f},
                              SpecialDropPoint::None);
    });
}

void MergeUserInput::onFrame() {
    guarded([&] { inputHandler_->onUpdate(); });
}

void MergeUserInput::onTouchStart(Vector2 position) {
    if (!trackingTouch_ || touchNode_) return;
    guarded([&] {
        touchNode_ = inputHandler_->startInteraction(position);
        touchStart_ = position;
        if (touchNode_) touchNode_->setDragState(DragState::Click);
    });
}

void MergeUserInput::onTouchMove(Vector2 position, SpecialDropPoint specialDropPoint) {
    if (!trackingTouch_ || !touchNode_ || !BackendServerTime::game().isTimeValid()) return;
    guarded([&] {
        // A press at (1, 2) moved to (1.18, 2.24) has gone 0.3 and becomes a drag; the check below
        // then passes on this same position.
        if (touchNode_->currentState() == DragState::Click && touchNode_->canMove() &&
            std::hypot(position.x - touchStart_.x, position.y - touchStart_.y) >= kDragThreshold - kDistanceTolerance) {
            touchNode_->setDragState(DragState::Drag);
        }
        if (touchNode_->currentState() == DragState::Drag) touchNode_->setNewDragPosition(position, specialDropPoint);
    });
}

void MergeUserInput::onTouchEnd(Vector2 position, SpecialDropPoint specialDropPoint) {
    if (!trackingTouch_ || !touchNode_) return;
    guarded([&] {
        const std::unique_ptr<DraggableNode> node = std::move(touchNode_);
        if (node->currentState() == DragState::Drag)
            node->triggerDragDrop(position, specialDropPoint);
        else
            node->triggerClick();
    });
}

void MergeUserInput::onPendingContentTap() {
    if (trackingTouch_) guarded([&] { inputHandler_->triggerPendingContentClick(); });
}

}  // namespace bw
