#pragma once

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw {

// Small builders for screens made of plain blocks and labels.
engine::GameObject& placeObject(const std::string& name, engine::GameObject& parent, float x, float y);
ui::Sprite& addBlock(engine::GameObject& object, int width, int height, render::Color color, int depth);
ui::Label& addLabel(engine::GameObject& object, std::string_view text, int fontSize, render::Color color, int depth);

}  // namespace bw
