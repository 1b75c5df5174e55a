#pragma once

#include "platform/render/geometry.h"

#include <optional>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

class BoxCollider;
class UiRoot;

struct ColliderHit {
    BoxCollider* collider = nullptr;
    UiRoot* root = nullptr;
    render::Vec2 worldPosition;  // the screen point in the root's world space
};

// The topmost enabled collider of an active object under the point (screen pixels), among the UI roots of
// the enabled UI cameras, in draw order: the nearest panel's depth, then the collider's depth, then the later
// in tree order. A collider outside its panels' clip regions is not hit there.
std::optional<ColliderHit> findTopCollider(render::Vec2 screenPosition);

}  // namespace bw::ui
