/*
 * Puts together simple screens from positioned objects, coloured sprites and labels. The first
 * three helpers each do one step and return what they made for further changes; addTextButton
 * combines them into a complete button, placing the label and icon relative to the button's
 * height.
 */
#include "shell/loading_scene/plain_widgets.h"

#include <algorithm>

#include "core/resources/sprite_names.h"
#include "platform/ui/button.h"
#include "shell/sound/game_sounds.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/widget_style.h"

namespace bw {

// The position is local to the parent, so children move along with it; z stays 0 and drawing order
// comes from the widgets' depths.
engine::GameObject& placeObject(const std::string& name, engine::GameObject& parent, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

ui::Sprite& addBlock(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    auto* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

ui::Label& addLabel(engine::GameObject& object, std::string_view text, int fontSize, render::Color color, int depth) {
    auto* label = object.addComponent<ui::Label>();
    // A box for one line, one and a half times the font size high: size 72 gives 108. The width of
    // 800 is only a start; callers with less room set their own.
    label->setSize(800, fontSize + fontSize / 2);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setDepth(depth);
    label->setText(text);
    return *label;
}

GGButton& addTextButton(engine::GameObject& parent, const char* name, float x, float y, const PlainButtonLook& look,
                        std::string_view text) {
    engine::GameObject& object = placeObject(name, parent, x, y);
    widget_style::addFrame(object, sprite_names::kButtonFrame, look.width, look.height, look.color, look.depth);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    button->onClickSound = game_sounds::clip(game_sounds::kButtonClick);
    const float height = static_cast<float>(look.height);
    // With an icon the text moves down by 22% of the height to make room: a height of 180 puts it
    // at -39.6.
    const float labelY = look.icon.empty() ? 0.0f : -height * 0.22f;
    ui::Label& label =
        addLabel(placeObject("Label", object, 0.0f, labelY), text, look.fontSize, look.ink, look.depth + 1);
    if (look.bold) label.setFont(render::FontFace::Bold);
    // Replaces addLabel's 800-wide box with one that leaves 16 units of the face free. The default
    // look (180 by 180, font 34) gives 164 by min(164, 51), so 164 by 51.
    label.setSize(look.width - 16, std::min(look.height - 16, look.fontSize + look.fontSize / 2));
    if (!look.icon.empty()) {
        // Multiplied before dividing, since 9 / 20 alone is 0 in integers; a height of 180 gives a
        // side of 81.
        const int side = look.height * 9 / 20;
        addBlock(placeObject("Icon", object, 0.0f, height * 0.14f), side, side, render::Color::white(), look.depth + 1)
            .setSprite(look.icon);
    }
    return *button;
}

}  // namespace bw
