/*
 * Scrolls by moving the panel's object and shifting its clip offset the opposite way. Immediate
 * moves go through moveRelative, while animated ones are left to SpringPanel, which makes the same
 * paired change on each step. A press claims one touch, drags with that id move the content, and
 * the release passes to restrictWithinBounds. Code here that takes over the position at once
 * disables the spring first, since two movers would pull against each other.
 */
#include "platform/ui/scroll_view.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/spring_panel.h"
#include "platform/ui/widget_bounds.h"

#include <cmath>

namespace bw::ui {
namespace {

// Movement below this is left alone: it is rounding, not a content out of its bounds.
constexpr float kRestrictTolerance = 0.1f;
// shouldMove and axisOffset share this threshold, so content that counts as too small to scroll is
// also the content that gets aligned instead of clamped.
constexpr float kFitTolerance = 0.5f;

// How far the range [low, high] must move to cover the view's range, or, when it is smaller, to start where
// the view starts (`alignToHigh`: the view's high end).
float axisOffset(float low, float high, float viewLow, float viewHigh, bool alignToHigh) {
    // With a view of 0 to 100, content at 30 to 70 fits and moves by -30, or by +30 when aligned
    // to the high end. Larger content at 20 to 180 moves by -20 to close the gap at the low end,
    // and at -100 to 60 by +40.
    if (high - low <= viewHigh - viewLow + kFitTolerance) return alignToHigh ? viewHigh - high : viewLow - low;
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

ScrollView::ScrollView() {
    // A Panel that is already there keeps its own clipping mode.
    if (!gameObject().getComponent<Panel>()) gameObject().addComponent<Panel>()->setClipping(Clipping::Rect);
}

Panel& ScrollView::panel() const {
    return *getComponent<Panel>();
}

render::RectF ScrollView::bounds() const {
    return relativeWidgetBounds(gameObject(), gameObject()).value_or(render::RectF{});
}

bool ScrollView::shouldMove() const {
    const render::RectF content = bounds();
    const render::RectF view = panel().localClipRect();
    return (canMoveHorizontally() && content.width > view.width + kFitTolerance) ||
           (canMoveVertically() && content.height > view.height + kFitTolerance);
}

void ScrollView::moveRelative(engine::Vector3 relative) {
    engine::Transform& placement = transform();
    placement.setLocalPosition(placement.localPosition() + relative);
    Panel& clipping = panel();
    const render::Vec2 offset = clipping.clipOffset();
    // Both changes must stay paired: moving the object by +30 alone would carry the clipped area
    // along by 30.
    clipping.setClipOffset({offset.x - relative.x, offset.y - relative.y});
}

render::Vec2 ScrollView::constrainOffset() const {
    const render::RectF content = bounds();
    const render::RectF view = panel().localClipRect();
    // Local y grows upwards here, so the high end is the top and short content hangs from it.
    return {axisOffset(content.x, content.right(), view.x, view.right(), false),
            axisOffset(content.y, content.bottom(), view.y, view.bottom(), true)};
}

void ScrollView::resetPosition() {
    // A spring still running would pull the content back towards its old target.
    if (SpringPanel* spring = getComponent<SpringPanel>()) spring->setEnabled(false);
    const render::RectF content = bounds();
    const render::RectF view = panel().localClipRect();
    const float x = canMoveHorizontally() ? view.x - content.x : 0.0f;
    const float y = canMoveVertically() ? view.bottom() - content.bottom() : 0.0f;
    moveRelative({x, y, 0.0f});
}

bool ScrollView::restrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    render::Vec2 offset = constrainOffset();
    // Axes that may not move are cleared before the tolerance test, so an overshoot there neither
    // moves the content nor makes the answer true.
    if (!horizontal || !canMoveHorizontally()) offset.x = 0.0f;
    if (!vertical || !canMoveVertically()) offset.y = 0.0f;
    if (std::fabs(offset.x) < kRestrictTolerance && std::fabs(offset.y) < kRestrictTolerance) return false;
    if (instant) {
        if (SpringPanel* spring = getComponent<SpringPanel>()) spring->setEnabled(false);
        moveRelative({offset.x, offset.y, 0.0f});
    } else {
        SpringPanel::begin(gameObject(), transform().localPosition() + engine::Vector3{offset.x, offset.y, 0.0f},
                           kSpringStrength);
    }
    return true;
}

void ScrollView::press(bool pressed, const PointerEvent& event) {
    if (pressed) {
        // A second finger cannot take over a drag, and content that fits never claims the touch.
        if (dragTouch_ || !shouldMove()) return;
        dragTouch_ = event.touchId;
        if (SpringPanel* spring = getComponent<SpringPanel>()) spring->setEnabled(false);
        return;
    }
    // An empty dragTouch_ equals no id, so the release of a touch that was not claimed does
    // nothing.
    if (dragTouch_ != event.touchId) return;
    dragTouch_.reset();
    if (restrictWithinPanel_) restrictWithinBounds(false);
}

void ScrollView::drag(const PointerEvent& event) {
    if (dragTouch_ != event.touchId) return;
    // The drag in the space the panel's object moves in.
    const engine::Transform* parent = transform().parent();
    const engine::AffineTransform toParent = parent ? parent->worldToLocal() : engine::AffineTransform{};
    // Subtracting two transformed points cancels the parent's translation and keeps its scale and
    // rotation: under a parent scaled by 2, a world drag of 10 becomes 5.
    const engine::Vector3 from = toParent.apply({0.0f, 0.0f, 0.0f});
    const engine::Vector3 to = toParent.apply({event.worldDelta.x, event.worldDelta.y, 0.0f});
    engine::Vector3 delta{canMoveHorizontally() ? to.x - from.x : 0.0f, canMoveVertically() ? to.y - from.y : 0.0f,
                          0.0f};
    if (restrictWithinPanel_) {
        // Measured before the move, so the step that first crosses a bound still counts in full
        // and the halving starts with the next one.
        const render::Vec2 outside = constrainOffset();
        if (std::fabs(outside.x) >= kRestrictTolerance) delta.x *= 0.5f;
        if (std::fabs(outside.y) >= kRestrictTolerance) delta.y *= 0.5f;
    }
    moveRelative(delta);
}

}  // namespace bw::ui
