/*
 * Turns an iso box into the local position its sprite is drawn at: the box position is projected
 * for screen x and y, while the depth comes from a separately projected anchor point.
 */
#include "town/map/iso/heuristic_sorting.h"

#include "platform/engine/transform.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

namespace bw {

float HeuristicSorting::getZCoordinate(engine::Vector3 a, engine::Vector3 s, engine::Vector3 p) {
    // Anchor 0 is the box's low side and 1 its high side: position 10, size 4 and anchor 1 give 10
    // - 2 + 4 = 12.
    const engine::Vector3 anchorPoint{p.x - s.x / 2.0f + a.x * s.x, p.y - s.y / 2.0f + a.y * s.y,
                                      p.z - s.z / 2.0f + a.z * s.z};
    return Isometric::IsoToScreen(anchorPoint).z - (p.y + s.y / 2.0f);
}

void HeuristicSorting::Resolve(IsoTransform& transform) {
    const engine::Vector3 screen = Isometric::IsoToScreen(transform.Position());
    const float depth = getZCoordinate(transform.sortingAnchor, transform.Size(), transform.Position());
    transform.transform().setLocalPosition({screen.x, screen.y, depth});
}

}  // namespace bw
