#pragma once

#include "platform/engine/component.h"
#include "platform/ui/notifier.h"
#include "platform/ui/pointer_handler.h"

namespace bw::ui {

// The touch events of its object's collider as notifiers, for code that listens without being a component.
class PointerEvents : public engine::Component, public PointerHandler {
public:
    Notifier<bool, const PointerEvent&>& pressed() { return pressed_; }
    Notifier<const PointerEvent&>& dragged() { return dragged_; }
    Notifier<const PointerEvent&>& clicked() { return clicked_; }

    void onPress(bool pressed, const PointerEvent& event) override { pressed_.notify(pressed, event); }
    void onDrag(const PointerEvent& event) override { dragged_.notify(event); }
    void onClick(const PointerEvent& event) override { clicked_.notify(event); }

private:
    Notifier<bool, const PointerEvent&> pressed_;
    Notifier<const PointerEvent&> dragged_;
    Notifier<const PointerEvent&> clicked_;
};

}  // namespace bw::ui
