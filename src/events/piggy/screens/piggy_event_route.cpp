/*
 * Chains the piggy bank's screens into one flow and hands control back to the caller through a
 * callback. The town's launch step either pays an owed payout, opens the main pop-up when it is
 * due, starts a new event, or passes straight on. A successful purchase leads through the payout
 * to the special offer, whose closing leads to a confirmation that can reopen it. The routes keep
 * no state of their own besides the stored time of the last showing; progress lives in
 * PiggyEventManager, which each step asks again.
 */
#include "events/piggy/screens/piggy_event_route.h"

#include <memory>

#include "core/time/key_value_reader_backend_time.h"
#include "core/translation/translation.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/screens/piggy_bank_one_time_offer_pop_up.h"
#include "events/piggy/screens/piggy_event_pop_up.h"
#include "events/piggy/screens/piggy_event_sticker.h"
#include "game/economy/wallet/product_id.h"
#include "game/economy/wallet/purchase_flow.h"
#include "platform/engine/log.h"
#include "screens/sales/sure_offer_pop_up.h"
#include "shell/scenes/game_scene.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

KeyValueReaderBackendTime& lastShownReader() {
    // Instance storage: the preferences' reader of the key, read again at each use.
    static KeyValueReaderBackendTime reader{std::string(PiggyEventRoute::STORAGE_PIGGY_POPUP_SHOWN_TIME)};
    return reader;
}

// Lets routes accept an empty callback, such as the {} the sticker passes.
void call(const CallbackVoid& callback) {
    if (callback) callback();
}

}  // namespace

// Returns a reference to a static function object, so assigning to the result replaces the
// purchase for later calls too. The function must report its outcome through done, since
// buyPiggyBank continues from there.
PiggyEventRoute::Purchase& PiggyEventRoute::purchase() {
    // current() slot: the store's flow; tests set their own.
    static Purchase purchase = [](std::function<void(bool)> done) {
        PaymentParams params(RefererCategory::PiggyBank, "");
        params.extraId = std::string(PiggyEventManager::PIGGY_OFFER_ID);
        PurchaseFlow::purchase(ProductId::getInAppProduct(ProductId::newPiggyBank), params,
                               PiggyEventManager::eventInfo(), std::move(done));
    };
    return purchase;
}

// Refreshes before reading, so the answer comes from storage and not from a value the static
// reader read earlier.
BackendTime PiggyEventRoute::lastTimePopUpWasShown() {
    lastShownReader().refresh();
    return lastShownReader().value();
}

// A claimable prize ignores both the bank and the interval. Otherwise the bank must be buyable and
// the gap strictly longer than the limit: 300'000 since the last showing is not yet due, 300'001
// is.
bool PiggyEventRoute::isPopUpDue(bool prizeToClaim, std::int32_t bank, BackendTime lastShown, BackendTime now) {
    if (prizeToClaim) return true;
    if (!PiggyEventManager::isEnoughCoinsAmount(bank)) return false;
    return now.timeSince(lastShown) > MIN_FULL_BANK_POPUP_INTERVAL;
}

bool PiggyEventRoute::isPopUpDue() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    return isPopUpDue(piggy.hasPrizeForCrystalsToClaim(), piggy.piggyCoins(), lastTimePopUpWasShown(),
                      BackendTime::BackendNow());
}

// The order matters: an owed payout comes before the check for a running event, so it is paid even
// after the event's time has run out. Scenes other than the town pass straight through.
void PiggyEventRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    auto* town = dynamic_cast<ChooseLevelScene*>(scene);
    if (!town) return call(callback);
    PiggyEventManager& piggy = PiggyEventManager::Instance();
    if (piggy.hasValidPendingReward()) return PiggyEventFinishRoute::openPopUp(std::move(callback));
    if (piggy.isPiggyEventActive()) {
        PiggyEventSticker::showInTown(*town);
        if (isPopUpDue()) return startRoute(std::move(callback));
        return call(callback);
    }
    if (piggy.canStartPiggyEvent()) {
        // Started before showInTown, which creates a sticker only for a running event. A fresh
        // event opens its pop-up without asking isPopUpDue.
        piggy.startPiggyEvent();
        PiggyEventSticker::showInTown(*town);
        return startRoute(std::move(callback));
    }
    call(callback);
}

