#pragma once

namespace bw {

// A 2D vector in single precision: x to the right, y up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Vector2&) const = default;
};

}  // namespace bw
