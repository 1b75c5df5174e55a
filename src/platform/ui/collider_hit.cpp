/*
 * Finds the collider a touch lands on by walking the UI tree of each root that an enabled camera
 * serves. The screen point becomes a world point once per root and a local point per collider,
 * where box and hole are tested. The best candidate so far is kept, and the result is empty when
 * no collider passes.
 */
#include "platform/ui/collider_hit.h"

#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/dimming_layer.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace bw::ui {
namespace {

// The roots served by enabled cameras, each once, outermost roots only.
std::vector<UiRoot*> touchableRoots() {
    std::vector<UiRoot*> served;
    for (UiCamera* camera : UiCamera::all()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (UiRoot* root = camera->root()) served.push_back(root);
    }
    // Filtering the top roots by the served ones lists a root once even if two cameras share it,
    // and keeps topUiRoots' order, which settles ties between roots.
    std::vector<UiRoot*> roots;
    for (UiRoot* root : topUiRoots()) {
        if (std::find(served.begin(), served.end(), root) != served.end()) roots.push_back(root);
    }
    return roots;
}

// A dimming layer's hole lets touches through its object's colliders.
bool holeLetsThrough(const engine::GameObject& object, render::Vec2 local) {
    const DimmingLayer* dimming = object.getComponent<DimmingLayer>();
    return dimming && dimming->holeContains(local);
}

}  // namespace

std::optional<ColliderHit> findTopCollider(render::Vec2 screenPosition) {
    std::optional<ColliderHit> best;
    std::tuple<int, int> bestOrder{};
    for (UiRoot* root : touchableRoots()) {
        const render::Vec2 world = root->screenToWorld(screenPosition);
        walkUiTree(*root, [&](const UiNode& node) {
            for (BoxCollider* collider : node.object.getComponents<BoxCollider>()) {
                if (!collider->enabled()) continue;
                if (node.clip && !node.clip->contains(world)) continue;
                // Undoes the node's transform: under a node moved by 100 and scaled by 2, world x
                // 140 is local x 20.
                const engine::Vector3 local = node.world.inverse().apply({world.x, world.y, 0.0f});
                if (!collider->localBox().contains({local.x, local.y})) continue;
                if (holeLetsThrough(node.object, {local.x, local.y})) continue;
                // Tuples compare the panel depth first, so (2, 0) beats (1, 50).
                const std::tuple<int, int> order{node.panelDepth, collider->depth()};
                // Later colliders of the same order lie on top, as later widgets are drawn on top.
                if (!best || order >= bestOrder) {
                    best = ColliderHit{collider, root, world};
                    bestOrder = order;
                }
            }
        });
    }
    return best;
}

}  // namespace bw::ui
