#pragma once

#include "board_screen/rendering/basic_animation_assets.h"

namespace bw {

namespace engine {
class ObjectTemplates;
}

// Registers the board's item, overlay, sprite and cloud templates under the names `assets` gives them, and
// sets its selected-cell sprite.
void registerBoardTemplates(engine::ObjectTemplates& templates, BasicAnimationAssets& assets);

}  // namespace bw
