#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// Turns its object steadily, a full turn every 4 seconds, from its start on.
class RotateForever : public engine::Component {
public:
    static constexpr float kTurnSeconds = 4.0f;

    // Found on this object, added when missing.
    UTweenManager& tween();
    UTweenable& node();

protected:
    void start() override;

private:
    engine::Ref<UTweenManager> tween_;
    engine::Ref<UTweenable> node_;
};

}  // namespace bw
