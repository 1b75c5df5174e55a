/*
 * Draws the content of a board cell by hanging an item renderer and optional overlays on one
 * widget, then animates it with tweens on that widget's nodes. renderMainItem has to run before
 * the web and bubble steps, because they tint the renderer it makes. setDepth carries a depth to
 * whatever renderers exist and moves the widget into the matching panel; flights raise it to the
 * flying depth and end in returnToNormal. Scale and position tweens share the root's tween node,
 * so a new animation first stops the running ones on the fields it drives.
 */
#include "board_scene/scene/cell_content_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/board/model/merge_rules.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "shell/tween/u_tween_async_extensions.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

namespace {

using Field = UTweenAction::Field;

float distance(Vector2 a, Vector2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

EasingCurve curveOf(FlyCurve curve) {
    return curve == FlyCurve::EaseOut ? Easing::EaseOut() : Easing::Linear();
}

MergeItemAnimationType arrivalAnimation(ProductionArrival arrival) {
    switch (arrival) {
        case ProductionArrival::JustProduced:
            return MergeItemAnimationType::JustProduced;
        case ProductionArrival::BlockedUnlock:
            return MergeItemAnimationType::BlockedUnlock;
        case ProductionArrival::None:
            break;
    }
    return MergeItemAnimationType::None;
}

}  // namespace

CellContentView::CellContentView(IScreenRenderingApi& renderingApi, CellContentWidget& widget)
    : api_(renderingApi), widget_(&widget) {}

CellContentView::~CellContentView() {
    *alive_ = false;
}

// The angle is measured from the positive y axis, hence atan2(x, y), and the absolute y keeps the
// jump upwards for a target below. From (0, 0) to (3, -1) the vector becomes (3, 1), about 72
// degrees, which is clamped to 60 and gives roughly (0.87, 0.5). Equal points give (0, 1).
Vector2 CellContentView::jumpDirection(Vector2 appearPoint, Vector2 targetPoint) {
    const Vector2 v{targetPoint.x - appearPoint.x, std::abs(targetPoint.y - appearPoint.y)};
    const float maxAngle = kMaxJumpAngle * std::numbers::pi_v<float> / 180.0f;
    const float angle = std::clamp(std::atan2(v.x, v.y), -maxAngle, maxAngle);
    return {std::sin(angle), std::cos(angle)};
}

// The minimum applies before the division, so at speed 2 the shortest flight is 0.2 s, not 0.4. At
// that speed 400 pixels take max(0.5, 0.4) / 2 = 0.25 s. The speed must be above zero.
float CellContentView::flyDuration(float distance, float speed) {
    return std::max(distance / IDLE_FLYING_SPEED, MIN_FLY_DURATION) / speed;
}

// The callback holds only a weak pointer to the flag, so a tween that fires late finds it expired
// or false and leaves the destroyed view alone. The captured this is used only after that check.
CallbackVoid CellContentView::whileAlive(std::function<void(CellContentView&)> call) {
    return [this, alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) call(*this);
    };
}

engine::GameObject* CellContentView::attachTemplate(const std::string& templateName, engine::GameObject& parent) {
    auto instance = engine::Engine::current().templates().instantiate(templateName, &parent);
    if (!instance || !instance->root) return nullptr;
    instance->root->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    return instance->root;
}

// Null content still asks for a renderer, with a null item, and the result may itself be null, so
// later uses check itemRenderer_. Overlays made earlier are left as they are.
void CellContentView::renderMainItem(const MergeCellContentPtr& content) {
    content_ = content;
    itemRenderer_ = api_.createItemRenderer(content ? content->item : nullptr);
    if (itemRenderer_ && widget_) itemRenderer_->renderSelf(*this, widget_->contentNode->gameObject());
}

template <typename R>
std::unique_ptr<R> CellContentView::makeOverlay(const MergeItemPtr& item, engine::GameObject* parent) {
    auto renderer = std::make_unique<R>();
    renderer->init(api_, item);
    if (parent) renderer->renderSelf(*this, *parent);
    return renderer;
}

void CellContentView::appendProductionIndicatorWidget(const MergeItemPtr& item) {
    if (!widget_) return;
    energy_ = makeOverlay<EnergyOverlayRenderer>(item, &widget_->contentNode->gameObject());
}

void CellContentView::appendTaskItemOverlay() {
    if (!widget_) return;
    taskMark_ = makeOverlay<TaskItemOverlayRenderer>(nullptr, &widget_->contentNode->gameObject());
}

void CellContentView::appendTimeConstraintWidget() {
    if (!widget_) return;
    timer_ = makeOverlay<TimeConstraintRenderer>(nullptr, &widget_->contentNode->gameObject());
}

