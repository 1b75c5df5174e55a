/*
 * Builds the single transform that takes a box's local points to screen pixels.
 */
#include "platform/render/placement.h"

#include <numbers>

namespace bw::render {

Placement::Placement(const Transform2D& view, Vec2 position, float rotationDegrees) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    // Most items are upright: the same numbers without the trigonometry.
    const float cosine = rotationDegrees == 0.0f ? 1.0f : std::cos(radians);
    const float sine = rotationDegrees == 0.0f ? 0.0f : std::sin(radians);
    const Transform2D rotation{cosine, -sine, sine, cosine, 0.0f, 0.0f};
    const Transform2D upright = Transform2D::scaling(1.0f, view.mirrors() ? -1.0f : 1.0f);
    // The chain is written from the outermost step inwards: the rotation acts on the local point
    // first and the view last, so the position is neither rotated nor flipped with the box.
    transform_ = view.then(Transform2D::translation(position.x, position.y)).then(upright).then(rotation);
}

}  // namespace bw::render
