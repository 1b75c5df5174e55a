#pragma once

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw::store_parts {

// The pieces the store's sections (flash sale, daily deals) are built of, beside the plain blocks and labels.
// A block showing the sprite (none for a plain block).
ui::Sprite& addSprite(engine::GameObject& object, std::string_view sprite, int width, int height, render::Color color,
                      int depth);
// A bold label of the given width, above the section's pictures.
ui::Label& addBoldLabel(engine::GameObject& object, std::string_view text, int width, int fontSize,
                        render::Color color);

}  // namespace bw::store_parts
