#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

#include <functional>

namespace bw {

class UTweenable;

namespace physics {
class PolygonCollider;
}
namespace render {
class SpriteRenderer;
}

// Places one map sprite or character in iso space: its local position is (screen x, screen y, depth) of the
// box it stands for. Position writes re-resolve the depth; Size writes do not.
class IsoTransform : public engine::Component {
public:
    enum class ColliderType { NoCollider = 0, FullCubeCollider = 1, BottomOfCube = 2 };

    using ClickDelegate = std::function<bool()>;
    using LongClickHandler = std::function<bool(IsoTransform&)>;

    const engine::Vector3& Position() const { return position_; }
    void setPosition(engine::Vector3 position);
    const engine::Vector3& Size() const { return size_; }
    void setSize(engine::Vector3 size) { size_ = size; }
    void setInitialPositionAndSize(engine::Vector3 position, engine::Vector3 size);

    virtual float Rotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }

    // The tween target, added to the object on first request.
    UTweenable& tweenNode();
    bool hasTweenNode() const;

    // The polygon hit shape, added to the object on first request.
    physics::PolygonCollider& getCollider();
    // Rebuilds the hit polygon from the box corners for the collider type; NoCollider leaves the shape as it is.
    void updateCollider();

    bool handleClick();
    // The long-click handler when it handles the click, else the click handler.
    bool handleLongClick();
    void handleClickStart();
    void handleClickFinish();

    engine::Vector3 sortingAnchor = engine::Vector3::zero();
    ClickDelegate signalOnClick;
    LongClickHandler longClickHandler;
    LongClickHandler touchStartHandler;
    LongClickHandler touchEndHandler;
    float sortingConstant = 1.0f;
    ColliderType colliderType = ColliderType::NoCollider;
    engine::Ref<render::SpriteRenderer> sprite;

    // A hook for objects that turn; the component's own start does not call it.
    virtual void onStart() {}

protected:
    void start() override;

private:
    engine::Vector3 position_ = engine::Vector3::zero();
    engine::Vector3 size_ = engine::Vector3::one();
    float rotation_ = 0.0f;
    engine::Ref<UTweenable> tweenNode_;
    engine::Ref<physics::PolygonCollider> currentCollider_;
};

// An iso object that turns: its facing turns the child `rotateTransform` about the vertical.
class IsoTransform3D : public IsoTransform {
public:
    float Rotation() const override { return IsoTransform::Rotation(); }
    void setRotation(float degrees) override;

    // Turns the object to face the iso view.
    void onStart() override;

    engine::Ref<engine::GameObject> rotateTransform;
};

}  // namespace bw
