#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace bw {

class ButtonCheckbox;

// A radio group: exactly one member is checked once it is created (the first, unless one was chosen before).
class CheckboxGroup : public engine::Component {
public:
    // The checked position, -1 before any.
    int checkedButton() const { return selected_; }
    // Checks the member at `value` and unchecks the one before; std::out_of_range for a position outside the
    // list, which then changes nothing.
    void setCheckedButton(int value);
    // A click on a member (also on the checked one) checks it and raises signalOnChanged.
    void onClick(int id);

    std::vector<engine::Ref<ButtonCheckbox>> checkboxes;
    SignalVoid signalOnChanged;

protected:
    void awake() override;

private:
    int selected_ = -1;
};

}  // namespace bw
