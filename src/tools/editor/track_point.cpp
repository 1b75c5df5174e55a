/*
 * Keeps the links between track points, where a point holds its own list of neighbours and a link
 * counts only when both ends list each other. Connecting and disconnecting therefore edit the two
 * lists together. On start the point hides its sprite, if it has one.
 */
#include "tools/editor/track_point.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "town/map/iso/iso_transform.h"

namespace bw {

namespace {

bool lists(const TrackPoint& point, const TrackPoint* other) {
    return std::any_of(point.neighboors.begin(), point.neighboors.end(),
                       [other](const engine::Ref<TrackPoint>& n) { return n.get() == other; });
}

// Erases the first matching entry only, and does nothing when there is none.
void removeOne(TrackPoint& point, const TrackPoint* other) {
    const auto found = std::find_if(point.neighboors.begin(), point.neighboors.end(),
                                    [other](const engine::Ref<TrackPoint>& n) { return n.get() == other; });
    if (found != point.neighboors.end()) point.neighboors.erase(found);
}

}  // namespace

bool TrackPoint::isValid(const TrackPoint* a, const TrackPoint* b) {
    return a != nullptr && b != nullptr && a != b;
}

bool TrackPoint::isConnected(const TrackPoint* a, const TrackPoint* b) {
    // The validity test must come first, as the two list lookups dereference both pointers.
    return isValid(a, b) && lists(*a, b) && lists(*b, a);
}

void TrackPoint::connect(TrackPoint* a, TrackPoint* b) {
    if (!isValid(a, b) || isConnected(a, b)) return;
    a->neighboors.emplace_back(b);
    b->neighboors.emplace_back(a);
}

void TrackPoint::disconnect(TrackPoint* a, TrackPoint* b) {
    // Asks only for two different points, not for a full link, so a link listed on one side is
    // removed as well.
    if (!isValid(a, b)) return;
    removeOne(*a, b);
    removeOne(*b, a);
}

// Neighbours that don't list this point back are not counted, so a point with a filled list can
// still give false.
bool TrackPoint::hasNeighboorsConnect() const {
    return std::any_of(neighboors.begin(), neighboors.end(),
                       [this](const engine::Ref<TrackPoint>& n) { return isConnected(this, n.get()); });
}

engine::Vector3 TrackPoint::getIsoPosition() const {
    const auto* iso = gameObject().getComponent<IsoTransform>();
    // A point without an IsoTransform reports the origin instead of failing.
    return iso ? iso->Position() : engine::Vector3::zero();
}

void TrackPoint::start() {
    if (auto* sprite = gameObject().getComponent<render::SpriteRenderer>()) sprite->setEnabled(false);
}

}  // namespace bw
