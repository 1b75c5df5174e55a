#include "shell/widgets/button_checkbox.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void ButtonCheckbox::setIsChecked(bool checked) {
    value_given = true;
    _is_checked = checked;
    if (engine::GameObject* mark = checkboxObject.get()) mark->setActive(checked);
    if (UTweenable* faded = modifyOpacityOnChecked.get()) faded->setAlphaWidget(checked ? 1.0f : uncheckedOpacity);
}

ui::Widget* ButtonCheckbox::widget() {
    if (!_widget) _widget = getComponent<ui::Widget>();
    return _widget.get();
}

void ButtonCheckbox::awake() {
    if (GGButton* clicked = button.get()) {
        clicked->signalOnClick().addListener([self = engine::Ref<ButtonCheckbox>(this)] {
            if (ButtonCheckbox* alive = self.get()) alive->signalOnClick.invoke(alive->idInGroup());
        });
    }
    if (!value_given) setIsChecked(false);
}

void ButtonCheckbox::start() {
    if (!_widget) return;
    if (auto* anchors = getComponent<ui::WidgetAnchors>()) anchors->updateAnchors();
}

}  // namespace bw
