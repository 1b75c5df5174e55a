#pragma once

#include "core/utils/point.h"
#include "core/utils/vector2.h"
#include "game/board/game/merge_input_types.h"

namespace bw {

class CellContentRenderer;
class MergeInputHandler;

// The one touched item: its start cell, whether it may be dragged, and its click or drag state.
class DraggableNode {
public:
    DraggableNode(CellContentRenderer& contentRenderer, MergeInputHandler& inputHandler, Point startingPoint,
                  bool canMove)
        : contentRenderer_(contentRenderer),
          inputHandler_(inputHandler),
          startingPoint_(startingPoint),
          canMove_(canMove) {}

    DragState currentState() const { return currentState_; }
    Point startingPoint() const { return startingPoint_; }
    bool canMove() const { return canMove_; }

    // Starting a drag starts it in the renderer and tells the input handler.
    void setDragState(DragState dragState);
    // A position in board units.
    void setNewDragPosition(Vector2 tablePointPosition, SpecialDropPoint specialDropPoint);
    void triggerDragDrop(Vector2 dropPoint, SpecialDropPoint specialDropPoint);
    void triggerClick();

private:
    CellContentRenderer& contentRenderer_;
    MergeInputHandler& inputHandler_;
    Point startingPoint_;
    bool canMove_;
    DragState currentState_ = DragState::None;
};

}  // namespace bw