void CellContentView::appendClosedChestWidget() {
    if (!widget_) return;
    closedChest_ = makeOverlay<ClosedChestRenderer>(nullptr, &widget_->contentNode->gameObject());
}

void CellContentView::makeBlockedWithWeb() {
    if (!widget_) return;
    // The web goes on the root node, so the content node's own scale does not affect it.
    web_ = makeOverlay<BlockedWebRenderer>(nullptr, &widget_->rootNode->gameObject());
    widget_->contentTweenNode->setScale({1.0f, 1.0f});
    if (itemRenderer_) itemRenderer_->setTint(MergeItemTint::BlockedItem);
}

void CellContentView::makeBubbleItem() {
    if (!widget_) return;
    bubble_ = makeOverlay<BubbleRenderer>(nullptr, &widget_->rootNode->gameObject());
    if (BubbleWidget* bubble = bubble_->itemWidget()) bubble->setVideoBubble(false);
    // Only the item shrinks, as the bubble hangs on the root. Scales on the root's tween node
    // multiply with this one: at the drag scale of 1.3 the item shows at 1.17.
    widget_->contentTweenNode->setScale({0.9f, 0.9f});
    if (itemRenderer_) itemRenderer_->setTint(MergeItemTint::UnderBubble);
}

void CellContentView::setDepth(ZDepth depth, Point point) {
    if (itemRenderer_) itemRenderer_->setDepth(depth, point);
    if (energy_) energy_->setDepth(depth, point);
    if (taskMark_) taskMark_->setDepth(depth, point);
    if (timer_) timer_->setDepth(depth, point);
    if (web_) web_->setDepth(depth, point);
    if (bubble_) bubble_->setDepth(depth, point);
    if (closedChest_) closedChest_->setDepth(depth, point);
    engine::GameObject* zone = api_.getPanel(depth);
    if (!widget_ || !zone) return;
    engine::GameObject& root = widget_->gameObject();
    if (root.transform().parent() == &zone->transform()) return;
    // Changing the parent can shift the widget on screen, so its world position is read first and
    // written back afterwards.
    const engine::Vector3 world = root.transform().position();
    root.setParent(zone);
    root.transform().setPosition(world);
}

void CellContentView::returnToNormal(Point point) {
    setDepth(ZDepth::ItemsNormal, point);
    fadeTaskMark(true);
}

void CellContentView::nameAfter(Point point) {
    if (widget_) widget_->gameObject().setName(fmt::format("CellContent_({},{})", point.x, point.y));
}

void CellContentView::fadeTaskMark(bool visible) {
    if (taskMark_) taskMark_->setWidgetVisible(visible);
}

// Stops only the scale, so a move already running on the same node goes on.
void CellContentView::stopScale() {
    if (widget_) api_.tween().stopAllActionsByField(widget_->tweenNode.get(), Field::Scale);
}

void CellContentView::stopPositionAndScale() {
    if (!widget_) return;
    stopScale();
    api_.tween().stopAllActionsByField(widget_->tweenNode.get(), Field::Position);
}

void CellContentView::playItemAnimation(MergeItemAnimationType type, float delay) {
    if (itemRenderer_ && type != MergeItemAnimationType::None) itemRenderer_->playAnimation(delay, type);
}

// Returns the flight time in seconds, or 0 without a widget. The start position is read after
// setDepth, which may have changed the node's parent. Old tweens are stopped first, or two moves
// would pull the node to different places.
float CellContentView::showFlyAnimationSegment(Vector2 targetPosition, const EasingCurve& curve, float speed) {
    if (!widget_) return 0.0f;
    setDepth(ZDepth::FlyingDepth, Point(0, 0));
    const Point rounded(targetPosition);
    UTweenable* node = widget_->tweenNode.get();
    const Vector2 end = api_.tableRenderingInfo().pointToPoint(targetPosition);
    const float duration = flyDuration(distance(node->getPosition(), end), speed);
    stopPositionAndScale();
    api_.tween().runAction(node, UTweenAction::ScaleTo(SCALE_ON_DRAG_DURATION, 1.0f));
    // The landing step goes through whileAlive because the view may be released in mid-flight. It
    // restores the normal depth at the rounded target cell and shows the task mark again.
    api_.tween().runAction(node, UTweenAction::Ease(curve, UTweenAction::MoveTo(duration, end))
                                     ->then(UTweenAction::CallFunc(whileAlive(
                                         [rounded](CellContentView& self) { self.returnToNormal(rounded); }))));
    return duration;
}

// Speed 2 halves the flight time: 800 pixels take 0.5 s.
void CellContentView::flyAndAttach(Point point) {
    fadeTaskMark(false);
    nameAfter(point);
    showFlyAnimationSegment(point, Easing::EaseInOut(), 2.0f);
}

