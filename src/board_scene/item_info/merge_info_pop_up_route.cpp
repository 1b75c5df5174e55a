/*
 * Runs a route that can outlast the single pop-ups it opens. Opens answer through a callback, so
 * pendingOpens_ counts those still unanswered, while lastPopUp_ and shown_ mark the pop-up whose
 * loss matters. The route is owned by active() and by the calls running on it; the pop-ups'
 * callbacks hold it only weakly.
 */
#include "board_scene/item_info/merge_info_pop_up_route.h"

#include "board_scene/item_info/merge_info_pop_up.h"
#include "game/board/game/merge_game_services.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

std::shared_ptr<MergeInfoPopUpRoute>& active() {
    // The current route: set while it runs.
    static std::shared_ptr<MergeInfoPopUpRoute> route;
    return route;
}

}  // namespace

MergeInfoPopUpRoute* MergeInfoPopUpRoute::activeRoute() {
    return active().get();
}

void MergeInfoPopUpRoute::startRoute(const MergeItemPtr& item, const std::optional<InGameEventInfo>& eventInfo,
                                     CallbackVoid callback) {
    if (!active()) active() = std::make_shared<MergeInfoPopUpRoute>();
    const std::shared_ptr<MergeInfoPopUpRoute> route = active();
    // Added before the open, because an open answered at once with null can end the route and call
    // the listeners.
    if (callback) route->callback_.addListener(std::move(callback));
    route->openPopUp(item);
    if (item) MergeGameServices::current().logOpenItemInfo(*item, eventInfo);
}

void MergeInfoPopUpRoute::openPopUp(const MergeItemPtr& item) {
    if (MergeInfoPopUp* shown = lastPopUp_.get()) {
        // Both are cleared before hide(), so that onPopUpGone doesn't take the old pop-up's
        // destruction for the end of the route.
        lastPopUp_ = nullptr;
        shown_ = nullptr;
        shown->hide();
    }
    ++pendingOpens_;
    const std::weak_ptr<MergeInfoPopUpRoute> weak = weak_from_this();
    MergeInfoPopUp::createPopUp(GameScene::activeScene(), item, [weak](MergeInfoPopUp* popUp) {
        if (const std::shared_ptr<MergeInfoPopUpRoute> route = weak.lock()) {
            route->onOpened(popUp);
        } else if (popUp != nullptr) {
            // The route was gone before its pop-up arrived, so nothing would track this one.
            popUp->hide();
        }
    });
}

void MergeInfoPopUpRoute::onOpened(MergeInfoPopUp* popUp) {
    --pendingOpens_;
    if (ended_) {
        if (popUp != nullptr) popUp->hide();
        return;
    }
    if (popUp == nullptr) {
        // If two starts both fail to open, the first answer leaves pendingOpens_ at 1 and the
        // route goes on; the second brings it to 0 and ends it.
        if (pendingOpens_ <= 0 && !lastPopUp_) end();
        return;
    }
    if (MergeInfoPopUp* previous = lastPopUp_.get()) previous->hide();
    lastPopUp_ = popUp;
    shown_ = popUp;
    const std::weak_ptr<MergeInfoPopUpRoute> weak = weak_from_this();
    popUp->signalOnClose().addListener([weak] {
        if (const std::shared_ptr<MergeInfoPopUpRoute> route = weak.lock()) route->end();
    });
    popUp->onDestroyed = [weak](const MergeInfoPopUp& gone) {
        if (const std::shared_ptr<MergeInfoPopUpRoute> route = weak.lock()) route->onPopUpGone(&gone);
    };
}

void MergeInfoPopUpRoute::onPopUpGone(const MergeInfoPopUp* popUp) {
    if (popUp != shown_) return;
    lastPopUp_ = nullptr;
    shown_ = nullptr;
    if (pendingOpens_ <= 0) end();
}

void MergeInfoPopUpRoute::end() {
    if (ended_) return;
    ended_ = true;
    // Resetting active() may drop the last other owner, so this keeps the object alive through the
    // callbacks. As active() is empty by then, a listener that starts a route gets a new one.
    const std::shared_ptr<MergeInfoPopUpRoute> keep = shared_from_this();
    if (active() == keep) active().reset();
    callback_.invoke();
    callback_.removeAllListeners();
}

}  // namespace bw
