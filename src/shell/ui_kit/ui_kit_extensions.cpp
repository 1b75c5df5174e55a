/*
 * Moves a scroll view by springing its panel's local position so that a world point ends up at the
 * panel's centre. The offset from the centre to the target is measured in panel space, then
 * subtracted from the panel's position. The awaited variant limits the target to the content first
 * and completes when the spring reports its end. Separately, it makes colliders drag a view.
 */
#include "shell/ui_kit/ui_kit_extensions.h"

#include "core/callbacks/awaitable_callback.h"
#include "core/utils/rounding.h"
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_corners.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/spring_panel.h"

#include <cmath>
#include <memory>

namespace bw::UiKitExtensions {
namespace {

// Given opposite corners of a rectangle, this is its centre.
engine::Vector3 midpoint(engine::Vector3 a, engine::Vector3 b) {
    return (a + b) * 0.5f;
}

engine::Vector3 localPositionOf(const ui::ScrollView& scrollView) {
    return scrollView.transform().localPosition();
}

}  // namespace

// Both points go through the same inverse transform, so the result is free of the panel's world
// position and scale. With the centre at local (10, 0) and the target at (130, 40), a view that
// moves only horizontally gives (120, 0, 0).
engine::Vector3 distanceToTarget(const ui::ScrollView& scrollView, engine::Vector3 target) {
    const std::array<engine::Vector3, 4> corners = ui::panelWorldCorners(scrollView.panel());
    const engine::Transform& panel = scrollView.transform();
    const engine::Vector3 centre = panel.inverseTransformPoint(midpoint(corners[0], corners[2]));
    const engine::Vector3 point = panel.inverseTransformPoint(target);
    return {scrollView.canMoveHorizontally() ? point.x - centre.x : 0.0f,
            scrollView.canMoveVertically() ? point.y - centre.y : 0.0f, 0.0f};
}

void smoothCenterOn(ui::ScrollView& scrollView, engine::Vector3 target, float smoothStrength) {
    // The content moves opposite to the offset: a panel at x = -100 with the target 120 to the
    // right goes to x = -220.
    ui::SpringPanel::begin(scrollView.gameObject(), localPositionOf(scrollView) - distanceToTarget(scrollView, target),
                           smoothStrength);
}

engine::Vector3 clampTargetByScrollBounds(const ui::ScrollView& scrollView, engine::Vector3 target) {
    const render::RectF bounds = scrollView.bounds();
    const engine::Transform& panel = scrollView.transform();
    // The bounds are in panel space while the target is in world space, so they are converted
    // before comparing.
    const engine::Vector3 min = panel.transformPoint({bounds.x, bounds.y, 0.0f});
    const engine::Vector3 max = panel.transformPoint({bounds.right(), bounds.bottom(), 0.0f});
    const std::array<engine::Vector3, 4> corners = ui::panelWorldCorners(scrollView.panel());
    const float halfWidth = std::fabs(corners[2].x - corners[0].x) / 2.0f;
    const float halfHeight = std::fabs(corners[2].y - corners[0].y) / 2.0f;
    // When the content is smaller than the view, lower exceeds upper; std::clamp would be
    // undefined there, while this still returns one of the limits.
    const auto limit = [](float value, float lower, float upper) {
        if (value < lower) return lower;
        return value > upper ? upper : value;
    };
    // With content from x = 0 to 10 and a half width of 2, a target at 9.5 becomes 8.
    if (scrollView.canMoveHorizontally()) target.x = limit(target.x, min.x + halfWidth, max.x - halfWidth);
    if (scrollView.canMoveVertically()) target.y = limit(target.y, min.y + halfHeight, max.y - halfHeight);
    return target;
}

async::Task<> smoothCenterOnAsync(ui::ScrollView& scrollView, engine::Vector3 target, float smoothStrength) {
    if (!scrollView.shouldMove()) co_return;
    const engine::Vector3 distance = distanceToTarget(scrollView, clampTargetByScrollBounds(scrollView, target));
    const engine::Vector3 local = localPositionOf(scrollView);
    const engine::Vector3 destination{roundHalfToEven(local.x - distance.x), roundHalfToEven(local.y - distance.y),
                                      0.0f};
    ui::SpringPanel& spring = ui::SpringPanel::begin(scrollView.gameObject(), destination, smoothStrength);
    AwaitableCallback<> finished;
    // The listener takes itself off after its one call.
    auto listenerId = std::make_shared<ui::Notifier<>::ListenerId>(0);
    *listenerId = spring.onFinished().add([fire = finished.callback(), listenerId, notifier = &spring.onFinished()] {
        // The id is known only after add returns, so the lambda reads it through the shared slot.
        notifier->remove(*listenerId);
        fire();
    });
    co_await finished.Async();
}

void addDragScrollViewColliders(ui::ScrollView& scrollView, engine::GameObject& parent, bool includeInactive) {
    // A drag component already present is reused, so repeated calls do not stack components; its
    // previous view is replaced.
    for (ui::BoxCollider* collider : parent.getComponentsInChildren<ui::BoxCollider>(includeInactive)) {
        ui::DragScrollView* drag = collider->getComponent<ui::DragScrollView>();
        if (!drag) drag = collider->gameObject().addComponent<ui::DragScrollView>();
        drag->setScrollView(&scrollView);
    }
}

void addDragScrollViewColliders(ui::ScrollView& scrollView) {
    addDragScrollViewColliders(scrollView, scrollView.gameObject(), false);
}

}  // namespace bw::UiKitExtensions
