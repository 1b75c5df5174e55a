#pragma once

#include <cstdint>

namespace bw::render {

// A straight-alpha colour with components in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Hue in degrees (any value, wrapped), saturation and value in 0..1.
    static Color fromHsv(float hueDegrees, float saturation, float value, float alpha = 1.0f);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// An 8-bit-per-channel colour as stored in images.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Rgba8 from(Color color);
    friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

}  // namespace bw::render
