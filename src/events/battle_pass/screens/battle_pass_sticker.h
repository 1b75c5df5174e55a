#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class ChooseLevelScene;

// The town's battle-pass button: hidden unless the pass runs; a click opens the main window.
class BattlePassSticker : public engine::Component {
public:
    engine::Ref<GGButton> battlePassButton;
    engine::Ref<BackwardTimer> battlePassBackwardTimer;

    // The sticker in the town's place for it, made the first time; then its init.
    static void initInTown(ChooseLevelScene& scene);

    // Shows the button while the pass runs (its progress read once), otherwise hides it.
    void init();
    void hide();
    void startTimer();
    void onBattlePassClick();

protected:
    void start() override;
};

}  // namespace bw
