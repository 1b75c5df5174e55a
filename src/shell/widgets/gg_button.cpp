/*
 * Connects a toolkit button to the game's click signal and sound. awake hooks onClick to the
 * toolkit button on the same object, and the other methods reach that button through button(),
 * which looks it up on first use. Without a toolkit button, isEnabled answers false and clicks are
 * not forwarded.
 */
#include "shell/widgets/gg_button.h"

#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/sound/sound_manager.h"

namespace bw {

void GGButton::awake() {
    if (ui::Button* toolkitButton = button()) {
        // The handler holds a Ref instead of a bare `this`, so a click reported after this
        // component is gone does nothing.
        toolkitButton->onClick().add([self = engine::Ref<GGButton>(this)] {
            if (GGButton* alive = self.get()) alive->onClick();
        });
    }
}

ui::Button* GGButton::button() const {
    // A failed lookup is not remembered: while the reference is empty, each call searches again.
    if (!button_) button_ = getComponent<ui::Button>();
    return button_.get();
}

ui::Widget* GGButton::widget() const {
    if (!widget_) widget_ = getComponent<ui::Widget>();
    return widget_.get();
}

bool GGButton::isEnabled() const {
    ui::Button* toolkitButton = button();
    return toolkitButton && toolkitButton->isEnabled();
}

void GGButton::setIsEnabled(bool enabled) {
    if (ui::Button* toolkitButton = button()) toolkitButton->setIsEnabled(enabled);
}

void GGButton::onClick() {
    signalOnClick_.invoke();
    // The sound is read after the listeners have run, so a listener that changes onClickSound
    // affects this very click.
    if (onClickSound) SoundManager::playEffect(onClickSound);
}

void GGButton::setBackgroundSprite(std::string_view sprite) {
    if (auto* picture = getComponent<ui::Sprite>()) picture->setSprite(sprite);
    ui::Button* toolkitButton = button();
    if (!toolkitButton) return;
    // The states keep sprites of their own, so these are replaced along with the picture.
    for (ui::ButtonState state : {ui::ButtonState::Normal, ui::ButtonState::Pressed, ui::ButtonState::Disabled}) {
        toolkitButton->setStateSprite(state, sprite);
    }
}

}  // namespace bw
