#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/engine_event.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "record/player/player_short.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "social/friends/screens/one_farm_friend.h"
#include "social/friends/screens/one_farm_message.h"

namespace bw {

class FriendsPopUp;

// The friends tab: the friends, latest seen first, with the random visit, the invite and the retry.
class TabFriendsList : public engine::Component {
public:
    enum class Layout { FriendsNotLoaded = 0, RandomFriendOnly = 1, FriendsOnly = 2, BothRandomAndFriends = 3 };

    void init(FriendsPopUp& parent);
    void onMadeActive() { updateFriendsList(); }
    void updateFriendsList();
    void onAskLives(OneFarmFriend& row);
    void onSendLives(OneFarmFriend& row);
    void onVisit(const std::shared_ptr<const PlayerShort>& friendPlayer, bool isRandom);

    engine::Ref<StateLayout> mainLayout;
    engine::Ref<ui::Panel> scrollViewFriendsPanel;
    engine::Ref<ui::Table> friendsGrid;
    engine::Ref<ui::ScrollView> scrollViewFriends;
    std::string rowTemplateOneFriend;
    engine::Ref<engine::GameObject> tutorialArrow;
    engine::Ref<GGButton> inviteFriendsButton;
    engine::Ref<GGButton> randomFriendButton;
    engine::Ref<GGButton> retryInternetButton;
    engine::Ref<FriendsPopUp> friendsPopUp;
    std::shared_ptr<const PlayerShort> randomFriend;
};

// The messages tab: the incoming requests to accept one by one, all at once, or decline.
class TabMessagesList : public engine::Component {
public:
    enum class Layout { MessageList = 0, NoMessages = 1 };
    // At most this many prize flights start for one processing.
    static constexpr int kMaxPrizeFlights = 5;

    void init(FriendsPopUp& parent);
    void onMadeActive() { updateMessagesList(); }
    void updateMessagesList();
    void refreshLayout();
    void onRequestProcessed(const std::vector<RequestInfo>& requests, bool isAccepted);
    std::size_t shownRows() const { return messagesRows.size(); }
    int startedFlights() const { return startedFlights_; }

    engine::Ref<SceneFlyAnimationViewer> animationZone;
    engine::Ref<GGButton> acceptAllButton;
    engine::Ref<ui::Panel> scrollViewMessagesPanel;
    engine::Ref<ui::Table> messagesGrid;
    engine::Ref<ui::ScrollView> scrollViewMessages;
    std::string rowTemplateOneMessage;
    engine::Ref<StateLayout> mainLayout;
    engine::Ref<GGButton> inviteFriendsButton;
    std::map<std::string, engine::Ref<OneFarmMessage>> messagesRows;
    engine::Ref<FriendsPopUp> friendsPopUp;

private:
    void showRequest(const RequestInfo& request);
    void hideMessage(const std::string& requestId);
    bool showOnAcceptAnimation(OneFarmMessage& row);
    void acceptOne(const RequestInfo& request);
    void declineOne(const RequestInfo& request);
    void acceptAll();

    int startedFlights_ = 0;
};

// "FriendsPopUp": the friends tab and the messages tab.
class FriendsPopUp : public PopUp {
public:
    static constexpr const char* kScene = "FriendsPopUp";
    enum class OpenTab { FriendsTab = 0, MessagesTab = 1 };
    struct Params {};

    static void createPopUp(GameScene* parent, Params myParams, Callback<FriendsPopUp> callback);

    void init(const Params& myParams);
    void openFriendsTab();
    void openMessageTab();
    void refreshCurrentTab();
    // The retry: loads the friends under the loading overlay, then refreshes the tab.
    void refreshFriends();
    void showInviteFriends();
    static void clearGrid(ui::Table& grid);
    // Finishes the friends lesson while it is active.
    static void skipTutorial();
    static bool isFriendsTutorialActive();
    const std::optional<OpenTab>& activeTab() const { return activeTab_; }

    engine::Ref<StateLayout> activeTabLayout;
    engine::Ref<ui::Sprite> friendsTabSprite;
    engine::Ref<ui::Sprite> messagesTabSprite;
    // Position 0 is the active tab's look, position 1 the inactive tab's.
    std::vector<render::Color> tabsSprites;
    engine::Ref<ui::Label> friendsLabel;
    engine::Ref<ui::Label> messagesLabel;
    engine::Ref<GGButton> tabFriendsButton;
    engine::Ref<GGButton> tabMessagesButton;
    EngineEvent<const std::shared_ptr<const PlayerShort>&> signalOnVisitFriend;
    engine::Ref<TabFriendsList> tabFriendsList;
    engine::Ref<TabMessagesList> tabMessagesList;

protected:
    void start() override;

private:
    void openTab(OpenTab tab);

    std::optional<OpenTab> activeTab_;
};

std::string_view stateName(FriendsPopUp::OpenTab tab);
std::string_view stateName(TabFriendsList::Layout layout);
std::string_view stateName(TabMessagesList::Layout layout);

// Opens the friends pop-up on the active scene; a visit opens the friend's town, which brings the pop-up back
// when the player returns. The callback runs once when the route ends.
class FarmFriendsRoute {
public:
    static void startRoute(std::optional<FriendsPopUp::Params> args, CallbackVoid callback);
};

}  // namespace bw
