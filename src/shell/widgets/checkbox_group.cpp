/*
 * Numbers the members by position, listens to their clicks and moves the check from one to the
 * next. A click goes from the member's signal to onClick, then setCheckedButton, then
 * signalOnChanged; a choice made by code through setCheckedButton doesn't raise signalOnChanged.
 */
#include "shell/widgets/checkbox_group.h"

#include "shell/widgets/button_checkbox.h"

#include <cstddef>
#include <stdexcept>

namespace bw {

namespace {

ButtonCheckbox* member(const std::vector<engine::Ref<ButtonCheckbox>>& checkboxes, int position) {
    if (position < 0) throw std::out_of_range("No checkbox at a negative position.");
    return checkboxes.at(static_cast<std::size_t>(position)).get();
}

}  // namespace

void CheckboxGroup::setCheckedButton(int value) {
    if (value == selected_) return;
    // Looked up before anything changes, so a bad position throws with the old choice intact.
    ButtonCheckbox* chosen = member(checkboxes, value);
    if (selected_ >= 0) {
        if (ButtonCheckbox* previous = member(checkboxes, selected_)) previous->setIsChecked(false);
    }
    if (chosen) chosen->setIsChecked(true);
    selected_ = value;
}

void CheckboxGroup::onClick(int id) {
    setCheckedButton(id);
    signalOnChanged.invoke();
}

void CheckboxGroup::awake() {
    for (std::size_t position = 0; position < checkboxes.size(); ++position) {
        ButtonCheckbox* checkbox = checkboxes[position].get();
        if (!checkbox) continue;
        const int id = static_cast<int>(position);
        checkbox->setIdInGroup(id);
        if (id != selected_) checkbox->setIsChecked(false);
        checkbox->signalOnClick.addListener([self = engine::Ref<CheckboxGroup>(this)](int clicked) {
            if (CheckboxGroup* alive = self.get()) alive->onClick(clicked);
        });
    }
    // With -1 this checks the first member; with 0 setCheckedButton returns at once.
    if (selected_ <= 0 && !checkboxes.empty()) setCheckedButton(0);
}

}  // namespace bw
