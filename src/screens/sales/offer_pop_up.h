#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/engine_event.h"
#include "game/economy/sales/sale_purchase.h"
#include "game/economy/wallet/referer_category.h"
#include "screens/economy/sales/sale.h"
#include "shell/popups/pop_up.h"

namespace bw {

class CandyButton;

using SignalPurchaseEnd = EngineEvent<bool>;

// What an offer pop-up's opener hears: the player's close, the purchase result after a buy, and, when the
// pop-up cannot open, the latter's absence (notOpened, or onClose when none is given).
struct OfferPopUpCallbacks {
    CallbackVoid onClose;
    CallbackSuccess onPurchaseEnd;
    CallbackVoid notOpened;
};

// The common part of the timed offers' pop-ups: the sale shown, one real-money purchase handed to the store
// (the pop-up hides without its close signal and the result comes later through signalOnPurchaseEnd).
class OfferPopUp : public PopUp {
public:
    SalePtr sale;
    // Shared with a purchase under way, whose result may come after the pop-up has gone.
    std::shared_ptr<SignalPurchaseEnd> signalOnPurchaseEnd = std::make_shared<SignalPurchaseEnd>();

    // Opens the pop-up scene of class T, binds the callbacks and runs `init` on it.
    template <std::derived_from<OfferPopUp> T>
    static void showOfferPopUp(GameScene* parent, const char* scene, OfferPopUpCallbacks callbacks,
                               std::function<void(T&)> init) {
        openPopUp<T>(parent, scene, [callbacks = std::move(callbacks), init = std::move(init)](T* popUp) {
            if (popUp == nullptr) {
                const CallbackVoid& notOpened = callbacks.notOpened ? callbacks.notOpened : callbacks.onClose;
                if (notOpened) notOpened();
                return;
            }
            popUp->bindCallbacks(callbacks);
            if (init) init(*popUp);
        });
    }

    // The gift of the sale's purchase; none without one.
    std::optional<SalePurchaseInfo> purchaseInfo() const;

protected:
    // Keeps the sale and tells the sale engine that its pop-up opened.
    void keepSale(const SalePtr& shown);
    // The price text of the purchase on the button, and the button bound to buy it.
    void bindBuyButton(CandyButton* button, RefererCategory referer, std::int32_t purchaseIndex = 0);
    // Ignored once hiding began; otherwise hands the purchase over and hides.
    void onBuyClick(RefererCategory referer, std::int32_t purchaseIndex = 0);

private:
    void bindCallbacks(const OfferPopUpCallbacks& callbacks);
};

// The whole number's decimal text without grouping.
std::string plainNumber(std::int64_t value);

}  // namespace bw
