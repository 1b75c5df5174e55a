/*
 * Passes the touch events of one item on to its renderer and the input handler. Entering Drag
 * notifies both, and a drop or a click closes with onDragEnd.
 */
#include "game/board/game/draggable_node.h"

#include "game/board/game/board_view_api.h"
#include "game/board/game/merge_input_handler.h"

namespace bw {

void DraggableNode::setDragState(DragState dragState) {
    // A repeated Drag stops here, so the renderer and the handler get one start per drag.
    if (dragState == currentState_) return;
    currentState_ = dragState;
    if (dragState != DragState::Drag) return;
    contentRenderer_.startItemDrag();
    inputHandler_.onDragStart();
}

void DraggableNode::setNewDragPosition(Vector2 tablePointPosition, SpecialDropPoint specialDropPoint) {
    contentRenderer_.setDragPosition(tablePointPosition);
    inputHandler_.onDrag(*this, tablePointPosition, specialDropPoint);
}

void DraggableNode::triggerDragDrop(Vector2 dropPoint, SpecialDropPoint specialDropPoint) {
    inputHandler_.triggerDrop(*this, specialDropPoint, dropPoint);
    inputHandler_.onDragEnd();
}

void DraggableNode::triggerClick() {
    inputHandler_.triggerClick(*this);
    inputHandler_.onDragEnd();
}

}  // namespace bw
