/*
 * Tests the colliders in creation order, cheap checks before the polygon, and keeps the nearest
 * hit.
 */
#include "platform/physics/ray_cast.h"

#include "platform/engine/game_object.h"

namespace bw::physics {

PolygonCollider* rayCast(Point2 worldPoint, std::uint32_t layerMask) {
    PolygonCollider* best = nullptr;
    float bestZ = 0.0f;
    for (PolygonCollider* collider : PolygonCollider::all()) {
        if (!collider->isActiveAndEnabled()) continue;
        const int layer = collider->gameObject().layer();
        // The range check comes first because shifting a 32-bit 1 by 32 or more, or by a negative
        // count, is undefined.
        if (layer < 0 || layer > 31 || (layerMask & (1u << layer)) == 0) continue;
        if (!collider->overlapsWorldPoint(worldPoint)) continue;
        const float z = collider->transform().position().z;
        if (!best || z < bestZ) {
            best = collider;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace bw::physics
