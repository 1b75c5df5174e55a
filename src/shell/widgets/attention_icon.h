#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_label.h"

namespace bw {

// A badge that bounces every few seconds while it is enabled, with an optional number on it.
class AttentionIcon : public engine::Component {
public:
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr float kDipSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.05f;
    static constexpr float kPauseSeconds = 5.0f;

    // Shows the number label with the number.
    void setNumber(int number);

    engine::Ref<ui::Sprite> moveWidget;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> move;
    engine::Ref<CandyLabel> activeNumber;
    bool disableAnimation = false;
    float animateAmplitude = 1.5f;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    TweenActionPtr moveAnimation_;
};

}  // namespace bw
