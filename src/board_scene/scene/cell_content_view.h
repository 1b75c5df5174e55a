#pragma once

#include <memory>
#include <string>

#include "board_scene/rendering/closed_chest_overlay.h"
#include "board_scene/rendering/energy_overlay.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "board_scene/rendering/task_item_overlay.h"
#include "board_scene/rendering/time_constraint_overlay.h"
#include "board_scene/rendering/web_and_bubble_overlays.h"
#include "board_scene/scene/cell_content_widget.h"
#include "game/board/game/board_view_api.h"
#include "game/board/model/merge_cell.h"
#include "platform/engine/ref.h"
#include "shell/tween/easing.h"

namespace bw {

// Draws one board content: its widget made from the cell-content template, the item renderer and the
// overlays its state calls for, and every animation the board game asks of it. Tween callbacks outlive
// nothing: once this renderer is gone (released by the board game) they do nothing.
class CellContentView : public CellContentRenderer, public IContentTemplateHost {
public:
    static constexpr float SCALE_ON_DRAG = 1.3f;
    static constexpr float SCALE_ON_DRAG_DURATION = 0.2f;
    static constexpr float DESTROY_DURATION = 0.15f;
    static constexpr float APPEAR_DURATION = 0.3f;
    static constexpr float IDLE_FLYING_SPEED = 800.0f;
    static constexpr float NEW_ITEM_JUMP = 0.3f;
    static constexpr float MIN_FLY_DURATION = 0.4f;
    static constexpr float kJumpDuration = 0.15f;
    static constexpr float kMaxJumpAngle = 60.0f;

    // Takes the widget made for it in the items zone.
    CellContentView(IScreenRenderingApi& renderingApi, CellContentWidget& widget);
    ~CellContentView() override;
    CellContentView(const CellContentView&) = delete;
    CellContentView& operator=(const CellContentView&) = delete;

    // The unit direction in which a produced item jumps out of its producer towards its target: straight up,
    // leaning at most 60 degrees to the target's side.
    static Vector2 jumpDirection(Vector2 appearPoint, Vector2 targetPoint);
    // Seconds a flight of `distance` pixels takes at `speed`.
    static float flyDuration(float distance, float speed);

    void renderMainItem(const MergeCellContentPtr& content);
    void appendProductionIndicatorWidget(const MergeItemPtr& item);
    void appendTaskItemOverlay();
    void appendTimeConstraintWidget();
    void appendClosedChestWidget();
    void makeBlockedWithWeb();
    void makeBubbleItem();
    void setDepth(ZDepth depth, Point point);
    void attachToInitialPoint(Point point) { returnToNormal(point); }
    void returnToNormal(Point point);
    // Names the widget after the cell.
    void nameAfter(Point point);
    float showFlyAnimationSegment(Vector2 targetPosition, const EasingCurve& curve, float speed);
    void showTaskItem();
    void hideTaskItem();
    void setDepthOfTaskItem(Point point);
    bool hasIdleAnimation() const { return content_ && content_->idleBehaviourInfo.has_value(); }
    void setPosition(engine::Vector3 globalPosition);
    // Makes the widget a child of `parent` at its origin; the next depth change takes it back to a zone.
    void attachTo(engine::GameObject& parent);
    // Destroys the widget now.
    void destroy();

    CellContentWidget* widget() const { return widget_.get(); }
    const MergeCellContentPtr& currentContent() const { return content_; }
    IMergeItemRenderer* itemRenderer() const { return itemRenderer_.get(); }
    EnergyOverlayRenderer* energyOverlayRenderer() const { return energy_.get(); }
    TaskItemOverlayRenderer* taskItemOverlayRenderer() const { return taskMark_.get(); }
    TimeConstraintRenderer* timeConstraintRenderer() const { return timer_.get(); }
    ClosedChestRenderer* closedChestRenderer() const { return closedChest_.get(); }
    BlockedWebRenderer* blockedWebRenderer() const { return web_.get(); }
    BubbleRenderer* bubbleRenderer() const { return bubble_.get(); }
    bool isFlying() const { return isFlying_; }

    // IContentTemplateHost.
    engine::GameObject* attachTemplate(const std::string& templateName, engine::GameObject& parent) override;

    // CellContentRenderer.
    void flyAndAttach(Point point) override;
    async::Task<> destroyAnimated(Vector2 position, bool overUi) override;
    void showAppearAnimation(Point point) override;
    async::Task<> showProductionAnimation(Vector2 targetPoint, Vector2 appearPoint, ProductionArrival animationOnEnd,
                                          FlyCurve flyAnimationCurve, float flyAnimationSpeed) override;
    void showGeneratorAnimation() override;
    void playOutOfStorageAnimation() override;
    void playDustAnimation() override;
    void setIsMergeable(bool isMergeable) override;
    void showHintAnimation() override;
    void showSelectedAnimation() override;
    void playIdleAnimation(IdleAnimationType type) override;
    void startItemDrag() override;
    void setDragPosition(Vector2 position) override;
    engine::Vector3 worldPosition() const override;
    void setTimeConstraint(const std::optional<TimeConstraintInfo>& info) override;
    bool hasClosedChestDisplay() const override { return closedChest_ != nullptr; }
    void toggleClosedChestPin(bool shown) override;
    void stopEnergyOverlayAnimations() override;

private:
    template <typename R>
    std::unique_ptr<R> makeOverlay(const MergeItemPtr& item, engine::GameObject* parent);
    void fadeTaskMark(bool visible);
    void stopScale();
    void stopPositionAndScale();
    void playItemAnimation(MergeItemAnimationType type, float delay = 0.0f);
    // Runs `call` on this renderer while it exists.
    CallbackVoid whileAlive(std::function<void(CellContentView&)> call);

    IScreenRenderingApi& api_;
    engine::Ref<CellContentWidget> widget_;
    MergeCellContentPtr content_;
    MergeItemRendererPtr itemRenderer_;
    std::unique_ptr<EnergyOverlayRenderer> energy_;
    std::unique_ptr<TaskItemOverlayRenderer> taskMark_;
    std::unique_ptr<TimeConstraintRenderer> timer_;
    std::unique_ptr<ClosedChestRenderer> closedChest_;
    std::unique_ptr<BlockedWebRenderer> web_;
    std::unique_ptr<BubbleRenderer> bubble_;
    bool isFlying_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
