/*
 * Converts hue, saturation and value to red, green and blue, and float colours to bytes, clamping
 * components outside 0..1.
 */
#include "platform/render/color.h"

#include <algorithm>
#include <cmath>

namespace bw::render {

namespace {

// Rounds half away from zero like std::lround, without the library call (the value is never negative).
std::uint8_t toByte(float component) {
    const float scaled = std::clamp(component, 0.0f, 1.0f) * 255.0f;
    // 0.5 scales to 127.5 and becomes 128.
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

}  // namespace

Color Color::fromHsv(float hueDegrees, float saturation, float value, float alpha) {
    float hue = std::fmod(hueDegrees, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (hue < 0.0f) hue += 360.0f;
    const float chroma = value * saturation;
    const float sector = hue / 60.0f;
    // Hue 90 at full saturation and value gives sector 1.5 and x 0.5, so the result is (0.5, 1,
    // 0).
    const float x = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(sector)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        // Sector 5, and also 6: a tiny negative hue can round up to exactly 360, where x is 0 and
        // red comes out.
        default:
            r = chroma, b = x;
            break;
    }
    return {r + m, g + m, b + m, alpha};
}

Rgba8 Rgba8::from(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace bw::render
