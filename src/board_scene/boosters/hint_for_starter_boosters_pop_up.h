#pragma once

#include <memory>

#include "core/callbacks/signals.h"
#include "game/economy/wallet/booster.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// Advice on a hard level: recommends one booster and reports whether the player chose to use it.
class HintForStarterBoostersPopUp : public PopUp {
public:
    static constexpr const char* kScene = "HintForStarterBoostersPopUp";

    struct Params {
        Booster recommendedBooster = Booster::Breakdown;
        std::shared_ptr<SignalVoid> signalOnUseBooster = std::make_shared<SignalVoid>();
        std::shared_ptr<SignalVoid> signalOnClose = std::make_shared<SignalVoid>();
    };

    engine::Ref<ui::Label> hintLabel;
    engine::Ref<ui::Label> boosterInfoLabel;
    engine::Ref<ui::Label> buttonLabel;
    engine::Ref<CandyButton> useButton;
    engine::Ref<ui::Sprite> boosterIcon;

    static void createPopUp(GameScene* parent, Params args, Callback<HintForStarterBoostersPopUp> callback = {});
    static void registerScene(engine::SceneManager& scenes);

    void init(Params args);
    Booster booster() const { return booster_; }
    // Raises the use signal and hides the pop-up without a close.
    void onUseClick();

private:
    static void raise(const std::shared_ptr<SignalVoid>& signal);

    Booster booster_ = Booster::Breakdown;
    std::shared_ptr<SignalVoid> signalOnUseBooster_;
    std::shared_ptr<SignalVoid> signalOnCloseFromArgs_;
};

}  // namespace bw
