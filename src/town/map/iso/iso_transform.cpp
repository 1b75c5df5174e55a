/*
 * Keeps an object's place in step with its iso box and gives it a tween target, a hit polygon and
 * click handling. Position changes go through HeuristicSorting, which writes the local position
 * back to the engine transform. The hit polygon is not part of that path: after a size change,
 * updateCollider has to be called for the shape to follow.
 */
#include "town/map/iso/iso_transform.h"

#include "platform/engine/game_object.h"
#include "platform/physics/polygon_collider.h"
#include "shell/tween/find_or_add_component.h"
#include "shell/tween/u_tweenable.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/isometric.h"

#include <vector>

namespace bw {

void IsoTransform::setPosition(engine::Vector3 position) {
    position_ = position;
    HeuristicSorting::Resolve(*this);
}

void IsoTransform::setInitialPositionAndSize(engine::Vector3 position, engine::Vector3 size) {
    // Both values are stored before the single resolve, because the depth depends on size as well
    // as position.
    position_ = position;
    size_ = size;
    HeuristicSorting::Resolve(*this);
}

void IsoTransform::start() {
    HeuristicSorting::Resolve(*this);
}

UTweenable& IsoTransform::tweenNode() {
    if (!tweenNode_) tweenNode_ = &findOrAddComponent<UTweenable>(gameObject());
    return *tweenNode_;
}

bool IsoTransform::hasTweenNode() const {
    // Looks for a tween target without adding one, and also finds a component that was put on the
    // object by other means than tweenNode.
    return static_cast<bool>(tweenNode_) || gameObject().getComponent<UTweenable>() != nullptr;
}

physics::PolygonCollider& IsoTransform::getCollider() {
    if (!currentCollider_) currentCollider_ = &findOrAddComponent<physics::PolygonCollider>(gameObject());
    return *currentCollider_;
}

void IsoTransform::updateCollider() {
    if (colliderType == ColliderType::NoCollider) return;
    const float hx = size_.x / 2.0f;
    const float hy = size_.y / 2.0f;
    const float hz = size_.z / 2.0f;
    // Corners are taken relative to the box centre; the projection has no translation, so they
    // come out as offsets from the projected centre.
    const auto corner = [](float x, float y, float z) {
        const engine::Vector3 screen = Isometric::IsoToScreen({x, y, z});
        return physics::Point2{screen.x, screen.y};
    };
    std::vector<physics::Point2> points;
    if (colliderType == ColliderType::BottomOfCube) {
        points = {corner(-hx, -hy, hz), corner(hx, -hy, hz), corner(hx, -hy, -hz), corner(-hx, -hy, -hz)};
    } else {
        // Six corners trace the outline of the projected box; the far bottom and near top corners
        // fall inside it and are left out.
        points = {corner(-hx, -hy, hz), corner(-hx, hy, hz),  corner(hx, hy, hz),
                  corner(hx, hy, -hz),  corner(hx, -hy, -hz), corner(-hx, -hy, -hz)};
    }
    // Repeats the first point to close the outline, so the full cube passes seven points and the
    // bottom face five.
    points.push_back(points.front());
    getCollider().setPoints(std::move(points));
}

bool IsoTransform::handleClick() {
    return signalOnClick ? signalOnClick() : false;
}

bool IsoTransform::handleLongClick() {
    if (longClickHandler && longClickHandler(*this)) return true;
    return handleClick();
}

void IsoTransform::handleClickStart() {
    if (touchStartHandler) touchStartHandler(*this);
}

void IsoTransform::handleClickFinish() {
    if (touchEndHandler) touchEndHandler(*this);
}

void IsoTransform3D::setRotation(float degrees) {
    IsoTransform::setRotation(degrees);
    if (!rotateTransform) return;
    engine::Transform& turned = rotateTransform->transform();
    // Reads the current angles first so that the child keeps its x and z angles.
    engine::Vector3 angles = turned.localEulerAngles();
    angles.y = degrees;
    turned.setLocalEulerAngles(angles);
}

void IsoTransform3D::onStart() {
    transform().setLocalEulerAngles({-Isometric::IsoAngle, -45.0f, Isometric::IsoAngle});
}

}  // namespace bw
