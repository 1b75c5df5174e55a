/*
 * Opens the friends pop-up, switches between its two tabs and runs the route that wraps it. start
 * connects the tabs and buttons and picks the first tab; from then on openTab changes activeTab_
 * and refreshCurrentTab brings colours and content in line with it. The friends lesson affects the
 * choice of the first tab and is finished when the pop-up hides. FarmFriendsRoute reports its end
 * once, whether the pop-up fails to open, is closed or leads to a visit.
 */
#include "social/friends/screens/friends_pop_up.h"

#include <utility>

#include "board_scene/tutorials/tutorial_manager.h"
#include "core/translation/translation.h"
#include "services/analytics/analytics_manager.h"
#include "shell/scenes/game_scene.h"
#include "social/friends/friends_manager.h"
#include "social/friends/requests_manager.h"
#include "social/friends/screens/loading_overlay_wait.h"
#include "social/prompts/invite_friends.h"
#include "town/map/town_scene/friend_visit_scene.h"

namespace bw {

namespace {

// Caption colours of the active and the inactive tab.
constexpr render::Color kActiveCaption = render::Color::fromBytes(156, 60, 0, 255);
constexpr render::Color kInactiveCaption = render::Color::fromBytes(175, 94, 45, 255);

}  // namespace

std::string_view stateName(FriendsPopUp::OpenTab tab) {
    return tab == FriendsPopUp::OpenTab::FriendsTab ? "FriendsTab" : "MessagesTab";
}

std::string_view stateName(TabFriendsList::Layout layout) {
    switch (layout) {
        case TabFriendsList::Layout::FriendsNotLoaded:
            return "FriendsNotLoaded";
        case TabFriendsList::Layout::RandomFriendOnly:
            return "RandomFriendOnly";
        case TabFriendsList::Layout::FriendsOnly:
            return "FriendsOnly";
        case TabFriendsList::Layout::BothRandomAndFriends:
            // The last layout shares the return below with any value outside the enum. Having no
            // default label lets compilers warn when a new layout is not handled.
            break;
    }
    return "BothRandomAndFriends";
}

std::string_view stateName(TabMessagesList::Layout layout) {
    return layout == TabMessagesList::Layout::MessageList ? "MessageList" : "NoMessages";
}

// The callback also runs with null when no pop-up was made; otherwise init comes first, so the
// caller receives it with its params applied.
void FriendsPopUp::createPopUp(GameScene* parent, Params myParams, Callback<FriendsPopUp> callback) {
    openPopUp<FriendsPopUp>(parent, kScene, [myParams, callback = std::move(callback)](FriendsPopUp* popUp) {
        if (popUp) popUp->init(myParams);
        if (callback) callback(popUp);
    });
}

void FriendsPopUp::init(const Params& /*myParams*/) {}

void FriendsPopUp::start() {
    // Both tabs need their parent before a tab is opened, because opening one calls its
    // onMadeActive at once.
    if (TabFriendsList* tab = tabFriendsList.get()) tab->init(*this);
    if (TabMessagesList* tab = tabMessagesList.get()) tab->init(*this);
    const engine::Ref<FriendsPopUp> self(this);
    if (GGButton* button = tabFriendsButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->openFriendsTab();
        });
    }
    if (GGButton* button = tabMessagesButton.get()) {
        button->signalOnClick().addListener([self] {
            if (self) self->openMessageTab();
        });
    }
    signalOnHide().addListener(&FriendsPopUp::skipTutorial);
    // Does nothing while no tab is active. If one was opened before start, it is redrawn here,
    // since openTab skips a tab that is already active.
    refreshCurrentTab();
    const bool hasUnread = RequestsManager::hasInstance() && RequestsManager::Instance().unreadRequests().value() > 0;
    // The lesson outranks unread requests: with 3 unread and the lesson active, the friends tab
    // still opens.
    if (!hasUnread || isFriendsTutorialActive()) {
        openFriendsTab();
    } else {
        openMessageTab();
    }
    setTitle(Translation::_("Friends"));
}

void FriendsPopUp::openFriendsTab() {
    openTab(OpenTab::FriendsTab);
}

void FriendsPopUp::openMessageTab() {
    openTab(OpenTab::MessagesTab);
}

void FriendsPopUp::openTab(OpenTab tab) {
    // An empty activeTab_ equals neither tab, so the first opening always goes through; pressing
    // the active tab's button reloads nothing.
    if (activeTab_ == tab) return;
    activeTab_ = tab;
    refreshCurrentTab();
}

