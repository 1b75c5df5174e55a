#pragma once

#include <cstdint>

#include "core/callbacks/signals.h"
#include "core/time/backend_time.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

class GGButton;
class UTweenManager;

// The town's progress of a running treasure chest: levels gained of the levels to gain, and the time left.
class TreasureChestIcon : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float HIDE_DURATION = 0.1f;

    struct Params {
        std::int32_t currentLevel = 0;
        std::int32_t totalLevels = 0;
        BackendTime eventEnd;
    };

    engine::Ref<BackwardTimer> timer;
    engine::Ref<ui::Label> progressLevels;
    engine::Ref<ui::ProgressBar> progressBar;
    engine::Ref<GGButton> button;
    engine::Ref<UTweenable> iconNode;
    SignalVoid signalOnClick;

    // The icon under `parent`, hidden until shown.
    static TreasureChestIcon& create(engine::GameObject& parent);

    // Clamps the current level into 0..total (written back) before showing it.
    void init(Params& params);
    void show();
    void hide();
    bool showStarted() const { return showStarted_; }
    bool hideStarted() const { return hideStarted_; }

private:
    UTweenManager& tween();

    bool showStarted_ = false;
    bool hideStarted_ = false;
};

}  // namespace bw