// Moves to the position and shrinks to nothing over the same 0.15 s; the task follows the shrink.
// Without a widget it comes back cancelled.
async::Task<> CellContentView::destroyAnimated(Vector2 position, bool overUi) {
    if (!widget_) return async::Task<>::canceled();
    fadeTaskMark(false);
    setDepth(overUi ? ZDepth::DraggingDepth : ZDepth::PreDestroy, Point(position));
    stopPositionAndScale();
    UTweenable* node = widget_->tweenNode.get();
    api_.tween().runAction(node,
                           UTweenAction::MoveTo(DESTROY_DURATION, api_.tableRenderingInfo().pointToPoint(position)));
    // The callback captures the game object rather than the view, so the widget is still destroyed
    // at the end if the view has been released meanwhile.
    const engine::Ref<engine::GameObject> root(&widget_->gameObject());
    return UTweenAsyncExtensions::runActionAsync(
        api_.tween(), node, UTweenAction::ScaleTo(DESTROY_DURATION, 0.0f)->then(UTweenAction::CallFunc([root] {
            engine::destroy(root.get());
        })));
}

void CellContentView::destroy() {
    if (itemRenderer_) itemRenderer_->destroy();
    if (widget_) engine::destroy(&widget_->gameObject());
}

void CellContentView::showAppearAnimation(Point point) {
    returnToNormal(point);
    if (!widget_) return;
    stopScale();
    UTweenable* node = widget_->tweenNode.get();
    // Set to zero only after stopScale, as a scale still running would overwrite it. The back
    // easing grows a little past full size before it settles at 1.
    node->setScale({0.0f, 0.0f});
    api_.tween().runAction(node,
                           UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(APPEAR_DURATION, 1.0f)));
}

// The node is not placed at appearPoint here: the move starts from where it already stands, and
// appearPoint only shapes the jump. The returned task follows the movement, so it lasts 0.15 s for
// the jump plus the flight time.
async::Task<> CellContentView::showProductionAnimation(Vector2 targetPoint, Vector2 appearPoint,
                                                       ProductionArrival animationOnEnd, FlyCurve flyAnimationCurve,
                                                       float flyAnimationSpeed) {
    if (!widget_) return async::Task<>::canceled();
    isFlying_ = true;
    fadeTaskMark(false);
    const Vector2 dir = jumpDirection(appearPoint, targetPoint);
    stopPositionAndScale();
    UTweenable* node = widget_->tweenNode.get();
    node->setScale({0.0f, 0.0f});
    setDepth(ZDepth::FlyingDepth, Point(0, 0));
    const TableRenderingInfo& info = api_.tableRenderingInfo();
    const Vector2 jump =
        info.pointToPoint(Vector2{appearPoint.x + dir.x * NEW_ITEM_JUMP, appearPoint.y + dir.y * NEW_ITEM_JUMP});
    const Vector2 end = info.pointToPoint(targetPoint);
    const float duration = flyDuration(distance(jump, end), flyAnimationSpeed);
    const Point rounded(targetPoint);
    const MergeItemAnimationType arrival = arrivalAnimation(animationOnEnd);
    api_.tween().runAction(
        node,
        UTweenAction::ScaleTo(kJumpDuration, SCALE_ON_DRAG)->then(UTweenAction::ScaleTo(SCALE_ON_DRAG_DURATION, 1.0f)));
    TweenActionPtr flight =
        UTweenAction::MoveTo(kJumpDuration, jump)
            ->then(UTweenAction::CallFunc(whileAlive([arrival, duration](CellContentView& self) {
                // Cleared after the jump, not on landing, so hints are held back only for the
                // first 0.15 s.
                self.isFlying_ = false;
                // Delayed to begin 0.4 s before landing: a 1 s flight waits 0.6 s, while a flight
                // of 0.4 s or less starts it at once.
                self.playItemAnimation(arrival, std::max(0.0f, duration - MIN_FLY_DURATION));
            })))
            ->then(UTweenAction::Ease(curveOf(flyAnimationCurve), UTweenAction::MoveTo(duration, end)))
            ->then(
                UTweenAction::CallFunc(whileAlive([rounded](CellContentView& self) { self.returnToNormal(rounded); })));
    return UTweenAsyncExtensions::runActionAsync(api_.tween(), node, std::move(flight));
}

void CellContentView::showGeneratorAnimation() {
    if (!widget_) return;
    stopScale();
    api_.tween().runAction(widget_->tweenNode.get(),
                           UTweenAction::ScaleTo(0.15f, 1.4f)
                               ->then(UTweenAction::Ease(Easing::EaseElasticOut(), UTweenAction::ScaleTo(1.0f, 1.0f))));
}

void CellContentView::playOutOfStorageAnimation() {
    playItemAnimation(MergeItemAnimationType::OutOfStorage);
}

