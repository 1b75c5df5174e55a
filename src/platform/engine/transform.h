#pragma once

#include "platform/engine/affine_transform.h"
#include "platform/engine/vector3.h"

namespace bw::engine {

class GameObject;

// Placement of a scene object relative to its parent: local position, Euler rotation in degrees (applied
// about z, then x, then y) and scale.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, or none for a root object.
    Transform* parent() const;

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) { localPosition_ = position; }
    const Vector3& localEulerAngles() const { return localEulerAngles_; }
    void setLocalEulerAngles(Vector3 degrees) { localEulerAngles_ = degrees; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const { return localToWorld().translation; }
    void setPosition(Vector3 worldPosition);

    AffineTransform localToParent() const;
    AffineTransform localToWorld() const;
    AffineTransform worldToLocal() const { return localToWorld().inverse(); }
    Vector3 transformPoint(Vector3 localPoint) const { return localToWorld().apply(localPoint); }
    Vector3 inverseTransformPoint(Vector3 worldPoint) const { return worldToLocal().apply(worldPoint); }

private:
    GameObject* owner_;
    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace bw::engine
