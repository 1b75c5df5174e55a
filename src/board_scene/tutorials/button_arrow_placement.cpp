#include "board_scene/tutorials/button_arrow_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "screens/shared/tutorial_arrow_widget.h"

namespace bw {

namespace {

// How deep the fingertip reaches into the target, at most.
constexpr float kFingertipInside = 8.0f;

// The distances along the ray from `from` in `direction` at which it enters and leaves the slab [low, high].
bool clipToSlab(float from, float direction, float low, float high, float& enter, float& leave) {
    if (std::abs(direction) < 1e-6f) return from >= low && from <= high;
    float a = (low - from) / direction;
    float b = (high - from) / direction;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    return enter <= leave;
}

}  // namespace

Vector2 arrowPositionReaching(const SceneBox& target, Vector2 position, float degrees, float height) {
    const Vector2 direction = TutorialArrowWidget::arrowDirection(degrees);
    const float reach = TutorialArrowWidget::arrowReach(height);
    const Vector2 tip{position.x + direction.x * reach, position.y + direction.y * reach};
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    if (!clipToSlab(tip.x, direction.x, target.left, target.right, enter, leave) ||
        !clipToSlab(tip.y, direction.y, target.bottom, target.top, enter, leave) || enter <= 0.0f) {
        return position;
    }
    const float move = enter + std::min(kFingertipInside, leave - enter);
    return Vector2{position.x + direction.x * move, position.y + direction.y * move};
}

}  // namespace bw