void CellContentView::playDustAnimation() {
    playItemAnimation(MergeItemAnimationType::BlockedUnlock);
}

void CellContentView::setIsMergeable(bool isMergeable) {
    playItemAnimation(isMergeable ? MergeItemAnimationType::ShowCanMerge : MergeItemAnimationType::HideCanMerge);
}

// Plays two pulses of 0.8 s each, 1.6 s in all. Refused while isFlying_ is set, because stopScale
// would cut off the growth from zero that showProductionAnimation has started.
void CellContentView::showHintAnimation() {
    if (isFlying_ || !widget_) return;
    stopScale();
    api_.tween().runAction(
        widget_->tweenNode.get(),
        UTweenAction::Repeat(UTweenAction::ScaleTo(0.3f, 1.35f)
                                 ->then(UTweenAction::Ease(Easing::EaseInOut(), UTweenAction::ScaleTo(0.5f, 1.0f))),
                             2));
}

void CellContentView::showSelectedAnimation() {
    if (!widget_) return;
    stopScale();
    UTweenable* node = widget_->tweenNode.get();
    node->setScale({0.8f, 0.8f});
    api_.tween().runAction(node, UTweenAction::Ease(Easing::EaseElasticOut(), UTweenAction::ScaleTo(0.8f, 1.0f)));
}

// The guard ensures that the content and its idle info exist before they are dereferenced.
// Frequent plays at most one highlight, pending items before opened chests. Otherwise the energy
// overlay and the item are handled separately, so canProduce can animate both.
void CellContentView::playIdleAnimation(IdleAnimationType type) {
    if (!hasIdleAnimation()) return;
    const IdleBehaviourInfo& idle = *content_->idleBehaviourInfo;
    if (type == IdleAnimationType::Frequent) {
        if (idle.isPendingItem)
            playItemAnimation(MergeItemAnimationType::PendingItemsHighlight);
        else if (idle.isOpenedChest)
            playItemAnimation(MergeItemAnimationType::OpenChestHighlight);
        return;
    }
    if (energy_) {
        if (idle.canProduce) energy_->playAnimation(0.0f, MergeItemAnimationType::CanProduce);
        if (idle.needsEnergy) energy_->playAnimation(0.0f, MergeItemAnimationType::NeedsEnergy);
    }
    if (idle.canProduce) playItemAnimation(MergeItemAnimationType::CanProduce);
    if (idle.isMaxLevelConsumable) playItemAnimation(MergeItemAnimationType::CanConsume);
}

void CellContentView::startItemDrag() {
    setDepth(ZDepth::DraggingDepth, Point(0, 0));
    if (widget_) {
        stopScale();
        api_.tween().runAction(widget_->tweenNode.get(), UTweenAction::ScaleTo(SCALE_ON_DRAG_DURATION, SCALE_ON_DRAG));
    }
    fadeTaskMark(false);
}

void CellContentView::setDragPosition(Vector2 position) {
    if (!widget_) return;
    // The result is local to the current parent, so the zone chosen by startItemDrag decides where
    // the widget lands.
    const Vector2 local = api_.tableRenderingInfo().pointToPointFlexible(position);
    widget_->transform().setLocalPosition({local.x, local.y, 0.0f});
}

engine::Vector3 CellContentView::worldPosition() const {
    return widget_ ? widget_->transform().position() : engine::Vector3{};
}

void CellContentView::setPosition(engine::Vector3 globalPosition) {
    if (widget_) widget_->transform().setPosition(globalPosition);
}

void CellContentView::attachTo(engine::GameObject& parent) {
    if (!widget_) return;
    widget_->gameObject().setParent(&parent);
    widget_->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

// The info is not stored: without a timer the call has no effect, so appendTimeConstraintWidget
// must come first.
void CellContentView::setTimeConstraint(const std::optional<TimeConstraintInfo>& info) {
    if (timer_) timer_->setConstraint(info);
}

void CellContentView::toggleClosedChestPin(bool shown) {
    if (closedChest_) closedChest_->togglePin(shown);
}

void CellContentView::stopEnergyOverlayAnimations() {
    if (energy_) energy_->stopAnimations();
}

// The overlay is made on first use and kept by hideTaskItem, so later calls only switch its
// visibility.
void CellContentView::showTaskItem() {
    if (taskMark_)
        taskMark_->changeWidgetVisibleStatus(true);
    else
        appendTaskItemOverlay();
}

void CellContentView::hideTaskItem() {
    if (taskMark_) taskMark_->changeWidgetVisibleStatus(false);
}

// Gives a depth to the mark alone, as one that showTaskItem makes after setDepth has not received
// any yet.
void CellContentView::setDepthOfTaskItem(Point point) {
    if (taskMark_) taskMark_->setDepth(ZDepth::ItemsNormal, point);
}

}  // namespace bw
