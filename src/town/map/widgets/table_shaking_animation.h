#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_action.h"

#include <vector>

namespace bw {

class TableSprite;
class UTweenManager;
class UTweenable;

// Shakes a set of nodes (a shaken table) and wobbles single board sprites.
class TableShakingAnimation : public engine::Component {
public:
    static constexpr float SHAKING_DURATION = 1.0f;
    static constexpr int SHAKING_TIMES = 12;
    static constexpr float MAX_SHAKING_DIFFERENCE = 15.0f;
    static constexpr float ONE_SHAKE_TIME = 0.0833333358f;
    // A new shake is taken this long after the last one started.
    static constexpr float kShakeLockTime = 1.5f;
    static constexpr float kWobbleDegrees = 7.0f;

    engine::Ref<UTweenManager> tween;
    std::vector<engine::Ref<UTweenable>> shakeNodes;
    bool isShakingActive = false;

    void startShaking();
    // The wobble `times` times, or endlessly for `times` < 1.
    void showShakingAnimationOfSomeFruits(TableSprite& sprite, float sideDuration, float backDuration, int times);
    TweenActionPtr getShakeAction(float sideDuration, float backDuration, const TableSprite& sprite) const;

private:
    void shakeNode(UTweenable* node);
};

}  // namespace bw
