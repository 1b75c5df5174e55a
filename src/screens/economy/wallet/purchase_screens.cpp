/*
 * Stands between the purchase routes and the installed screens, so that a route waiting for an
 * answer is not left hanging. When a screen can't be opened, the wrapper calls the callback itself
 * with the unsuccessful answer.
 */
#include "screens/economy/wallet/purchase_screens.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace {

// A pop-up open now would be dropped while another is pending: the opener is answered at once instead.
bool openWouldBeDropped(std::string_view name) {
    if (!PopUp::isOpenPending()) return false;
    engine::Log::warning(fmt::format("[Purchases] {} not opened: another open is pending", name));
    return true;
}

}  // namespace

PurchaseScreens& PurchaseScreens::current() {
    // Slot: filled when the game is installed.
    static PurchaseScreens screens;
    return screens;
}

void PurchaseScreens::purchasePopUp(PurchasePopUpStatus status, const PaymentConfirmationInfo& info,
                                    Closed closed) const {
    // The slot is tested first, so a screen that isn't installed logs no warning. The callback is
    // moved only in the branch that opens; the other branch still holds it to call.
    if (showPurchasePopUp && !openWouldBeDropped("PurchasePopUp")) {
        showPurchasePopUp(status, info, std::move(closed));
    } else {
        closed();
    }
}

void PurchaseScreens::buyBoosterPopUp(Booster booster, BoosterPicked picked) const {
    if (showBuyBoosterPopUp && !openWouldBeDropped("BuyBoosterPopUp")) {
        showBuyBoosterPopUp(booster, std::move(picked));
    } else {
        // A null pack reads as a close, so the caller needs no separate case for a pop-up that
        // failed to open.
        picked(nullptr);
    }
}

void PurchaseScreens::storeForCrystals(const PurchaseReferer& referer,
                                       const std::optional<InGameEventInfo>& currentEvent, StoreEnded ended) const {
    // Unlike the two pop-ups, the store is opened without a test for a pending open.
    if (openStoreForCrystals) {
        openStoreForCrystals(referer, currentEvent, std::move(ended));
    } else {
        ended(false);
    }
}

void PurchaseScreens::store(RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent) const {
    if (openStore) openStore(referer, currentEvent);
}

}  // namespace bw
