#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/subjects/subject_context.h"
#include "core/utils/point.h"
#include "core/utils/vector2.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_info.h"
#include "game/board/model/merge_table.h"
#include "game/board/model/time_constraint_info.h"
#include "game/board/tables/table_cloud_info.h"
#include "platform/async/task.h"
#include "platform/engine/vector3.h"

// What the running board game asks of the board's view. The board screen implements these interfaces; the
// game decides which call answers which event, and in which order.

namespace bw {

class MergeGameRunner;
class MergeInputHandler;
struct MergeSceneTheme;

enum class IdleAnimationType : std::int32_t { Normal = 0, Frequent = 1 };

// What an item does when its production flight arrives.
enum class ProductionArrival : std::int32_t { None = 0, JustProduced = 1, BlockedUnlock = 2 };

enum class FlyCurve : std::int32_t { Linear = 0, EaseOut = 1 };

enum class BoardSound : std::int32_t { Merge, BlockedMerge, SwapBlockedMerge, CreateMergeObject };

enum class TutorialArrowType : std::int32_t { Arrow = 0, Hand = 1, HandInPlace = 2 };

struct ShineColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const ShineColor&) const = default;
};

// The drawing of one content.
class CellContentRenderer {
public:
    virtual ~CellContentRenderer() = default;
    virtual void flyAndAttach(Point point) = 0;
    // Ends with the animation. Positions are cell points, or view positions for flights over the user
    // interface.
    virtual async::Task<> destroyAnimated(Vector2 position, bool overUi) = 0;
    virtual void showAppearAnimation(Point point) = 0;
    virtual async::Task<> showProductionAnimation(Vector2 targetPoint, Vector2 appearPoint,
                                                  ProductionArrival animationOnEnd, FlyCurve flyAnimationCurve,
                                                  float flyAnimationSpeed) = 0;
    virtual void showGeneratorAnimation() = 0;
    virtual void playOutOfStorageAnimation() = 0;
    virtual void playDustAnimation() = 0;
    virtual void setIsMergeable(bool isMergeable) = 0;
    virtual void showHintAnimation() = 0;
    virtual void showSelectedAnimation() = 0;
    virtual void playIdleAnimation(IdleAnimationType type) = 0;
    virtual void startItemDrag() = 0;
    // A position in board units.
    virtual void setDragPosition(Vector2 position) = 0;
    virtual engine::Vector3 worldPosition() const = 0;
    virtual void setTimeConstraint(const std::optional<TimeConstraintInfo>& info) = 0;
    // Whether it shows a closed chest, whose pin can be toggled.
    virtual bool hasClosedChestDisplay() const = 0;
    virtual void toggleClosedChestPin(bool shown) = 0;
    virtual void stopEnergyOverlayAnimations() = 0;
};

class CloudRenderer {
public:
    virtual ~CloudRenderer() = default;
    // Called when the player taps the cloud.
    virtual void setUnlockHandler(std::function<void()> onUnlock) = 0;
    virtual void showCanUnlockAnimation() = 0;
};

// The drawing of the grid's contents and clouds.
class TableContentRenderer {
public:
    virtual ~TableContentRenderer() = default;
    virtual void renderInitialTable(const MergeTable& table) = 0;
    // None when the content has no renderer.
    virtual CellContentRenderer* getContentRenderer(const MergeCellContent& content) = 0;
    virtual void releaseContentRenderer(const MergeCellContent& content) = 0;
    // A new renderer for the cell's content at a cell point.
    virtual CellContentRenderer& createCellContentRenderer(const MergeCell& cell, Point targetPoint) = 0;
    virtual CloudRenderer& createCloudRenderer(const TableCloudInfo& cloud) = 0;
    virtual CloudRenderer* getCloudRenderer(const TableCloudInfo& cloud) = 0;
    virtual void destroyCloudRenderer(const TableCloudInfo& cloud) = 0;
    // The task mark of the cell's item.
    virtual void updateTaskOverlay(const MergeCell& cell, Point point) = 0;
    // The selection frame, at a view position.
    virtual void showActiveCellSprite(Vector2 position) = 0;
    virtual void hideActiveCellSprite() = 0;
};

class MergeInfoPanel {
public:
    virtual ~MergeInfoPanel() = default;
    virtual void init(MergeInputHandler& inputHandler) = 0;
    virtual void setDescriptionHowToPlay() = 0;
    virtual void setDescriptionUndo() = 0;
    virtual void setItemDescription(const MergeItem& item, const MergeItemInfo& itemInfo) = 0;
    virtual void updateAvailableActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) = 0;
};

class PendingContentWidget {
public:
    virtual ~PendingContentWidget() = default;
    // None shows nothing.
    virtual void setContentRenderer(CellContentRenderer* renderer) = 0;
    virtual void playIdleAnimation(IdleAnimationType type) = 0;
};

class ButtonInventoryAnimations {
public:
    virtual ~ButtonInventoryAnimations() = default;
    virtual void playOutOfStorageShine(ShineColor color, std::int32_t times, float extraScale, float speedModifier) = 0;
    virtual void playPutInStorageShine(ShineColor color, std::int32_t times, float extraScale, float speedModifier) = 0;
};

class TutorialArrow {
public:
    virtual ~TutorialArrow() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void stopAlphaTweens() = 0;
    virtual void fadeTo(float alpha, float seconds) = 0;
    virtual void setType(TutorialArrowType type) = 0;
    virtual void setPosition(Vector2 viewPosition) = 0;
    // The hand's press-and-move gesture between two view positions.
    virtual void showPressAndMove(Vector2 from, Vector2 to) = 0;
};

// The board view as the game's logic uses it.
class IRenderingApi {
public:
    virtual ~IRenderingApi() = default;
    // The view position of a cell.
    virtual Vector2 pointToPoint(Point point) const = 0;
    virtual void playSound(BoardSound sound) = 0;
    // Released with the board view.
    virtual ISubjectContext& subjectContext() = 0;
    virtual MergeInfoPanel& infoPanel() = 0;
    virtual PendingContentWidget& pendingContentWidget() = 0;
    virtual TutorialArrow& tutorialArrow() = 0;
    virtual TutorialArrow& pendingContentTutorialArrow() = 0;
    virtual ButtonInventoryAnimations& inventoryAnimations() = 0;
    // A toast in the active scene.
    virtual void showMessage(std::string_view message) = 0;
    // Cancels the pending hint.
    virtual void onMoveStart() = 0;
    // Restarts the hint timer: the mechanics' showHint 2 s later, then every 2 s.
    virtual void onMoveEnd() = 0;
    virtual void showHintImmediately() = 0;
};

// The board view as the running game binds it.
class IBasicAnimationApi : public IRenderingApi {
public:
    virtual TableContentRenderer& contentRenderer() = 0;
    // Binds the view to the running game and draws the grid.
    virtual void init(MergeGameRunner& gameRunner) = 0;
    // The theme may be none.
    virtual void applyTheme(const MergeSceneTheme* theme) = 0;
};

}  // namespace bw
