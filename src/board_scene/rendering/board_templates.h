#pragma once

#include "board_scene/rendering/basic_animation_assets.h"

namespace bw {

namespace engine {
class GameObject;
class ObjectTemplates;
}  // namespace engine
class CloudLock;

// Registers the board's item, overlay, sprite and cloud templates under the names `assets` gives them, and
// sets its selected-cell sprite.
// Makes the object a cloud lock: its picture, button, level and tap labels.
CloudLock& buildCloudLock(engine::GameObject& lockObject);

void registerBoardTemplates(engine::ObjectTemplates& templates, BasicAnimationAssets& assets);

}  // namespace bw