void PiggyEventRoute::startRoute(CallbackVoid callback) {
    if (PiggyEventManager::Instance().hasValidPendingReward())
        return PiggyEventFinishRoute::openPopUp(std::move(callback));
    openPopUp(std::move(callback));
}

// Unlike startRoute, this opens nothing when no payout is owed and just continues, so a purchase
// doesn't bring the main pop-up back.
void PiggyEventRoute::openPiggyEventImmediately(CallbackVoid callback) {
    if (PiggyEventManager::Instance().hasValidPendingReward()) return startRoute(std::move(callback));
    call(callback);
}

void PiggyEventRoute::openPopUp(CallbackVoid callback) {
    // Stored before the pop-up is created, so the interval counts from the attempt to open,
    // including one that yields no pop-up.
    lastShownReader().setValue(BackendTime::BackendNow());
    PiggyEventPopUp::createPopUp(GameScene::activeScene(), [callback](PiggyEventPopUp* popUp) {
        if (!popUp) return call(callback);
        popUp->signalPurchasePiggyBankClick().addListener([callback] {
            buyPiggyBank(callback, false, [] { PiggyEventManager::Instance().setPiggyBankAsBought(); });
        });
        popUp->signalOnClose().addListener([callback] { call(callback); });
    });
}

// On success methodBeforeSuccess must record the purchase first, because the next step looks for
// the pending reward. On failure the main pop-up, which closed on the tap, is opened again, while
// the special offer's pop-up is left as it is.
void PiggyEventRoute::buyPiggyBank(CallbackVoid callback, bool isSpecialOfferPopUp, CallbackVoid methodBeforeSuccess) {
    purchase()([callback, isSpecialOfferPopUp, methodBeforeSuccess](bool success) {
        if (!success) {
            engine::Log::log("[PiggyEventRoute] the piggy bank's purchase failed");
            if (!isSpecialOfferPopUp) openPopUp(callback);
            return;
        }
        call(methodBeforeSuccess);
        openPiggyEventImmediately([callback] { openSpecialOfferPopUp(callback); });
    });
}

void PiggyEventRoute::openSpecialOfferPopUp(CallbackVoid callback) {
    // Ends the chain: once the offer counts as bought, the route goes on to the callback instead
    // of offering it again.
    if (PiggyEventManager::Instance().isSpecialOfferBought()) return call(callback);
    PiggyBankSpecialOfferPopUp::createPopUp(GameScene::activeScene(), [callback](PiggyBankSpecialOfferPopUp* popUp) {
        if (!popUp) return call(callback);
        // The purchase answers later, when the pop-up may be gone, so it is held by Ref and
        // checked before hiding.
        const engine::Ref<PiggyBankSpecialOfferPopUp> offer(popUp);
        popUp->signalBuySpecialOfferPiggyBankClick().addListener([callback, offer] {
            buyPiggyBank(callback, true, [offer] {
                PiggyEventManager::Instance().setSpecialOfferAsBought();
                if (PiggyBankSpecialOfferPopUp* shown = offer.get()) shown->hide();
            });
        });
        popUp->signalOnClose().addListener([callback] { openOnSurePopUp(callback); });
    });
}

void PiggyEventRoute::openOnSurePopUp(CallbackVoid callback) {
    SureOfferPopUp::create(
        GameScene::activeScene(),
        [callback] {
            // Settles the offer without a purchase. Marking it as bought stops
            // openSpecialOfferPopUp from showing it again, and marking the reward as collected
            // leaves no special reward waiting. The other callback returns to the offer.
            PiggyEventManager& piggy = PiggyEventManager::Instance();
            piggy.setSpecialOfferAsBought();
            piggy.setSpecialRewardAsCollected();
            call(callback);
        },
        [callback] { openSpecialOfferPopUp(callback); }, Translation::_("Piggy Bank"),
        Translation::_("Are you sure? It is a unique offer that will disappear if you close this window!"));
}

void PiggyEventFinishRoute::openPopUp(CallbackVoid callback) {
    PiggyEventPopUp::createPopUp(GameScene::activeScene(), [callback](PiggyEventPopUp* popUp) {
        const auto finish = [callback] {
            // The event is finished before the callback runs, so whatever follows, such as the
            // special offer, sees the manager's state after the event.
            PiggyEventManager::Instance().finishPiggyEvent();
            call(callback);
        };
        if (!popUp) return finish();
        popUp->signalOnClose().addListener(finish);
    });
}

}  // namespace bw