void FriendsPopUp::refreshCurrentTab() {
    if (!activeTab_) return;
    const bool messages = *activeTab_ == OpenTab::MessagesTab;
    if (StateLayout* layout = activeTabLayout.get()) layout->setState(*activeTab_);
    // Both looks are needed, so a shorter list leaves the sprites as they are. On the messages
    // tab, its sprite takes position 0 and the friends sprite position 1.
    if (tabsSprites.size() >= 2) {
        if (ui::Sprite* sprite = messagesTabSprite.get()) sprite->setColor(tabsSprites[messages ? 0 : 1]);
        if (ui::Sprite* sprite = friendsTabSprite.get()) sprite->setColor(tabsSprites[messages ? 1 : 0]);
    }
    if (ui::Label* label = friendsLabel.get()) label->setColor(messages ? kInactiveCaption : kActiveCaption);
    if (ui::Label* label = messagesLabel.get()) label->setColor(messages ? kActiveCaption : kInactiveCaption);
    if (messages) {
        if (TabMessagesList* tab = tabMessagesList.get()) tab->onMadeActive();
    } else if (TabFriendsList* tab = tabFriendsList.get()) {
        tab->onMadeActive();
    }
}

void FriendsPopUp::refreshFriends() {
    // The reference is a parameter, not a capture: parameters are kept in the coroutine's frame,
    // while captures would die with this temporary lambda at the end of the statement. The pop-up
    // may close during the load, so it is looked up again afterwards.
    [](engine::Ref<FriendsPopUp> self) -> async::Task<void> {
        if (FriendsManager::hasInstance())
            co_await underLoadingOverlay(FriendsManager::Instance().ensureFriendsLoaded());
        if (FriendsPopUp* popUp = self.get()) popUp->refreshCurrentTab();
    }(engine::Ref<FriendsPopUp>(this))
                                              .forget();
}

void FriendsPopUp::showInviteFriends() {
    AnalyticsManager::logInviteFriendsAction(AnalyticsManager::InviteReferrer::FriendsPopUp,
                                             AnalyticsManager::InviteType::Invite_Clicked);
    InviteFriends::showNativeInviteFriends("FriendsPopUp");
}

void FriendsPopUp::clearGrid(ui::Table& grid) {
    grid.reposition();
    engine::GameObject& rows = grid.gameObject();
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        engine::GameObject* row = rows.child(i);
        // Hidden first, so the row leaves the screen whenever the destruction takes effect. The
        // rising index reaches every child only while destroyed rows stay in the parent during the
        // loop.
        row->setActive(false);
        engine::destroy(row);
    }
    grid.reposition();
}

bool FriendsPopUp::isFriendsTutorialActive() {
    if (!TutorialManager::hasInstance()) return false;
    TutorialProgress& friends = TutorialManager::Instance().friends;
    return !friends.isFinished() && friends.progressId == 1;
}

void FriendsPopUp::skipTutorial() {
    // Keeps progress at other steps from being overwritten, and also establishes that the
    // TutorialManager instance used below exists.
    if (!isFriendsTutorialActive()) return;
    TutorialProgress& friends = TutorialManager::Instance().friends;
    friends.progressId = 2;
    friends.markAsFinished();
}

void FarmFriendsRoute::startRoute(std::optional<FriendsPopUp::Params> args, CallbackVoid callback) {
    // Shared by the copies of onEnd held by the close and visit listeners, so they use up the same
    // callback.
    auto finalCallback = std::make_shared<CallbackVoid>(std::move(callback));
    auto onEnd = [finalCallback] {
        // Emptied before the call, so a visit followed by a close, or a close raised from within
        // the callback, finds nothing left to run.
        if (CallbackVoid done = std::exchange(*finalCallback, nullptr)) done();
    };
    FriendsPopUp::createPopUp(
        GameScene::activeScene(), args.value_or(FriendsPopUp::Params{}), [onEnd](FriendsPopUp* popUp) {
            if (!popUp) {
                onEnd();
                return;
            }
            popUp->signalOnClose().addListener(onEnd);
            popUp->signalOnVisitFriend.addListener([onEnd](const std::shared_ptr<const PlayerShort>& friendPlayer) {
                FriendVisitScene::Params visit;
                visit.friendPlayer = friendPlayer;
                // The visit is requested before the route ends, so the callback runs after that
                // request.
                FriendVisitScene::openVisitFriend(std::move(visit));
                onEnd();
            });
        });
}

}  // namespace bw
