/*
 * Flies a butterfly to a spot it is given, lets it sit there for a random time and then makes it
 * available again. The state runs in a circle: ready, flying, resting, ready; takeDirection()
 * starts a round and step() drives the rest on each update. A flight turns the butterfly gradually
 * towards the spot and moves it along its current facing, so its path is a curve and not a
 * straight line.
 */
#include "town/characters/butterflies/butterfly_controller.h"

#include "core/utils/u_random.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/smooth_damp.h"
#include "town/characters/walk/walk_controller.h"

#include <cmath>

namespace bw {

void ButterflyController::awake() {
    // Parts that were assigned beforehand are kept; only empty ones are searched for.
    if (!_iso_transform) _iso_transform = getComponent<IsoTransform>();
    if (!_animator) _animator = getComponentInChildren<anim::Animator>(true);
    if (!_skinned_mesh_renderer) _skinned_mesh_renderer = getComponentInChildren<CharacterLook>(true);
    _current_state = State::ReadyToGetDirection;
}

void ButterflyController::start() {
    if (!_skinned_mesh_renderer || _materials.empty()) return;
    std::vector<std::string>& slots = _skinned_mesh_renderer->materials;
    const std::string first = slots.empty() ? std::string() : slots.front();
    // The first material stays and the second is picked at random. The list always ends up with
    // exactly two entries, whatever its length was.
    slots = {first, URandom::getArrayRandomElement(_materials)};
}

bool ButterflyController::takeDirection(const SerObjectPtr& spot) {
    // A butterfly that is flying or resting refuses, and its present spot stays unchanged.
    if (!spot || _current_state != State::ReadyToGetDirection) return false;
    _occupied_spot = spot;
    startFlying();
    return true;
}

void ButterflyController::startFlying() {
    _current_state = State::FlyingToDestination;
    setWingSpeed(WALK_SPEED_FLYING);
    _current_speed = FLY_TO_THE_SPOT_SPEED;
    // The cruising height is measured from the take-off point, not from the spot.
    targetHeight = (_iso_transform ? _iso_transform->Position().y : 0.0f) + FLY_UP_HEIGHT;
}

void ButterflyController::startSitting() {
    _current_state = State::Resting;
    setWingSpeed(WALK_SPEED_SITTING);
    restTime = engine::Engine::current().random().range(MIN_TIME_SITTING, MAX_TIME_SITTING);
}

void ButterflyController::setWingSpeed(float value) {
    if (_animator) _animator->setFloat(WalkController::kWalkSpeedParameter, value);
}

void ButterflyController::update() {
    step(engine::Engine::current().time().deltaTime());
}

void ButterflyController::step(float deltaTime) {
    switch (_current_state) {
        case State::FlyingToDestination:
            flightStep(deltaTime);
            break;
        case State::Resting:
            rest(deltaTime);
            break;
        case State::ReadyToGetDirection:
            break;
    }
}

void ButterflyController::rest(float deltaTime) {
    restTime -= deltaTime;
    if (restTime < 0.0f) _current_state = State::ReadyToGetDirection;
}

void ButterflyController::flightStep(float deltaTime) {
    if (!_iso_transform || !_occupied_spot) return;
    const engine::Vector3 p = _iso_transform->Position();
    const engine::Vector3 d = _occupied_spot->position - p;
    const float ground = std::sqrt(d.x * d.x + d.z * d.z);
    const float full = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // At the spot itself there is no direction to turn to, and scaling would divide by zero.
    if (full > 1e-6f) {
        const float target = WalkController::isoAngle(_INITIAL_FACE_DIRECTION, d * (1.0f / full));
        _iso_transform->setRotation(
            engine::moveTowardsAngle(_iso_transform->Rotation(), target, _TURNING_SPEED * deltaTime));
    }
    const float radians = _iso_transform->Rotation() * 3.14159265f / 180.0f;
    // The initial face direction turned about the vertical by the facing, flattened.
    const engine::Vector3 face = _INITIAL_FACE_DIRECTION;
    // Turns the face direction about the vertical axis: at 90 degrees, (1, 0, 0) becomes (0, 0,
    // -1).
    engine::Vector3 forward{face.x * std::cos(radians) + face.z * std::sin(radians), 0.0f,
                            -face.x * std::sin(radians) + face.z * std::cos(radians)};
    const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (length > 1e-6f) forward = forward * (1.0f / length);
    float factor = 1.0f;
    float vertical = 0.0f;
    if (ground < SLOW_DOWN_DISTANCE) {
        // The factor is 1 at the edge of the slow-down zone, so speed does not jump there. The
        // added 0.1 keeps it above zero over the spot: with a zone of 1, a ground distance of 0.45
        // gives 0.55 / 1.1 = 0.5.
        factor = (ground + 0.1f) / (SLOW_DOWN_DISTANCE + 0.1f);
        // Near the spot the butterfly only sinks or holds its height; climbing belongs to the
        // farther part of the flight.
        vertical = p.y > _occupied_spot->position.y ? -1.0f : 0.0f;
    } else {
        vertical = p.y < targetHeight ? 1.0f : 0.0f;
    }
    const float move = _current_speed * deltaTime;
    // The slow-down applies to the forward part only; rising and sinking keep the full speed.
    _iso_transform->setPosition(p + forward * (factor * move) + engine::Vector3{0.0f, vertical * move, 0.0f});
    // The distance was measured before this step's move, and the butterfly rests where the move
    // left it, without being set onto the spot.
    if (full < kArrivalDistance) startSitting();
}

}  // namespace bw
