#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The league's explanation: what the balls are for and a play button.
class MagicBallsTutorialPopUp : public PopUp {
public:
    static constexpr const char* kScene = "MagicBallsTutorialPopUp";

    engine::Ref<CandyButton> playButton;
    SignalVoid onPlayClick;

    static void createPopUp(GameScene* parent, Callback<MagicBallsTutorialPopUp> onCreated);
    static void registerScene(engine::SceneManager& scenes);

    void init();
};

}  // namespace bw
