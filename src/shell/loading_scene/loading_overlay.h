#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/panel.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/black_overlay.h"

namespace bw {

// A scene's counted spinner overlay, shown while routes wait for the game server: visible while more `show`
// calls than `hide` calls are open, and for the scale-out after the last `hide`.
class LoadingOverlay : public engine::Component {
public:
    static constexpr float kSpinDegrees = 810.0f;
    static constexpr float kSpinSeconds = 2.0f;
    static constexpr float kScaleInSeconds = 0.8f;
    static constexpr float kScaleOutSeconds = 0.3f;
    // The depth above every scene and pop-up.
    static constexpr int kTopMostDepth = 100000;

    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> loadingInner;
    engine::Ref<UTweenable> loadingOuter;
    engine::Ref<ui::Panel> panel;
    engine::Ref<BlackOverlay> overlay;

    void show();
    void hide();
    std::int32_t shown() const { return shown_; }

protected:
    void awake() override;

private:
    void coolDown();

    std::int32_t shown_ = 0;
};

}  // namespace bw
