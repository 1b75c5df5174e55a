#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/point.h"
#include "core/utils/vector2.h"
#include "game/board/game/draggable_node.h"
#include "game/board/game/merge_input_types.h"
#include "game/board/model/merge_item.h"
#include "game/board/tables/table_cloud_info.h"

namespace bw {

class MergeGameRunner;

// Between the board's touch component and panels and the mechanics: turns touch positions into cells, lets
// tutorials restrict which cells answer, and forwards taps, drags, drops and panel buttons.
class MergeInputHandler {
public:
    explicit MergeInputHandler(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    // Touch path. A touch location is in board units; its cell is the floor of both coordinates.
    std::unique_ptr<DraggableNode> startInteraction(Vector2 touchLocation);
    void triggerClick(const DraggableNode& node);
    void onDrag(const DraggableNode& node, Vector2 point, SpecialDropPoint specialDropPoint);
    void triggerDrop(const DraggableNode& node, SpecialDropPoint dropPoint, Vector2 dropLocation);
    void triggerTableDrop(const DraggableNode& node, Vector2 dropPoint);
    void onDragStart();
    void onDragEnd();
    // Once per frame: the board's timers.
    void onUpdate();
    bool isTouchActive() const;
    // The cell where the current touch started.
    std::optional<Point> touchStartPoint() const;
    void handleException(std::exception_ptr exception);
    void triggerPendingContentClick();

    // Panel path; the panels take their prices first.
    void openChest();
    void unlockChest();
    void sellItem();
    MergeItemPtr getNextUndoItem() const;
    void undoSoldItem();
    void duplicateItem();
    void performBubbleAction(BubbleAction action);
    void refreshActiveCell();
    void deleteActiveCell();
    void speedUpActiveCellBatch();
    // Only while game time is valid.
    void speedUpActiveCell(std::int64_t duration);
    void unblockActiveCell();
    void openMergeInfoPopUp();
    void unlockCloud(const TableCloudInfo& cloudInfo);

    bool allowInput() const { return allowInput_; }
    void setAllowInput(bool allow) { allowInput_ = allow; }
    const std::optional<std::vector<Point>>& onlyClickPoints() const { return onlyClickPoints_; }
    // None lets every point answer.
    void setOnlyClickPoints(std::optional<std::vector<Point>> points) { onlyClickPoints_ = std::move(points); }

private:
    bool isAllowedPoint(Point point) const;

    MergeGameRunner& gameRunner_;
    bool allowInput_ = true;
    std::optional<std::vector<Point>> onlyClickPoints_;
};

}  // namespace bw
