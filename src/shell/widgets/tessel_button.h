#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

namespace bw {

// The base of every button of the in-house application framework; the game's styled buttons derive from it.
class TesselButton : public engine::Component {
public:
    // Raised on a click.
    virtual SignalVoid& signalOnClick() = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool enabled) = 0;
    // The toolkit's button under it; none when it has none.
    virtual ui::Button* baseButton() const = 0;
    // The toolkit widget that draws it.
    virtual ui::Widget* widget() const = 0;
};

}  // namespace bw
