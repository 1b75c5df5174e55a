/*
 * Works out a collider's box and depth at each call instead of storing them, so both follow the
 * widget's changes.
 */
#include "platform/ui/box_collider.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <limits>

namespace bw::ui {

render::RectF BoxCollider::localBox() const {
    if (box_) return *box_;
    if (const Widget* widget = getComponent<Widget>()) return widget->localRect();
    return {};
}

int BoxCollider::depth() const {
    if (const Widget* widget = getComponent<Widget>()) return widget->depth();
    // Starting from the lowest int puts a collider with no widget on or below its object under the
    // others.
    int depth = std::numeric_limits<int>::min();
    for (const Widget* widget : getComponentsInChildren<Widget>(true)) depth = std::max(depth, widget->depth());
    return depth;
}

void setCollidersEnabled(engine::GameObject& subtree, bool enabled) {
    for (BoxCollider* collider : subtree.getComponentsInChildren<BoxCollider>(true)) collider->setEnabled(enabled);
}

}  // namespace bw::ui
