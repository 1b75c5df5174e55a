/*
 * Turns the button's clicks into signalOnClick and mirrors the checked state onto the mark and the
 * faded widget. A click alone doesn't change the state; whoever listens decides that through
 * setIsChecked.
 */
#include "shell/widgets/button_checkbox.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void ButtonCheckbox::setIsChecked(bool checked) {
    valueGiven_ = true;
    isChecked_ = checked;
    if (engine::GameObject* mark = checkboxObject.get()) mark->setActive(checked);
    if (UTweenable* faded = modifyOpacityOnChecked.get()) faded->setAlphaWidget(checked ? 1.0f : uncheckedOpacity);
}

ui::Widget* ButtonCheckbox::widget() {
    if (!widget_) widget_ = getComponent<ui::Widget>();
    return widget_.get();
}

void ButtonCheckbox::awake() {
    if (GGButton* clicked = button.get()) {
        clicked->signalOnClick().addListener([self = engine::Ref<ButtonCheckbox>(this)] {
            // The id is read at the click, so one given after awake still counts.
            if (ButtonCheckbox* alive = self.get()) alive->signalOnClick.invoke(alive->idInGroup());
        });
    }
    // A state set before awake is kept; otherwise the parts are brought to unchecked.
    if (!valueGiven_) setIsChecked(false);
}

void ButtonCheckbox::start() {
    if (!widget_) return;
    if (auto* anchors = getComponent<ui::WidgetAnchors>()) anchors->updateAnchors();
}

}  // namespace bw
