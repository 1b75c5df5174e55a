#pragma once

#include <optional>

#include "game/board/game/board_view_api.h"
#include "game/board/game/i_merge_consumables_actions.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_item_info.h"
#include "game/board/tables/table_cloud_info.h"
#include "platform/async/task.h"

namespace bw {

class MergeGameRunner;

// The one place where the board's logic asks the view to show something: which view operation answers
// which logic event, with which animation, curve, speed and sound, in which order.
class MergeAnimationsLogic {
public:
    explicit MergeAnimationsLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    // The info panel is bound to the input handler and shows how to play.
    void startGame();
    void renderInitialTable(const MergeTable& table);

    void showFlyAnimation(const MergeCellContent& cellContent, Point targetLocation);
    // The renderer is released at once; the task ends with the animation.
    async::Task<> destroyContent(const MergeCellContent& content, Vector2 destroyAtPoint, bool overUi);
    // The same, not awaited.
    void destroyContent(const MergeCellContent& content, Vector2 destroyAtPoint);
    async::Task<> destroyContentOverUi(const MergeCellContent& content, Vector2 destroyAtPoint);
    void createMergeResult(const MergeCell& cell, Point targetPoint);
    // producerContent may be none.
    void createProducedItem(const MergeCellContent* producerContent, const MergeCell& newCell, Point startingPoint,
                            Point targetPoint);
    void createOutOfStorageItem(const MergeCell& cell, Point targetPoint);
    void showOutOfStorageAnimation();
    void showPutInStorageAnimation();
    void showUnblockCellAnimation(const MergeCellContent& content);
    void playBlockedItemSound();
    void playSwapSound();
    void setContentMergeable(const MergeCellContent& content, bool isMergeable);
    void showSelectionAnimation(const MergeCell& cell);
    void showHint(const MergeCellContent& a, const MergeCellContent& b);
    void updateTimeConstraint(const MergeCellContent& content);
    void onIdleStateChange(const MergeCellContent& content);
    void playAllIdleAnimations(const MergeCellContent& content);
    void playIdleAnimations(IdleAnimationType type);
    async::Task<> flyAndDestroyTaskItems(MergeCellContentPtr content, Point startingPoint, Vector2 destroyAtPoint);

    void setCellSelectionPoint(const MergeCell& cell);
    void hideSelectedCell(bool showUndo);
    void removeCellSelection();
    void setSelectedCellInfo(const MergeItem& item, const MergeItemInfo& itemInfo);
    void updateSelectedCellActions(const MergeCellContent& content, const MergeItemInfo& itemInfo);
    // The cell may be empty; then the widget shows nothing.
    void showNextPendingContent(const MergeCell& cell);
    void showMessage(std::string_view message);
    void collectConsumables(const MergeItemInfo& itemInfo, const MergeCellContent& content);
    void collectFixedConsumables(const MergeCellContent& content, MergeConsumableType consumableType,
                                 MergeConsumableSource source, std::int32_t amount);

    void renderCloud(const TableCloudInfo& cloud);
    void markCloudAsCanUnlock(const TableCloudInfo& cloud);
    void destroyCloud(const TableCloudInfo& cloud);

    void hideTutorialArrow();
    void showTutorialPendingContent();
    void setTutorialArrowVisibility(bool isVisible);
    void showTutorialMerge(Point a, Point b);
    void showTutorialClick(Point point);

private:
    TableContentRenderer& tableRenderer();
    CellContentRenderer* rendererOf(const MergeCellContent& content);
    void showTutorialArrow();

    MergeGameRunner& gameRunner_;
    bool mergeTutorialActive_ = false;
    Point mergeTutorialA_;
    Point mergeTutorialB_;
};

}  // namespace bw
