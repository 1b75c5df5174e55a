#pragma once

#include "core/callbacks/signals.h"
#include "core/subjects/behavior_subject.h"
#include "core/subjects/child_subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/tessel_button.h"

namespace bw {

// A video button: full alpha while the owning screen allows it and a rewarded video is ready, 0.7 otherwise. A
// tap raises signalOnClick when a video is ready and the button is enabled; without a ready video it shows the
// viewer's toast instead, also while dimmed. Its subscriptions live in `context`.
class RewardedVideoButton : public engine::Component {
public:
    static constexpr float kAvailableAlpha = 1.0f;
    static constexpr float kDisabledAlpha = 0.7f;

    // Adds a video button driving `button`, with a subscription context of its own on the button's object.
    static RewardedVideoButton& attach(TesselButton& button);

    void onClick();
    void setButtonAlpha(float alpha);
    void makeAvailableLayout() { setButtonAlpha(kAvailableAlpha); }
    void makeDisabledLayout() { setButtonAlpha(kDisabledAlpha); }
    void setAvailability(bool isAvailable) { setButtonAlpha(isAvailable ? kAvailableAlpha : kDisabledAlpha); }

    // The owning screen's switch; a tap on a switched-off button raises nothing.
    BehaviorSubject<bool>& isEnabled() { return isEnabled_; }
    // isEnabled and the manager's videoAvailability; false until the button has started.
    const IBehaviorSubjectReadonly<bool>& canBeClicked() const { return canBeClicked_; }
    ISubjectContext* myContext() const { return context.get(); }

    engine::Ref<ChildSubjectContext> context;
    engine::Ref<TesselButton> button;
    // A tap that may start a video.
    SignalVoid signalOnClick;

protected:
    void start() override;

private:
    void refreshCanBeClicked();

    BehaviorSubject<bool> isEnabled_{true};
    BehaviorSubject<bool> canBeClicked_{false};
};

}  // namespace bw
