#pragma once

#include <cstdint>
#include <string>

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The battle pass's small windows: a title, a text and one button whose click raises the window's signal, at
// every click or at the first only (the listeners are then dropped).
class BattlePassOneButtonPopUp : public PopUp {
public:
    engine::Ref<ui::Label> text;
    engine::Ref<CandyButton> button;

    SignalVoid& buttonSignal() { return buttonSignal_; }
    void onButtonClick();

protected:
    // Sets the title and the text and listens to the button.
    void initWindow(const std::string& title, const std::string& body, bool raiseOnce);

private:
    SignalVoid buttonSignal_;
    bool raiseOnce_ = false;
};

class BattlePassInfoPopUp : public BattlePassOneButtonPopUp {
public:
    static constexpr const char* kScene = "BattlePassInfoPopUp";
    static void createPopUp(GameScene* parent, Callback<BattlePassInfoPopUp> callback);
    void init();
    CandyButton* okButton() const { return button.get(); }
    SignalVoid& signalOnOK() { return buttonSignal(); }
};

class BattlePassTutorialPopUp : public BattlePassOneButtonPopUp {
public:
    static constexpr const char* kScene = "BattlePassTutorialPopUp";
    static void createPopUp(GameScene* parent, Callback<BattlePassTutorialPopUp> callback);
    void init();
    CandyButton* continueButton() const { return button.get(); }
    SignalVoid& signalOnContinue() { return buttonSignal(); }
};

class BattlePassRoyaleTicketPopUp : public BattlePassOneButtonPopUp {
public:
    static constexpr const char* kScene = "BattlePassRoyaleTicketPopUp";
    struct Params {
        std::string priceString;
    };
    static void createPopUp(GameScene* parent, Params params, Callback<BattlePassRoyaleTicketPopUp> callback);
    // The button reads the price and "$"; without a price it reads "Buy".
    void init(const Params& params);
    CandyButton* buyTicketButton() const { return button.get(); }
    SignalVoid& signalOnBuy() { return buttonSignal(); }
};

class BattlePassEnterEventPopUp : public BattlePassOneButtonPopUp {
public:
    static constexpr const char* kScene = "BattlePassEnterEventPopUp";
    struct Params {
        std::int32_t daysLeft = 0;
    };
    engine::Ref<ui::Label> timer;
    static void createPopUp(GameScene* parent, Params params, Callback<BattlePassEnterEventPopUp> callback);
    void init(const Params& params);
    // "1 day", "2 days".
    static std::string daysLeftText(std::int32_t daysLeft);
    CandyButton* continueButton() const { return button.get(); }
    SignalVoid& signalOnContinue() { return buttonSignal(); }
};

// The window shown once both reward branches are collected.
class FinalBattlePassPopUp : public BattlePassOneButtonPopUp {
public:
    static constexpr const char* SCENE_NAME = "FinalBattlePassPopUp";
    static void createPopUp(GameScene* parent, Callback<FinalBattlePassPopUp> callback);
    void init();
    CandyButton* continueButton() const { return button.get(); }
    SignalVoid& signalOnContinue() { return buttonSignal(); }
};

// The five windows' scenes.
void registerBattlePassOneButtonPopUps(engine::SceneManager& scenes);

}  // namespace bw
