#pragma once

#include "platform/engine/vector3.h"

namespace bw {

class IsoTransform;

// The depth of an iso box, shared by live and baked sprites: a larger depth is drawn behind.
struct HeuristicSorting {
    // The projected depth of the anchor point (position - size / 2 + anchor * size, per axis) minus the height
    // of the box's top face.
    static float getZCoordinate(engine::Vector3 sortingAnchor, engine::Vector3 size, engine::Vector3 position);
    // Places the object at (screen x, screen y, depth) in its parent's space.
    static void Resolve(IsoTransform& transform);
};

}  // namespace bw
