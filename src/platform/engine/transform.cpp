/*
 * Derives world placement by walking up the owner's parents. Nothing is cached, so each world
 * query recomputes the chain and sees the current local values.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"

namespace bw::engine {

Transform* Transform::parent() const {
    GameObject* parentObject = owner_->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

void Transform::setPosition(Vector3 worldPosition) {
    Transform* parentTransform = parent();
    // Only the local position is stored, so the world point is first converted into the parent's
    // space.
    localPosition_ = parentTransform ? parentTransform->inverseTransformPoint(worldPosition) : worldPosition;
}

AffineTransform Transform::localToParent() const {
    return AffineTransform::fromTranslationRotationScale(localPosition_, localEulerAngles_, localScale_);
}

AffineTransform Transform::localToWorld() const {
    AffineTransform result = localToParent();
    for (Transform* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        // Each ancestor multiplies from the left, so a point passes through its own transform
        // first and the root's last.
        result = ancestor->localToParent() * result;
    }
    return result;
}

}  // namespace bw::engine
