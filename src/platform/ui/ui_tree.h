#pragma once

#include "platform/engine/affine_transform.h"
#include "platform/render/geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

class UiRoot;
class Widget;

// One active object of a UI tree as the walk reaches it, with what it inherits from above.
struct UiNode {
    engine::GameObject& object;
    const UiRoot& root;
    const engine::AffineTransform& world;  // the object's local space -> world space
    int panelDepth = 0;                    // of the nearest enabled panel on the object or above
    // Alpha of the enabled panels on the object and above it and of the enabled widgets above it (not on it).
    float alpha = 1.0f;
    std::optional<render::RectF> clip;  // in world space, from the clipping panels on the object and above
    std::span<Widget* const> widgets;   // the enabled widgets on the object, in component order
};

using UiVisitor = std::function<void(const UiNode&)>;

// Visits the active objects of the tree under `root`, parents before children, in sibling order.
void walkUiTree(const UiRoot& root, const UiVisitor& visit);

// The enabled roots of active objects that are not below another such root, in creation order.
std::vector<UiRoot*> topUiRoots();

}  // namespace bw::ui
