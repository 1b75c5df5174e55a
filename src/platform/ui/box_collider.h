#pragma once

#include "platform/engine/component.h"
#include "platform/render/geometry.h"

#include <optional>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

// Makes its object take touches (see UiCamera). Its box follows the rectangle of the widget on the same
// object unless a box of its own is set.
class BoxCollider : public engine::Component {
public:
    // In the object's local space (x, y: bottom-left corner); empty without a box or a widget.
    render::RectF localBox() const;
    void setBox(render::RectF box) { box_ = box; }
    void followWidget() { box_.reset(); }

    // The depth it is hit by among colliders of the same panel depth: the widget's on its object, else the
    // highest of the widgets below it, else below every widget.
    int depth() const;

private:
    std::optional<render::RectF> box_;
};

// Switches every collider on `subtree` and below it, on active and inactive objects, on or off.
void setCollidersEnabled(engine::GameObject& subtree, bool enabled);

}  // namespace bw::ui
