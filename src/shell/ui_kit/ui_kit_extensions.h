#pragma once

#include "platform/async/task.h"
#include "platform/engine/vector3.h"

namespace bw::engine {
class GameObject;
}

namespace bw::ui {
class ScrollView;
}

// Centring a scroll view on a point and making the colliders below it drag it. Points are in world space.
namespace bw::UiKitExtensions {

// The offset from the centre of the view's panel to the target, in the panel's local space, on the axes the
// view can move along (0 on the others); z is 0.
engine::Vector3 distanceToTarget(const ui::ScrollView& scrollView, engine::Vector3 target);

// Springs the panel so that the target comes to its centre; neither clamped nor rounded.
void smoothCenterOn(ui::ScrollView& scrollView, engine::Vector3 target, float smoothStrength);

// The target limited so that a panel centred on it stays within the content, on the axes the view can move
// along.
engine::Vector3 clampTargetByScrollBounds(const ui::ScrollView& scrollView, engine::Vector3 target);

// Springs the panel to centre on the clamped target, its position rounded to whole units (halves to even);
// completes when the motion ends, or at once for a view that should not move.
async::Task<> smoothCenterOnAsync(ui::ScrollView& scrollView, engine::Vector3 target, float smoothStrength);

// Every collider on the parent or below it (inactive ones only when asked) drags the scroll view: a
// drag-scroll component is added where there is none and pointed at the view.
void addDragScrollViewColliders(ui::ScrollView& scrollView, engine::GameObject& parent, bool includeInactive);
// The same for the colliders below the view's own object, leaving out inactive ones.
void addDragScrollViewColliders(ui::ScrollView& scrollView);

}  // namespace bw::UiKitExtensions
