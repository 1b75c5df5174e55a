/*
 * Offers a waiting gift in a pop-up, grants it when the pop-up hides and then lets the caller go
 * on. Free pending items come first; the missing-items prize is looked at only when there are
 * none, so one run handles one kind. The run's state is shared between the wait, the open and the
 * hide listener, which may happen in different frames.
 */
#include "board_scene/discovery/missing_item_route.h"

#include <memory>
#include <utility>

#include "board_scene/discovery/missing_item_pop_up.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/tables/merge_tables_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "shell/routes/mini_route_params.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

struct RouteRun {
    std::vector<MergeItemPtr> items;
    bool freePendingItems = false;
    CallbackVoid callback;

    void finish() {
        // The callback is emptied before it is called, so a second finish, even from inside the
        // callback, does nothing.
        if (CallbackVoid done = std::exchange(callback, nullptr)) done();
    }
};

void grant(const RouteRun& run) {
    // For free items the manager hands out its own pending list; the run's copy only fed the
    // pop-up.
    if (run.freePendingItems) {
        if (DiscoveriesManager::hasInstance()) DiscoveriesManager::Instance().giveFreePendingItems();
        return;
    }
    std::vector<MergeItemQuantity> quantities;
    for (const MergeItemPtr& item : run.items) quantities.emplace_back(item->serializeId(), 1);
    const MergeTableControllerPtr main =
        MergeTablesManager::hasInstance() ? MergeTablesManager::Instance().getMainTableController() : nullptr;
    if (main) {
        main->addItemsToTable(quantities, true);
    } else {
        engine::Log::error("[MissingItemRoute] No main board to take the gift");
    }
}

// Declared ahead because open and the waiting coroutine call each other.
void open(const std::shared_ptr<RouteRun>& run);

// Takes the run by value so that the coroutine owns it while suspended; a reference could dangle
// by the next frame.
async::Task<> openOnceNoOpenIsPending(std::shared_ptr<RouteRun> run) {
    while (PopUp::isOpenPending()) co_await async::nextFrame();
    open(run);
}

void open(const std::shared_ptr<RouteRun>& run) {
    MissingItemPopUp::createPopUp(GameScene::activeScene(), run->items, [run](MissingItemPopUp* popUp) {
        if (!popUp) {
            // No pop-up while an open is pending means that another one got in first, so the run
            // waits and tries again. Any other refusal ends the run without a grant, but still
            // calls back.
            if (PopUp::isOpenPending()) {
                async::fireAndForget(openOnceNoOpenIsPending(run));
                return;
            }
            engine::Log::error("[MissingItemRoute] The gift pop-up did not open; nothing is granted");
            run->finish();
            return;
        }
        popUp->signalOnHide().addListener([run] {
            // The grant comes before finish, so the caller's next step starts after the gift has
            // been handed over.
            grant(*run);
            run->finish();
        });
    });
}

}  // namespace

void MissingItemRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*params*/, CallbackVoid callback) {
    // Each path without a gift still calls the callback, so whoever waits on this route is not
    // left hanging.
    if (!DiscoveriesManager::hasInstance()) {
        if (callback) callback();
        return;
    }
    DiscoveriesManager& discoveries = DiscoveriesManager::Instance();
    if (std::vector<MergeItemPtr> free = discoveries.getFreePendingItems(); !free.empty()) {
        startRoute(std::move(free), true, std::move(callback));
        return;
    }
    if (auto prizes = discoveries.getMissingItemsPrize(); prizes && !prizes->empty()) {
        startRoute(std::move(*prizes), false, std::move(callback));
        return;
    }
    if (callback) callback();
}

void MissingItemRoute::startRoute(std::vector<MergeItemPtr> items, bool freePendingItems, CallbackVoid callback) {
    auto run = std::make_shared<RouteRun>(RouteRun{std::move(items), freePendingItems, std::move(callback)});
    async::fireAndForget(openOnceNoOpenIsPending(std::move(run)));
}

}  // namespace bw
