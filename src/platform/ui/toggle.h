#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/notifier.h"
#include "platform/ui/pointer_handler.h"

#include <vector>

namespace bw::ui {

class Widget;

// A check box or, with a group, one choice of a radio group: a click flips its value. Its checkmark widget
// is shown (alpha 1) while the value is on and hidden (alpha 0) while it is off. Needs a collider on its
// object (adds one that follows the widget when there is none).
//
// Toggles of the same group number (other than 0) exclude each other: turning one on turns the others off.
// A click does not turn off the one that is on unless `optionCanBeNone`.
class Toggle : public engine::Component, public PointerHandler {
public:
    Toggle();
    ~Toggle() override;

    bool value() const { return value_; }
    // With `notify`, onChange is raised for this toggle and for each one of its group that it turns off;
    // without it the change is silent.
    void setValue(bool value, bool notify = true);

    int group() const { return group_; }
    void setGroup(int group) { group_ = group; }
    bool optionCanBeNone() const { return optionCanBeNone_; }
    void setOptionCanBeNone(bool canBeNone) { optionCanBeNone_ = canBeNone; }

    Widget* checkmark() const { return checkmark_.get(); }
    void setCheckmark(Widget* checkmark);

    // Raised with the new value after each change made with notification.
    Notifier<bool>& onChange() { return onChange_; }

    // The group's toggle that is on, or none.
    static Toggle* activeToggle(int group);

    void onClick(const PointerEvent& event) override;

protected:
    void awake() override;

private:
    static std::vector<Toggle*>& all();
    void showValue();

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    engine::Ref<Widget> checkmark_;
    Notifier<bool> onChange_;
};

}  // namespace bw::ui
