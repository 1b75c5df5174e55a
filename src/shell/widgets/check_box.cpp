/*
 * Passes the toggle's changes on as signalCheckBoxClick from awake on, and keeps no checked state
 * of its own: the toggle holds the value.
 */
#include "shell/widgets/check_box.h"

namespace bw {

void CheckBox::awake() {
    if (ui::Toggle* toggle = checkBox.get()) {
        toggle->onChange().add([self = engine::Ref<CheckBox>(this)](bool) {
            // The Ref is asked first, because the toggle may still call after this component is
            // gone.
            if (CheckBox* alive = self.get()) alive->onChange();
        });
    }
}

void CheckBox::createCheckBox(const Params& params) {
    if (CandyLabel* label = checkBoxLabel.get(); label && !params.title.empty()) label->setText(params.title);
    setValue(params.is_checked);
}

void CheckBox::setValue(bool checked) {
    if (ui::Toggle* toggle = checkBox.get()) toggle->setValue(checked);
}

bool CheckBox::isChecked() const {
    const ui::Toggle* toggle = checkBox.get();
    // Reads as unchecked without a toggle.
    return toggle && toggle->value();
}

void CheckBox::onChange() {
    signalCheckBoxClick.invoke();
}

}  // namespace bw
