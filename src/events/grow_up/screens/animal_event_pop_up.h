#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;
class GrowUpEventBar;
class GrowUpEventReward;

// The grow-up event's pop-up ("Granny's Cake"): the time left, the plant's progress, the gift due when there is
// one, and a button that plays.
class AnimalEventPopUp : public PopUp {
public:
    static constexpr const char* kScene = "AnimalEventPopUp";

    engine::Ref<BackwardTimer> backwardTimer;
    engine::Ref<CandyButton> playButton;
    engine::Ref<GrowUpEventBar> bar;
    engine::Ref<GrowUpEventReward> reward;
    SignalVoid signalOnPlayClick;

    static void createPopUp(GameScene* parent, Callback<AnimalEventPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    // Ignored while hiding; raises the play signal, then hides without the close signal.
    void onPlayClick();
};

}  // namespace bw
