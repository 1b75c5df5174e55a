#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// Pulses its object's scale between 1 and maxScale for as long as it is not stopped.
class AnimationPulseBigSmall : public engine::Component {
public:
    static constexpr float kHalfPulseSeconds = 0.9f;

    void startAnimation();
    // Restarts the pulse from the current scale towards the new maximum.
    void setMaxScale(float newMaxScale);
    // Stops the pulse and puts the scale back to 1.
    void stopAnimation();

    // Found on this object, added when missing.
    UTweenManager& tween();
    UTweenable& node();

    float maxScale = 1.05f;
    bool isStopped = false;

protected:
    void start() override;

private:
    engine::Ref<UTweenManager> tween_;
    engine::Ref<UTweenable> node_;
    TweenActionPtr bigSmallAction_;
};

}  // namespace bw
