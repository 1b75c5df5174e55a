/*
 * Builds the small pieces of the store's sections: a positioned child object, a sprite and a
 * label. childAt makes an object that the other two can add their component to, and each function
 * returns a reference to what it made so the caller can go on setting it up.
 */
#include "economy/store/store_parts.h"

namespace bw::store_parts {

namespace {

constexpr int kTextDepth = 6;

}  // namespace

engine::GameObject& childAt(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

ui::Sprite& addSprite(engine::GameObject& object, std::string_view sprite, int width, int height, render::Color color,
                      int depth) {
    auto* picture = object.addComponent<ui::Sprite>();
    // An empty name leaves the picture unset, while size, colour and depth still apply.
    if (!sprite.empty()) picture->setSprite(sprite);
    picture->setSize(width, height);
    picture->setColor(color);
    picture->setDepth(depth);
    return *picture;
}

ui::Label& addLabel(engine::GameObject& object, std::string_view text, int width, int fontSize, render::Color color) {
    auto* label = object.addComponent<ui::Label>();
    // The box is one and a half font sizes high, in integer division: 34 gives 34 + 17 = 51, and
    // 25 gives 25 + 12 = 37.
    label->setSize(width, fontSize + fontSize / 2);
    label->setFont(render::FontFace::Bold);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setDepth(kTextDepth);
    label->setText(text);
    return *label;
}

}  // namespace bw::store_parts
