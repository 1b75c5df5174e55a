#pragma once

#include <memory>

#include "core/utils/vector2.h"
#include "game/board/game/draggable_node.h"
#include "game/board/game/merge_input_types.h"

namespace bw {

class MergeInputHandler;

// The board's touch path: turns one finger's press, moves and release into a tap or a drag of the touched
// item, and ticks the board once per frame. The board scene feeds it positions in board units (one unit per
// cell) and calls onFrame from its per-frame callback. Touches are ignored while tracking is off.
class MergeUserInput {
public:
    // A press that moves this far from where it started becomes a drag, when the item may move.
    static constexpr float kDragThreshold = 0.3f;

    // Not owned; none detaches.
    void setInputHandler(MergeInputHandler* inputHandler);
    MergeInputHandler* inputHandler() const { return inputHandler_; }
    // Touches count only while tracking, which starts once the board game is set up.
    void startTrackingTouch() { trackingTouch_ = true; }
    // Ends the touch in progress: a dragged item drops back onto its cell, a press is forgotten.
    void stopTrackingTouch();
    bool isTrackingTouch() const { return trackingTouch_; }

    bool isTouchActive() const { return touchNode_ != nullptr; }
    const DraggableNode* touchNode() const { return touchNode_.get(); }

    // A failure of the board's tick goes to the input handler.
    void onFrame();
    void onTouchStart(Vector2 position);
    // Moves are ignored while game time is invalid.
    void onTouchMove(Vector2 position, SpecialDropPoint specialDropPoint);
    void onTouchEnd(Vector2 position, SpecialDropPoint specialDropPoint);
    void onPendingContentTap();

private:
    // Runs a touch step; a failure goes to the input handler.
    template <class Step>
    void guarded(Step&& step);

    MergeInputHandler* inputHandler_ = nullptr;
    std::unique_ptr<DraggableNode> touchNode_;
    Vector2 touchStart_;
    bool trackingTouch_ = false;
};

}  // namespace bw
