/*
 * Keeps the live toggles in one static list and finds group members by scanning it. Clicks and
 * group exclusion both change the value through setValue, which keeps the checkmark in step.
 */
#include "platform/ui/toggle.h"

#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/widget.h"

namespace bw::ui {

std::vector<Toggle*>& Toggle::all() {
    static std::vector<Toggle*> toggles;  // Registry of the live toggles; each leaves at destruction.
    return toggles;
}

Toggle::Toggle() {
    all().push_back(this);
}

Toggle::~Toggle() {
    std::erase(all(), this);
}

void Toggle::awake() {
    if (!getComponent<BoxCollider>()) gameObject().addComponent<BoxCollider>();
}

Toggle* Toggle::activeToggle(int group) {
    // Toggles in group 0 are independent, so none of them is the group's choice.
    if (group == 0) return nullptr;
    for (Toggle* toggle : all()) {
        if (toggle->group_ == group && toggle->value_) return toggle;
    }
    return nullptr;
}

void Toggle::setCheckmark(Widget* checkmark) {
    checkmark_ = checkmark;
    showValue();
}

void Toggle::setValue(bool value, bool notify) {
    // Also keeps group members that are already off from raising onChange.
    if (value == value_) return;
    value_ = value;
    showValue();
    if (value && group_ != 0) {
        // A copy: listeners may make new toggles. Toggles are only destroyed at the frame's flush.
        const std::vector<Toggle*> others = all();
        for (Toggle* other : others) {
            if (other != this && other->group_ == group_) other->setValue(false, notify);
        }
    }
    // Comes last, so listeners of the toggles turned off hear false before this one's hear true.
    if (notify) onChange_.notify(value);
}

void Toggle::onClick(const PointerEvent&) {
    // Clicking the chosen option again must not leave the group empty.
    if (value_ && group_ != 0 && !optionCanBeNone_) return;
    setValue(!value_);
}

void Toggle::showValue() {
    if (Widget* checkmark = checkmark_.get()) checkmark->setAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace bw::ui
