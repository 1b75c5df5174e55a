#include "platform/ui/ui_tree.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_placement.h"

namespace bw::ui {
namespace {

struct Inherited {
    int panelDepth = 0;
    float alpha = 1.0f;
    std::optional<render::RectF> clip;
};

void walk(engine::GameObject& object, const UiRoot& root, const engine::AffineTransform& world, Inherited state,
          const UiVisitor& visit) {
    float widgetAlpha = 1.0f;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component* component = object.componentAt(i);
        if (!component->enabled()) continue;
        if (const auto* panel = dynamic_cast<const Panel*>(component)) {
            state.panelDepth = panel->depth();
            state.alpha *= panel->alpha();
            if (panel->clipping() == Clipping::Rect) {
                const render::RectF region = worldBounds(world, panel->localClipRect());
                state.clip = state.clip ? intersect(*state.clip, region) : region;
            }
        } else if (const auto* widget = dynamic_cast<const Widget*>(component)) {
            widgetAlpha *= widget->alpha();
        }
    }
    visit(UiNode{object, root, world, state.panelDepth, state.alpha, state.clip});
    state.alpha *= widgetAlpha;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        engine::GameObject* child = object.child(i);
        if (!child->activeSelf()) continue;
        walk(*child, root, world * child->transform().localToParent(), state, visit);
    }
}

}  // namespace

void walkUiTree(const UiRoot& root, const UiVisitor& visit) {
    engine::GameObject& object = root.gameObject();
    if (!object.activeInHierarchy()) return;
    walk(object, root, object.transform().localToWorld(), {}, visit);
}

std::vector<UiRoot*> topUiRoots() {
    std::vector<UiRoot*> tops;
    for (UiRoot* root : UiRoot::all()) {
        if (!root->isActiveAndEnabled()) continue;
        bool nested = false;
        for (const engine::GameObject* above = root->gameObject().parent(); above && !nested; above = above->parent()) {
            const UiRoot* outer = above->getComponent<UiRoot>();
            nested = outer && outer->isActiveAndEnabled();
        }
        if (!nested) tops.push_back(root);
    }
    return tops;
}

}  // namespace bw::ui
