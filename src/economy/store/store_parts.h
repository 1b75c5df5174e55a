#pragma once

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw::store_parts {

// The pieces the store's sections (flash sale, daily deals) are built of.
engine::GameObject& childAt(engine::GameObject& parent, const std::string& name, float x, float y);
ui::Sprite& addSprite(engine::GameObject& object, std::string_view sprite, int width, int height, render::Color color,
                      int depth);
ui::Label& addLabel(engine::GameObject& object, std::string_view text, int width, int fontSize, render::Color color);

}  // namespace bw::store_parts
