/*
 * Turns an object's position into a host's coordinates and builds a tutorial overlay with a hole
 * cut around a given centre.
 */
#include "board_scene/tutorials/level_tutorial.h"

#include "platform/engine/game_object.h"

namespace bw {

Vector2 LevelTutorial::getCenterPosition(const engine::GameObject& host, const engine::GameObject& object) {
    const engine::Vector3 local = host.transform().inverseTransformPoint(object.transform().position());
    return Vector2(local.x, local.y);
}

Tutorial& LevelTutorial::createCircleOverlayStatic(engine::GameObject& host, int hostDepth, std::string_view text,
                                                   const CircleConfig& circle, const TutorialConfig& config) {
    Tutorial& tutorial = Tutorial::createWithConfig(host, hostDepth, config);
    tutorial.setTutorialText(text);
    // The clip region takes full width and height, so a radius of 220 by 220 becomes 440 by 440.
    tutorial.setClipRegion(circle.center, Vector2(2.0f * circle.radius.x, 2.0f * circle.radius.y));
    return tutorial;
}

}  // namespace bw
