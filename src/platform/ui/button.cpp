/*
 * Tracks whether the button is pressed and enabled, and repaints the target sprite through
 * showState when either, a look or the target changes.
 */
#include "platform/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"

namespace bw::ui {

void Button::awake() {
    if (!getComponent<BoxCollider>()) gameObject().addComponent<BoxCollider>();
}

void Button::onDisable() {
    if (!pressed_) return;
    // Ends the press here, so the button does not still look pressed when it is switched on again.
    pressed_ = false;
    showState();
}

ButtonState Button::state() const {
    // Disabled wins over a press, but pressed_ is kept: enabling the button again during the press
    // shows Pressed.
    if (!isEnabled_) return ButtonState::Disabled;
    return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::setIsEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    showState();
}

Sprite* Button::target() const {
    if (Sprite* sprite = target_.get()) return sprite;
    return getComponent<Sprite>();
}

void Button::setTarget(Sprite* sprite) {
    target_ = sprite;
    // The remembered look belongs to the old target; dropping it lets showState record the new
    // one's.
    targetLook_.reset();
    showState();
}

void Button::setStateSprite(ButtonState state, std::string_view spriteName) {
    look(state).sprite = std::string(spriteName);
    showState();
}

void Button::setStateColor(ButtonState state, render::Color color) {
    look(state).color = color;
    showState();
}

void Button::onPress(bool pressed, const PointerEvent&) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    showState();
}

void Button::onClick(const PointerEvent&) {
    if (isEnabled_) onClick_.notify();
}

void Button::showState() {
    Sprite* sprite = target();
    if (!sprite) return;
    const Look& normal = look(ButtonState::Normal);
    const ButtonState current = state();
    if (!targetLook_) {
        // Until the button changes the target, the target's own look is the normal one.
        if (current == ButtonState::Normal && !normal.sprite && !normal.color) return;
        targetLook_ = Look{sprite->spriteName(), sprite->color()};
    }
    const Look& shown = look(current);
    // Sprite and colour fall back separately: with only a pressed colour set, Pressed keeps the
    // normal sprite. The last fallback is always filled, as both parts of targetLook_ are stored
    // together.
    sprite->setSprite(shown.sprite.value_or(normal.sprite.value_or(*targetLook_->sprite)));
    sprite->setColor(shown.color.value_or(normal.color.value_or(*targetLook_->color)));
}

}  // namespace bw::ui
