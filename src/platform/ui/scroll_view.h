#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/render/geometry.h"
#include "platform/ui/pointer_handler.h"

#include <optional>

namespace bw::ui {

class Panel;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };

// Scrolls the content below its panel (the clipping Panel on the same object, added when missing): the
// panel's object moves and its clip offset moves back by as much, so the clipped area stays in place while
// the content slides through it. Drags come from the colliders of the content (DragScrollView). While the
// content is dragged past its bounds it follows at half speed; on release it springs back within the bounds.
// The content's bounds are those of the widgets below the panel, in the panel's local space; the view is the
// panel's clip region. Content that fits the view on every axis it may move along does not move.
class ScrollView : public engine::Component {
public:
    // The strength of the spring back within the bounds.
    static constexpr float kSpringStrength = 13.0f;

    ScrollView();

    ScrollMovement movement() const { return movement_; }
    void setMovement(ScrollMovement movement) { movement_ = movement; }
    // Whether a release springs the content back within the bounds (on by default).
    bool restrictWithinPanel() const { return restrictWithinPanel_; }
    void setRestrictWithinPanel(bool restrict) { restrictWithinPanel_ = restrict; }

    Panel& panel() const;
    bool canMoveHorizontally() const { return movement_ != ScrollMovement::Vertical; }
    bool canMoveVertically() const { return movement_ != ScrollMovement::Horizontal; }
    // Whether the content is larger than the view on an axis it may move along.
    bool shouldMove() const;
    // The content in the panel's local space; empty at the origin without content.
    render::RectF bounds() const;

    // Moves the content by `relative` (the panel's local units) and its clip offset back by as much.
    void moveRelative(engine::Vector3 relative);
    // Puts the content's top-left corner on the view's top-left corner, at once, on the axes it may move along.
    void resetPosition();
    // Moves the content back within the bounds on the chosen axes (among those it may move along): at once,
    // or by the spring. A view larger than its content keeps the content at its top-left. Answers whether it
    // had to move.
    bool restrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);

    // What DragScrollView forwards. A press stops the spring; only the touch that pressed drags.
    void press(bool pressed, const PointerEvent& event);
    void drag(const PointerEvent& event);
    bool isDragging() const { return dragTouch_.has_value(); }

protected:
    void onDisable() override { dragTouch_.reset(); }

private:
    // How far the content must move to lie within the bounds (0 where it does).
    render::Vec2 constrainOffset() const;

    ScrollMovement movement_ = ScrollMovement::Vertical;
    bool restrictWithinPanel_ = true;
    std::optional<int> dragTouch_;
};

}  // namespace bw::ui
