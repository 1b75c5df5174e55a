#include "shell/loading_scene/plain_widgets.h"

namespace bw {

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
    label->setSize(800, fontSize + fontSize / 2);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setDepth(depth);
    label->setText(text);
    return *label;
}

}  // namespace bw
