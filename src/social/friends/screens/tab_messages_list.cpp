/*
 * Shows the messages tab and carries out the answers to incoming requests. Each row is kept in
 * messagesRows under its request id, and that map decides whether the list or the empty note is
 * shown. An answer runs as a detached task under the loading overlay; when it succeeds,
 * onRequestProcessed starts the prize flights, removes the rows and refreshes the layout. The tab
 * can go away during the wait, so the tasks hold a Ref and check it afterwards.
 */
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/drag_scroll_view.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "social/friends/requests_manager.h"
#include "social/friends/screens/friends_pop_up.h"
#include "social/friends/screens/loading_overlay_wait.h"

namespace bw {

void TabMessagesList::init(FriendsPopUp& parent) {
    friendsPopUp = &parent;
    if (ui::Panel* panel = scrollViewMessagesPanel.get()) panel->setDepth(parent.myDepth() + 1);
    if (SceneFlyAnimationViewer* zone = animationZone.get()) {
        // The list's panel is at the pop-up's depth plus 1 and the flight zone at plus 2, so
        // prizes pass above the rows.
        if (auto* panel = zone->gameObject().getComponent<ui::Panel>()) panel->setDepth(parent.myDepth() + 2);
    }
    const engine::Ref<TabMessagesList> self(this);
    if (GGButton* button = inviteFriendsButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self && self->friendsPopUp) self->friendsPopUp->showInviteFriends();
        });
    }
    if (GGButton* button = acceptAllButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->acceptAll();
        });
    }
}

void TabMessagesList::updateMessagesList() {
    ui::Table* grid = messagesGrid.get();
    if (!grid) return;
    FriendsPopUp::clearGrid(*grid);
    // Emptied together with the grid, so that no id leads to a row of the former list.
    messagesRows.clear();
    if (RequestsManager::hasInstance()) {
        for (const RequestInfo& request : RequestsManager::Instance().getIncomingRequests()) showRequest(request);
    }
    // Has to follow the loop, as it looks at whether messagesRows has entries.
    refreshLayout();
    grid->reposition();
    if (ui::ScrollView* scroll = scrollViewMessages.get()) scroll->resetPosition();
}

// Needs a live messagesGrid, which updateMessagesList has checked. If the template gives no row,
// the request is skipped and gets no entry in the map.
void TabMessagesList::showRequest(const RequestInfo& request) {
    auto made = engine::Engine::current().templates().instantiate(rowTemplateOneMessage, &messagesGrid->gameObject());
    OneFarmMessage* row = made && made->root ? made->root->getComponent<OneFarmMessage>() : nullptr;
    if (!row) return;
    row->createRow({request});
    const engine::Ref<TabMessagesList> self(this);
    row->signalAcceptClick.addListener([self](OneFarmMessage& pressed) {
        if (self) self->acceptOne(pressed.request());
    });
    row->signalCancelClick.addListener([self](OneFarmMessage& pressed) {
        if (self) self->declineOne(pressed.request());
    });
    for (ui::DragScrollView* drag : made->root->getComponentsInChildren<ui::DragScrollView>())
        drag->setScrollView(scrollViewMessages.get());
    messagesRows[request.requestId] = row;
}

void TabMessagesList::refreshLayout() {
    if (StateLayout* layout = mainLayout.get())
        layout->setState(messagesRows.empty() ? Layout::NoMessages : Layout::MessageList);
}

void TabMessagesList::acceptOne(const RequestInfo& request) {
    // The tab and the request are parameters and not captures. A coroutine keeps copies of its
    // parameters, while captures live in the lambda object, which is destroyed at the end of this
    // statement, possibly before the wait is over. The copied request also outlives the row it
    // came from.
    [](engine::Ref<TabMessagesList> self, RequestInfo request) -> async::Task<void> {
        if (!RequestsManager::hasInstance()) co_return;
        const bool accepted = co_await underLoadingOverlay(RequestsManager::Instance().acceptRequest(request));
        if (accepted && self) self->onRequestProcessed({request}, true);
    }(engine::Ref<TabMessagesList>(this), request)
                                                                      .forget();
}

void TabMessagesList::declineOne(const RequestInfo& request) {
    [](engine::Ref<TabMessagesList> self, RequestInfo request) -> async::Task<void> {
        if (!RequestsManager::hasInstance()) co_return;
        const bool declined = co_await underLoadingOverlay(RequestsManager::Instance().cancelRequest(request));
        // A declined request passes false, so its row is removed without a prize flight. If the
        // cancel fails, the row stays and can be pressed again.
        if (declined && self) self->onRequestProcessed({request}, false);
    }(engine::Ref<TabMessagesList>(this), request)
                                                                      .forget();
}

void TabMessagesList::acceptAll() {
    [](engine::Ref<TabMessagesList> self) -> async::Task<void> {
        if (!RequestsManager::hasInstance()) co_return;
        // The manager returns the requests it accepted, and only their rows are removed; an empty
        // result changes nothing on screen.
        const std::vector<RequestInfo> accepted =
            co_await underLoadingOverlay(RequestsManager::Instance().acceptAllRequests());
        if (self) self->onRequestProcessed(accepted, true);
    }(engine::Ref<TabMessagesList>(this))
                                                 .forget();
}

void TabMessagesList::onRequestProcessed(const std::vector<RequestInfo>& requests, bool isAccepted) {
    if (requests.empty()) return;
    int flights = 0;
    for (const RequestInfo& request : requests) {
        auto found = messagesRows.find(request.requestId);
        if (found == messagesRows.end()) continue;
        // Only flights that really start count towards kMaxPrizeFlights. Once the limit is
        // reached, the remaining rows are still removed, just without an animation.
        if (OneFarmMessage* row = found->second.get(); row && isAccepted && flights < kMaxPrizeFlights) {
            if (showOnAcceptAnimation(*row)) ++flights;
        }
        // Comes after the animation, which needs the row's prize viewer as its starting point.
        hideMessage(request.requestId);
    }
    startedFlights_ += flights;
    refreshLayout();
}

// An id without a row is ignored, so hiding the same message twice does no harm. The map entry
// goes even if its row is already gone, because refreshLayout counts entries.
void TabMessagesList::hideMessage(const std::string& requestId) {
    auto found = messagesRows.find(requestId);
    if (found == messagesRows.end()) return;
    if (OneFarmMessage* row = found->second.get()) {
        row->gameObject().setActive(false);
        engine::destroy(&row->gameObject());
    }
    messagesRows.erase(found);
    if (ui::Table* grid = messagesGrid.get()) grid->reposition();
}

bool TabMessagesList::showOnAcceptAnimation(OneFarmMessage& row) {
    const MergeItemPtr prize = RequestsManager::getRequestPrize(row.request());
    auto* taskScene = dynamic_cast<ITaskPopUpScene*>(GameScene::activeScene());
    SceneFlyAnimationViewer* zone = animationZone.get();
    // A dynamic_cast of a null scene gives null, so this one test covers having no active scene as
    // well as a scene that takes no task prizes. The caller then removes the row without a flight.
    if (!prize || !taskScene || !zone || !row.prizeViewer) return false;
    MergeItemPrizeViewer::showItemsFlyAnimation(*zone, {row.prizeViewer}, {MergeItemQuantity(prize->serializeId(), 1)},
                                                nullptr, taskScene->taskPrizeDestination());
    return true;
}

}  // namespace bw
