#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"

namespace bw {

namespace ui {
class Button;
class Widget;
}  // namespace ui

// The base of every framework button: its click event, its enabled state, the toolkit button under it (may be
// missing) and the widget that draws it.
class TesselButton : public engine::Component {
public:
    virtual SignalVoid& signalOnClick() = 0;
    virtual bool isEnabled() = 0;
    virtual void setIsEnabled(bool enabled) = 0;
    virtual ui::Button* baseButton() = 0;
    virtual ui::Widget* widget() = 0;
};

}  // namespace bw
