/*
 * Declares the special-offer pop-up, which shows the amount, price and discount and passes a buy
 * click on through a signal.
 */
#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The one-time offer after a buy-out: 1.35 times the bank for the same product.
class PiggyBankSpecialOfferPopUp : public PopUp {
public:
    static constexpr const char* kScene = "PiggyBankSpecialOfferPopUp";

    static void createPopUp(GameScene* parent, Callback<PiggyBankSpecialOfferPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    // Reads the bank once per call; later changes do not reach the labels by themselves.
    void init();
    void onBuyClick();
    SignalVoid& signalBuySpecialOfferPiggyBankClick() { return signalBuySpecialOfferPiggyBankClick_; }

    // The scene builder sets these three; init leaves out one that is empty.
    engine::Ref<CandyButton> buyButton;
    engine::Ref<ui::Label> discountLabel;
    engine::Ref<ui::Label> crystalsAmountLabel;

private:
    SignalVoid signalBuySpecialOfferPiggyBankClick_;
};

}  // namespace bw
