/*
 * Walks a UI tree depth first and hands a visitor each active object with its world placement and
 * the panel depth, alpha and clip it inherits. Inherited state is passed by value down the
 * recursion, so what a panel changes reaches its own subtree but not its siblings. A separate
 * search picks the roots to start from, so that a nested root's widgets are not visited twice.
 */
#include "platform/ui/ui_tree.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_placement.h"

namespace bw::ui {
namespace {

// What an object takes over from its ancestors. The defaults apply at the root: depth 0, opaque,
// not clipped.
struct Inherited {
    int panelDepth = 0;
    float alpha = 1.0f;
    std::optional<render::RectF> clip;
};

// The placement under the parent; without a turn it needs no trigonometry.
engine::AffineTransform localToParent(const engine::Transform& transform) {
    if (transform.localEulerAngles() != engine::Vector3::zero()) return transform.localToParent();
    engine::AffineTransform placement;
    const engine::Vector3& scale = transform.localScale();
    placement.linear[0][0] = scale.x;
    placement.linear[1][1] = scale.y;
    placement.linear[2][2] = scale.z;
    placement.translation = transform.localPosition();
    return placement;
}

class Walker {
public:
    Walker(const UiRoot& root, const UiVisitor& visit) : root_(root), visit_(visit) {}

    void walk(engine::GameObject& object, const engine::AffineTransform& world, Inherited state) {
        const std::size_t firstWidget = widgets_.size();
        float widgetAlpha = 1.0f;
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            engine::Component* component = object.componentAt(i);
            if (!component->enabled()) continue;
            if (auto* widget = dynamic_cast<Widget*>(component)) {
                widgets_.push_back(widget);
                widgetAlpha *= widget->alpha();
            } else if (const auto* panel = dynamic_cast<const Panel*>(component)) {
                // With several enabled panels on one object the last one sets the depth, while
                // their alphas multiply and their clip regions intersect.
                state.panelDepth = panel->depth();
                state.alpha *= panel->alpha();
                if (panel->clipping() == Clipping::Rect) {
                    const render::RectF region = worldBounds(world, panel->localClipRect());
                    state.clip = state.clip ? intersect(*state.clip, region) : region;
                }
            }
        }
        // The span points into the walker's shared buffer and the node holds references to the
        // walk's values, so a visitor must not keep them after it returns.
        visit_(UiNode{object, root_, world, state.panelDepth, state.alpha, state.clip,
                      std::span<Widget* const>(widgets_.data() + firstWidget, widgets_.size() - firstWidget)});
        // Empties the buffer for the children, which reuse its storage.
        widgets_.resize(firstWidget);
        // Widget alpha is added only after the visit because it applies to the objects below. With
        // a panel at 0.5 and a widget at 0.8, this node reports 0.5 and its children start from
        // 0.4.
        state.alpha *= widgetAlpha;
        for (std::size_t i = 0; i < object.childCount(); ++i) {
            engine::GameObject* child = object.child(i);
            // The object's own flag is enough here, since the walk only gets this far through
            // active parents.
            if (!child->activeSelf()) continue;
            walk(*child, world * localToParent(child->transform()), state);
        }
    }

private:
    const UiRoot& root_;
    const UiVisitor& visit_;
    std::vector<Widget*> widgets_;
};

}  // namespace

void walkUiTree(const UiRoot& root, const UiVisitor& visit) {
    engine::GameObject& object = root.gameObject();
    // The walk looks downwards only, so an inactive ancestor of the root has to be caught here.
    if (!object.activeInHierarchy()) return;
    Walker(root, visit).walk(object, object.transform().localToWorld(), {});
}

std::vector<UiRoot*> topUiRoots() {
    std::vector<UiRoot*> tops;
    for (UiRoot* root : UiRoot::all()) {
        if (!root->isActiveAndEnabled()) continue;
        bool nested = false;
        for (const engine::GameObject* above = root->gameObject().parent(); above && !nested; above = above->parent()) {
            // Only an enabled outer root makes this one nested, because its walk already covers
            // this subtree. Below a disabled root, this one still counts as a top.
            const UiRoot* outer = above->getComponent<UiRoot>();
            nested = outer && outer->isActiveAndEnabled();
        }
        if (!nested) tops.push_back(root);
    }
    return tops;
}

}  // namespace bw::ui
