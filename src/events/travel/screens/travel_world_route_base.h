#pragma once

#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "events/framework/i_merge_event.h"

namespace bw {

// The signals of a travel event's main pop-up that its route binds to.
class ITravelWorldPopUp {
public:
    virtual ~ITravelWorldPopUp() = default;
    virtual SignalVoid& signalOnPlay() = 0;
    // Raised only for a close the player started and the pop-up accepted.
    virtual SignalVoid& signalOnClose() = 0;
    virtual SignalVoid& signalOnExtend() = 0;
    virtual SignalVoid& signalOnFinishEvent() = 0;
    virtual SignalVoid& signalOnInfo() = 0;
};

// One screen flow of a travel event, made for one start: by its placement it opens the event's board, goes on
// while the event runs, or shows the main pop-up, from which the player plays, reads how to play, extends a
// finished event or collects its winnings. Its continuation runs at most once, and not when it opens the board.
class TravelWorldRouteBase : public std::enable_shared_from_this<TravelWorldRouteBase> {
public:
    virtual ~TravelWorldRouteBase() = default;

    void start(const std::shared_ptr<IMergeEvent>& event, MergeRoutePlacement placement, CallbackVoid callback);

    void callCallback();
    void showIfEventFinished();
    void showEventInfo();
    void openEventScene();
    void finishEvent();
    // Takes the price in crystals, then extends; onPurchaseEnd runs whether or not the purchase went through.
    void purchaseEventExtension(CallbackVoid onPurchaseEnd);
    void afterBuyoutShown();
    void onPopUpOpened(ITravelWorldPopUp& popUp);
    void onBuyoutPopUpOpened(ITravelWorldPopUp& popUp);
    void showEventHowToPlay();

    IExtendableEvent* currentExtendableEvent() const;
    bool canExtendEvent() const;
    bool isEventFinished() const { return isEventFinished_; }

protected:
    // Opens the edition's main pop-up for the event; none when it cannot open.
    virtual void openMainPopUp(std::function<void(ITravelWorldPopUp*)> onOpened) = 0;

    const std::shared_ptr<IMergeEvent>& currentEvent() const { return currentEvent_; }

private:
    // A call that runs `action` on this route while the route is alive.
    CallbackVoid bound(void (TravelWorldRouteBase::*action)());

    CallbackVoid lastCallback_;
    std::shared_ptr<IMergeEvent> currentEvent_;
    bool isEventFinished_ = false;
};

}  // namespace bw
