#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/characters/hero/character_look.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/iso_transform.h"

#include <string>
#include <vector>

namespace bw {

namespace anim {
class Animator;
}

// A decorative butterfly: flies up and over to its spot, slows and descends near it, rests 3 to 7 s, then
// waits for a new direction.
class ButterflyController : public engine::Component {
public:
    enum class State : int { FlyingToDestination = 0, Resting = 1, ReadyToGetDirection = 2 };

    static constexpr float SLOW_DOWN_DISTANCE = 0.5f;
    static constexpr float MIN_TIME_SITTING = 3.0f;
    static constexpr float MAX_TIME_SITTING = 7.0f;
    static constexpr float FLY_UP_HEIGHT = 0.6f;
    static constexpr float FLY_TO_THE_SPOT_SPEED = 0.4f;
    static constexpr float WALK_SPEED_FLYING = 0.9f;
    static constexpr float WALK_SPEED_SITTING = 0.25f;
    static constexpr float _TURNING_SPEED = 100.0f;
    static constexpr float kArrivalDistance = 0.05f;

    SerObjectPtr _occupied_spot;
    engine::Ref<IsoTransform> _iso_transform;
    std::vector<std::string> _materials;
    engine::Ref<CharacterLook> _skinned_mesh_renderer;
    engine::Ref<anim::Animator> _animator;
    float targetHeight = 0.0f;
    float restTime = 0.0f;
    engine::Vector3 _INITIAL_FACE_DIRECTION{0.0f, 0.0f, 1.0f};
    State _current_state = State::ReadyToGetDirection;
    float _current_speed = 0.0f;

    // Accepted only with a spot and while ready for a direction.
    bool takeDirection(const SerObjectPtr& spot);
    void rest(float deltaTime);
    // One frame of `deltaTime` seconds; the component's update runs it with the frame time.
    void step(float deltaTime);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void startFlying();
    void startSitting();
    void flightStep(float deltaTime);
    void setWingSpeed(float value);
};

}  // namespace bw
