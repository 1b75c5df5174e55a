/*
 * Eases numbers and vectors towards a target and turns angles the short way round. Both
 * smoothDamp() forms take their step factors from stepOf() and write the new velocity back for the
 * caller's next frame.
 */
#include "platform/engine/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace bw::engine {
namespace {

// The decay of one step: 1 / e^x approximated by 1 / (1 + x + 0.48x² + 0.235x³), x = ωΔt, ω = 2 / T.
struct Step {
    float omega;
    float decay;
};

Step stepOf(float smoothTime, float deltaTime) {
    // The lower bound prevents a division by zero. For a smooth time of 0.5 and a step of 0.25,
    // omega is 4 and x is 1, so the decay is 1 / 2.715, about 0.368.
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Written as a negation so that NaN is rejected as well.
    if (!(deltaTime > 0.0f)) return current;
    const Step step = stepOf(smoothTime, deltaTime);
    const float change = current - target;
    const float temp = (velocity + step.omega * change) * deltaTime;
    velocity = (velocity - step.omega * temp) * step.decay;
    float output = target + (change + temp) * step.decay;
    // Going from 0 to 10, an output of 10.2 makes both sides true and is pulled back to 10. When
    // moving down, both sides are false once the target is passed.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    const Step step = stepOf(smoothTime, deltaTime);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * step.omega) * deltaTime;
    velocity = (velocity - temp * step.omega) * step.decay;
    Vector3 output = target + (change + temp) * step.decay;
    // Passed the target: stop on it.
    const Vector3 towards = target - current;
    const Vector3 beyond = output - target;
    // A positive dot product means the output lies beyond the target in the direction of travel;
    // sideways drift alone doesn't count.
    if (towards.x * beyond.x + towards.y * beyond.y + towards.z * beyond.z > 0.0f) {
        output = target;
        velocity = Vector3::zero();
    }
    return output;
}

float deltaAngle(float current, float target) {
    // fmod keeps the sign: from 350 to 10 it gives -340, which becomes 20. From 10 to 350 it gives
    // 340, which becomes -20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    // The result isn't wrapped: 350 towards 10 by at most 15 gives 365.
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

}  // namespace bw::engine
