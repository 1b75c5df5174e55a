#include "screens/economy/daily_bonus/wheel_math.h"

#include <algorithm>
#include <cmath>

namespace bw::wheel_math {

float deltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float normalize(float angle) {
    float d = deltaAngle(0.0f, angle);
    if (d < 0.0f) d += 360.0f;
    return d;
}

std::int32_t getSector(float angle) {
    return std::min(static_cast<std::int32_t>(std::floor(normalize(angle) / kSectorDegrees)), WHEEL_SECTIONS - 1);
}

std::int32_t sectorByCategory(std::int32_t category) {
    if (category == 0) return 7;
    if (category >= 1 && category <= 7) return 7 - category;
    return 0;
}

float getSectorCenter(std::int32_t sector) {
    return (static_cast<float>((sector + 1) % WHEEL_SECTIONS) - 0.5f) * -kSectorDegrees;
}

float signedAngle(render::Vec2 a, render::Vec2 b) {
    const double lengths = std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
    if (lengths < 1e-15) return 0.0f;
    const double cosine =
        std::clamp((static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / lengths, -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    if (std::isnan(degrees)) return 0.0f;
    const double cross = static_cast<double>(a.y) * b.x - static_cast<double>(a.x) * b.y;
    if (cross < 0.0) return static_cast<float>(degrees);
    if (cross > 0.0) return static_cast<float>(-degrees);
    return 0.0f;
}

float spinTurn(float r0, float target, std::int32_t direction) {
    const float delta = normalize(deltaAngle(r0, target));
    return direction >= 0 ? delta + 1800.0f : delta - 360.0f - 1800.0f;
}

float spinDuration(float turn) {
    return std::abs(turn) * 5.0f / 1200.0f;
}

float pointerKick(float p, float speed, std::int32_t step) {
    const float k = 0.05f * static_cast<float>(step);
    const float reach = (p + speed * k) / (1000.0f * k);
    return p + speed * k * (1.0f - std::min(reach * reach, 0.95f));
}

float tickVolume(float speed) {
    if (!(speed > 0.0f)) return 0.0f;
    return std::min(2.0f * speed / kMaxSpeed, 1.0f);
}

}  // namespace bw::wheel_math
