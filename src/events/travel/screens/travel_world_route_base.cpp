/*
 * Runs one screen flow of a travel event around its main pop-up. start() stores the event and the
 * continuation, then the placement leads to the board, to the pop-up, or to a check that shows the
 * pop-up only when play cannot continue. The pop-up's signals call back into the route, so
 * how-to-play and the extension offer return to showEventInfo(), while closing or finishing ends
 * in callCallback(). The steps read currentEvent_, so start() comes first, and the route must be
 * owned by a shared_ptr.
 */
#include "events/travel/screens/travel_world_route_base.h"

#include "events/framework/merge_events_manager.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/economy/wallet/crystals_manager.h"
#include "screens/economy/wallet/ensure_enough_routes.h"

namespace bw {

void TravelWorldRouteBase::start(const std::shared_ptr<IMergeEvent>& event, MergeRoutePlacement placement,
                                 CallbackVoid callback) {
    lastCallback_ = std::move(callback);
    currentEvent_ = event;
    switch (placement) {
        case MergeRoutePlacement::OnSceneOpen:
        case MergeRoutePlacement::OnTimeUp:
            showIfEventFinished();
            break;
        case MergeRoutePlacement::OnStickerClick:
        case MergeRoutePlacement::OnTaskPopUpClick:
            openEventScene();
            break;
        case MergeRoutePlacement::OnEventStart:
            showEventInfo();
            break;
    }
}

CallbackVoid TravelWorldRouteBase::bound(void (TravelWorldRouteBase::*action)()) {
    // The pop-up's signals hold the route until the pop-up goes.
    return [self = shared_from_this(), action] { ((*self).*action)(); };
}

void TravelWorldRouteBase::callCallback() {
    // Emptied before the call, so a second signal finds nothing to run, and a callback that
    // re-enters the route cannot run itself again.
    CallbackVoid callback = std::exchange(lastCallback_, nullptr);
    if (callback) callback();
}

void TravelWorldRouteBase::showIfEventFinished() {
    if (currentEvent_->canContinuePlaying()) {
        callCallback();
    } else {
        showEventInfo();
    }
}

void TravelWorldRouteBase::showEventInfo() {
    openMainPopUp([self = shared_from_this()](ITravelWorldPopUp* popUp) {
        if (!popUp) {
            // A pop-up that cannot open ends the route.
            self->callCallback();
        } else if (self->canExtendEvent()) {
            // Asked anew at each opening: once the offer is marked as shown, an event whose
            // canExtend() heeds that mark gets the ordinary bindings instead.
            self->onBuyoutPopUpOpened(*popUp);
        } else {
            self->onPopUpOpened(*popUp);
        }
    });
}

void TravelWorldRouteBase::onPopUpOpened(ITravelWorldPopUp& popUp) {
    popUp.signalOnPlay().addListener(bound(&TravelWorldRouteBase::openEventScene));
    popUp.signalOnClose().addListener(bound(&TravelWorldRouteBase::callCallback));
    popUp.signalOnFinishEvent().addListener(bound(&TravelWorldRouteBase::finishEvent));
    popUp.signalOnInfo().addListener(bound(&TravelWorldRouteBase::showEventHowToPlay));
}

// Binds just extend and close, and both paths end in afterBuyoutShown(), so the offer counts as
// shown whether the player buys or declines.
void TravelWorldRouteBase::onBuyoutPopUpOpened(ITravelWorldPopUp& popUp) {
    popUp.signalOnExtend().addListener(
        [self = shared_from_this()] { self->purchaseEventExtension([self] { self->afterBuyoutShown(); }); });
    popUp.signalOnClose().addListener(bound(&TravelWorldRouteBase::afterBuyoutShown));
}

void TravelWorldRouteBase::afterBuyoutShown() {
    // Set before the pop-up reopens, because showEventInfo() consults canExtendEvent() to choose
    // the bindings.
    if (IExtendableEvent* extension = currentExtendableEvent()) extension->setIsBuyoutShown(true);
    showEventInfo();
}

void TravelWorldRouteBase::openEventScene() {
    TaskControllerExtensions::openMergeLevelScene(currentEvent_->getTasksController(), currentEvent_);
}

void TravelWorldRouteBase::showEventHowToPlay() {
    currentEvent_->showEventHowToPlay(bound(&TravelWorldRouteBase::showEventInfo));
}

void TravelWorldRouteBase::finishEvent() {
    // A repeated finish signal must not stop the event twice.
    if (isEventFinished_) return;
    isEventFinished_ = true;
    MergeEventsManager::Instance().stopEvent(*currentEvent_);
    currentEvent_->stopEvent();
    callCallback();
}

void TravelWorldRouteBase::purchaseEventExtension(CallbackVoid onPurchaseEnd) {
    IExtendableEvent* extension = currentExtendableEvent();
    if (!extension || extension->extensionMode() != ExtensionMode::Crystals) return;
    // Price, id and info are read once, so the amount checked for is also the amount subtracted.
    const std::int32_t price = extension->price();
    const std::string eventId = currentEvent_->eventId();
    const std::optional<InGameEventInfo> info = currentEvent_->eventInfo();
    EnsureEnoughCrystalsRoute::ensureEnough(
        price, PurchaseReferer(RefererCategory::EventExtend, eventId), info,
        [self = shared_from_this(), price, eventId, info, onPurchaseEnd = std::move(onPurchaseEnd)](bool enough) {
            // Looked up again when the answer arrives. The condition tests it before subtracting,
            // so no crystals go when there is nothing to extend.
            IExtendableEvent* facet = self->currentExtendableEvent();
            // Only a spend that went through extends the event.
            if (enough && facet &&
                CrystalsManager::Instance().subtractCrystals(eventId, price, RefererCategory::EventExtend, info)) {
                facet->extend();
            }
            if (onPurchaseEnd) onPurchaseEnd();
        });
}

IExtendableEvent* TravelWorldRouteBase::currentExtendableEvent() const {
    return currentEvent_ ? currentEvent_->extendableExtension() : nullptr;
}

bool TravelWorldRouteBase::canExtendEvent() const {
    const IExtendableEvent* extension = currentExtendableEvent();
    return extension && extension->canExtend();
}

}  // namespace bw
