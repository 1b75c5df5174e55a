#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/ui/notifier.h"

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

// Moves a panel's object smoothly to a local position: each frame it covers 1 - e^(-strength * dt) of the
// remaining way (dt in unscaled seconds), and the panel's clip offset moves back by as much, so the clipped
// area stays where it is while the content moves. It lands on the target once within kArrivalDistance and
// disables itself. The motion also ends when the spring is disabled before it arrives (a press on its scroll
// view does this); either way onFinished is raised once.
class SpringPanel : public engine::Component {
public:
    static constexpr float kArrivalDistance = 0.1f;

    // The spring on the object (added when missing), started towards the target.
    static SpringPanel& begin(engine::GameObject& panelObject, engine::Vector3 target, float strength);

    engine::Vector3 target() const { return target_; }
    float strength() const { return strength_; }
    bool isMoving() const { return moving_; }
    // Raised once when a motion ends.
    Notifier<>& onFinished() { return onFinished_; }

    // One step of `deltaSeconds`; the frame's update does this.
    void advance(float deltaSeconds);

protected:
    void update() override;
    void onDisable() override;

private:
    engine::Vector3 target_;
    float strength_ = 10.0f;
    bool moving_ = false;
    Notifier<> onFinished_;
};

}  // namespace bw::ui
