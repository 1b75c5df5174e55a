#pragma once

#include <functional>
#include <string>

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace bw {

// The lock of a cloud (on the board and on the town map): the level it needs, and once it may be opened a
// pulsing lock with a tap hint.
class CloudLock : public engine::Component {
public:
    static constexpr std::string_view kNeedMoreExperience = "You need more experience to remove the cloud";
    // The hint on a lock that may be opened.
    static constexpr std::string_view kTapHint = "Tap";

    engine::Ref<ui::Button> button;
    // The rectangle that takes the taps, on the button's object.
    engine::Ref<ui::Widget> hitArea;
    engine::Ref<ui::Widget> lockTransform;
    engine::Ref<ui::Label> experienceLevel;
    engine::Ref<ui::Label> tapLabel;
    SignalVoid signalOnLockClick;
    // Shows a short message on the active scene; set by the lock's owner.
    std::function<void(const std::string&)> showToast;

    bool lockActive() const { return lockActive_; }
    void init(int levelRequired);
    void markAsCanUnlock();
    void setDepth(int depth);
    void onLockClick();

private:
    bool lockActive_ = false;
};

}  // namespace bw
