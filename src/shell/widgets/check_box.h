#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle.h"
#include "shell/widgets/candy_label.h"

#include <string>

namespace bw {

// A check box with a title: a toolkit toggle whose every change raises signalCheckBoxClick.
class CheckBox : public engine::Component {
public:
    struct Params {
        std::string title;
        bool is_checked = false;
    };

    // The title replaces the label's text when it is not empty; then the box is checked or not.
    void createCheckBox(const Params& params);
    void check() { setValue(true); }
    void unCheck() { setValue(false); }
    // Nothing without a toggle.
    void setValue(bool checked);
    bool isChecked() const;

    // Raises signalCheckBoxClick.
    void onChange();

    SignalVoid signalCheckBoxClick;
    engine::Ref<CandyLabel> checkBoxLabel;
    engine::Ref<ui::Toggle> checkBox;

protected:
    void awake() override;
};

}  // namespace bw
