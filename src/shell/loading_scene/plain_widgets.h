#pragma once

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw {

class GGButton;

// The plain screens' text colour and their light paper.
inline constexpr render::Color kPlainInk = render::Color::fromBytes(52, 40, 30);
inline constexpr render::Color kPlainPaper = render::Color::fromBytes(250, 240, 220);

// Small builders for screens made of plain blocks and labels.
engine::GameObject& placeObject(const std::string& name, engine::GameObject& parent, float x, float y);
ui::Sprite& addBlock(engine::GameObject& object, int width, int height, render::Color color, int depth);
ui::Label& addLabel(engine::GameObject& object, std::string_view text, int fontSize, render::Color color, int depth);

struct PlainButtonLook {
    int width = 180;
    int height = 180;
    render::Color color;
    int fontSize = 34;
    render::Color ink;
    int depth = 1;
    bool bold = false;
    // A picture above the text, which then sits in the button's lower part; none: the text alone.
    std::string_view icon;
};

// A framed button face with its text centred on it (or an icon above its text) that clicks with the buttons'
// sound; the label and the icon sit one depth above.
GGButton& addTextButton(engine::GameObject& parent, const char* name, float x, float y, const PlainButtonLook& look,
                        std::string_view text);

}  // namespace bw
