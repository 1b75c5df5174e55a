/*
 * Gives the widget tests a one-call coloured rectangle and a short way to read where a layout put
 * an object.
 */
#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/color.h"
#include "platform/ui/sprite.h"

namespace bw::test {

// A plain rectangle of colour on the object.
inline ui::Sprite& colorBlock(engine::GameObject& object, int width, int height, render::Color color, int depth = 0) {
    ui::Sprite* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

inline engine::Vector3 positionOf(const engine::GameObject& object) {
    // Relative to the parent, so moving the parent leaves it unchanged.
    return object.transform().localPosition();
}

}  // namespace bw::test
