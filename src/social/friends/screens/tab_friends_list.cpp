/*
 * Shows the friends tab: a list of game friends, newest update first, and a button that visits a
 * random one. The pop-up calls init to hook the buttons, and updateFriendsList rebuilds all rows
 * from the managers and picks the layout. Each row raises events that come back to the tab, which
 * sends an energy request or passes a visit on to the pop-up. Listeners hold a Ref to the tab and
 * check it before use.
 */
#include <algorithm>
#include <utility>

#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/drag_scroll_view.h"
#include "services/analytics/analytics_manager.h"
#include "social/friends/friend_analytics.h"
#include "social/friends/friends_manager.h"
#include "social/friends/request_type.h"
#include "social/friends/requests_manager.h"
#include "social/friends/screens/friends_pop_up.h"

namespace bw {

namespace {

// Without a manager nothing can be sent, so the row's icons start inactive. A player without an id
// is asked about with an empty one.
bool canSend(std::string_view requestType, const PlayerShort& player) {
    if (!RequestsManager::hasInstance()) return false;
    return RequestsManager::Instance().canSendRequest(
        RequestData(std::string(requestType), player.fullId.value_or("")));
}

// The action is a plain function pointer, so a lambda given here must capture nothing and gets the
// tab as its argument instead.
void bindClick(const engine::Ref<GGButton>& button, TabFriendsList& tab, void (*action)(TabFriendsList&)) {
    if (GGButton* clicked = button.get()) {
        clicked->signalOnClick().addListener([self = engine::Ref<TabFriendsList>(&tab), action] {
            if (TabFriendsList* alive = self.get()) action(*alive);
        });
    }
}

}  // namespace

// Run once per tab before the lists are used, as a second call would add the button listeners
// again.
void TabFriendsList::init(FriendsPopUp& parent) {
    friendsPopUp = &parent;
    if (ui::Panel* panel = scrollViewFriendsPanel.get()) panel->setDepth(parent.myDepth() + 1);
    bindClick(inviteFriendsButton, *this, [](TabFriendsList& tab) {
        if (tab.friendsPopUp) tab.friendsPopUp->showInviteFriends();
    });
    bindClick(randomFriendButton, *this, [](TabFriendsList& tab) { tab.onVisit(tab.randomFriend, true); });
    bindClick(retryInternetButton, *this, [](TabFriendsList& tab) {
        if (tab.friendsPopUp) tab.friendsPopUp->refreshFriends();
    });
    if (engine::GameObject* arrow = tutorialArrow.get()) arrow->setActive(FriendsPopUp::isFriendsTutorialActive());
}

void TabFriendsList::updateFriendsList() {
    ui::Table* grid = friendsGrid.get();
    if (!grid) return;
    FriendsPopUp::clearGrid(*grid);
    std::vector<PlayerShortPtr> friends;
    // Cleared first, so that without a manager the tab falls to the FriendsNotLoaded layout and
    // the random button has nobody to visit.
    randomFriend = nullptr;
    if (FriendsManager::hasInstance()) {
        randomFriend = FriendsManager::Instance().getRandomFriend();
        friends = FriendsManager::Instance().gameFriends();
    }
    const bool hasFriends = !friends.empty();
    if (StateLayout* layout = mainLayout.get()) {
        // Having neither friends nor a random friend counts as not loaded and shows the retry
        // button. A random friend with an empty list gives RandomFriendOnly, with the note that
        // there are no friends yet.
        layout->setState(!randomFriend && !hasFriends ? Layout::FriendsNotLoaded
                         : hasFriends && randomFriend ? Layout::BothRandomAndFriends
                         : hasFriends                 ? Layout::FriendsOnly
                                                      : Layout::RandomFriendOnly);
    }
    // A larger updated value goes first, and friends with equal values keep the order in which the
    // manager gave them.
    std::stable_sort(friends.begin(), friends.end(), [](const PlayerShortPtr& a, const PlayerShortPtr& b) {
        return a && b && a->updated > b->updated;
    });
    const engine::Ref<TabFriendsList> self(this);
    for (const PlayerShortPtr& player : friends) {
        if (!player) continue;
        auto made = engine::Engine::current().templates().instantiate(rowTemplateOneFriend, &grid->gameObject());
        OneFarmFriend* row = made && made->root ? made->root->getComponent<OneFarmFriend>() : nullptr;
        if (!row) continue;
        OneFarmFriend::Params params;
        params.canAskLife = canSend(RequestType::ASK_ENERGY, *player);
        params.canSendLife = canSend(RequestType::SEND_ENERGY, *player);
        params.friendPlayer = player;
        row->createRow(std::move(params));
        row->signalOnAskEnergy.addListener([self](OneFarmFriend& pressed) {
            if (self) self->onAskLives(pressed);
        });
        row->signalOnSendEnergy.addListener([self](OneFarmFriend& pressed) {
            if (self) self->onSendLives(pressed);
        });
        row->signalOnVisit.addListener([self](OneFarmFriend& pressed) {
            if (self) self->onVisit(pressed.params().friendPlayer, false);
        });
        // The template leaves its drag parts without a scroll view. The search covers the row's
        // children too, so a drag on any of its buttons moves the list.
        for (ui::DragScrollView* drag : made->root->getComponentsInChildren<ui::DragScrollView>())
            drag->setScrollView(scrollViewFriends.get());
    }
    // The table is laid out once all rows are in, and only then is the scroll position reset, so
    // that it fits the new content.
    grid->reposition();
    if (ui::ScrollView* scroll = scrollViewFriends.get()) scroll->resetPosition();
}

namespace {

void sendFromRow(OneFarmFriend& row, OneFarmFriend::ClickFarmFriendMode mode, std::string_view requestType) {
    // The icon changes before the request is started, so the press shows at once. The result is
    // not awaited here; the next updateFriendsList asks canSend again and sets the icon from that.
    row.setIconMode(mode, OneFarmFriend::IconMode::Inactive);
    const std::shared_ptr<const PlayerShort>& player = row.params().friendPlayer;
    if (!player || !RequestsManager::hasInstance()) return;
    RequestsManager::Instance()
        .sendRequest(std::make_shared<PlayerShortFriendInfo>(player),
                     RequestData(std::string(requestType), player->fullId.value_or("")), true)
        .forget();
}

}  // namespace

void TabFriendsList::onAskLives(OneFarmFriend& row) {
    sendFromRow(row, OneFarmFriend::ClickFarmFriendMode::AskLife, RequestType::ASK_ENERGY);
}

void TabFriendsList::onSendLives(OneFarmFriend& row) {
    sendFromRow(row, OneFarmFriend::ClickFarmFriendMode::SendLife, RequestType::SEND_ENERGY);
}

void TabFriendsList::onVisit(const std::shared_ptr<const PlayerShort>& friendPlayer, bool isRandom) {
    if (!friendPlayer) return;
    // The tutorial step from 1 to 2 is recorded before the pop-up is checked, so it counts even if
    // the pop-up is already closing.
    if (TutorialManager::hasInstance() && TutorialManager::Instance().friends.progressId == 1) {
        TutorialProgress& friends = TutorialManager::Instance().friends;
        friends.progressId = 2;
        friends.markAsFinished();
    }
    FriendsPopUp* popUp = friendsPopUp.get();
    // Once hiding has begun, further presses are dropped, so a quick second tap neither logs nor
    // raises another visit.
    if (!popUp || popUp->hideStarted()) return;
    AnalyticsManager::logFriendVisit(friendAnalytics(*friendPlayer), isRandom);
    popUp->signalOnVisitFriend.invoke(friendPlayer);
}

}  // namespace bw
