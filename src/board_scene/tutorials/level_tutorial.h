#pragma once

#include <string_view>

#include "board_scene/tutorials/tutorial.h"
#include "core/utils/vector2.h"

namespace bw {

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The circle cut-outs that every tutorial places, on the board and on the town map.
struct LevelTutorial {
    // A circle or an oval around its centre.
    struct CircleConfig {
        Vector2 center;
        Vector2 radius;
        static CircleConfig createCircle(float x, float y, float r) { return {Vector2(x, y), Vector2(r, r)}; }
    };

    // The object's world position in the host's local space.
    static Vector2 getCenterPosition(const engine::GameObject& host, const engine::GameObject& object);
    // The overlay under the host with the text (already translated) and the circle cut out of its dimming.
    static Tutorial& createCircleOverlayStatic(engine::GameObject& host, int hostDepth, std::string_view text,
                                               const CircleConfig& circle, const TutorialConfig& config);
};

}  // namespace bw
