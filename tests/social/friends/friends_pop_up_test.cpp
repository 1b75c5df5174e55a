/*
 * Checks which tab the friends pop-up opens on, how its messages list shrinks as requests are
 * processed, and which design a request type gets. The pop-up tests fill the fixture's
 * RequestsManager first and call open() afterwards, so the choice of tab and the rows are made
 * from data that is already there. They then look at the active tab, the row counts and the layout
 * states. The design test needs no screen and no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/friends/requests_manager.h"
#include "social/friends/screens/friends_pop_up.h"
#include "social/friends/screens/register_friends_screens.h"
#include "social/social_screens_fixture.h"

namespace bw {
namespace {

// The sender is derived from the id, so requests with different ids also come from different
// senders: id "1" gives "sender-1".
RequestInfo request(const std::string& id, const std::string& type) {
    RequestInfo info;
    info.requestId = id;
    info.fromId = "sender-" + id;
    info.requestType = type;
    return info;
}

class FriendsPopUpTest : public test::SocialScreensFixture {
protected:
    FriendsPopUpTest() {
        registerFriendsScreens(engine().scenes(), engine().templates());
        RequestsManager::installForTests(&requests_);
    }
    // The installed pointer refers to a member of this fixture. The destructor body runs before
    // the members are destroyed, so the pointer is withdrawn while requests_ still exists.
    ~FriendsPopUpTest() override { RequestsManager::installForTests(nullptr); }

    FriendsPopUp* open() {
        FriendsPopUp::createPopUp(town, {}, nullptr);
        return waitForPopUp<FriendsPopUp>();
    }
    RequestsManager requests_;
};

TEST_F(FriendsPopUpTest, UnreadRequestsOpenTheMessagesTabWithARowEach) {
    requests_.pendingRequests().setValue({request("1", "ask-energy"), request("2", "friend-request")});
    // The counter is set apart from the list and differs from it: 3 unread against two pending
    // requests. The two rows expected below show that rows follow the list, not the counter.
    requests_.unreadRequests().setValue(3);
    FriendsPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->activeTab());
    EXPECT_EQ(*popUp->activeTab(), FriendsPopUp::OpenTab::MessagesTab);
    EXPECT_EQ(popUp->tabMessagesList->shownRows(), 2u);
    EXPECT_EQ(popUp->tabMessagesList->mainLayout->activeState(), std::optional<std::string>("MessageList"));
}

TEST_F(FriendsPopUpTest, WithoutUnreadRequestsTheFriendsTabOpensAndShowsTheRetryWithoutFriends) {
    FriendsPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(*popUp->activeTab(), FriendsPopUp::OpenTab::FriendsTab);
    EXPECT_EQ(popUp->tabFriendsList->mainLayout->activeState(), std::optional<std::string>("FriendsNotLoaded"));
}

TEST_F(FriendsPopUpTest, ProcessedRequestsLeaveTheListAndTheLastOneShowsNoMessages) {
    std::vector<RequestInfo> gifts;
    for (int i = 0; i < 8; ++i) gifts.push_back(request(std::to_string(i), "send-energy"));
    requests_.pendingRequests().setValue(gifts);
    requests_.unreadRequests().setValue(8);
    FriendsPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    TabMessagesList& tab = *popUp->tabMessagesList;
    ASSERT_EQ(tab.shownRows(), 8u);
    tab.onRequestProcessed({}, true);
    EXPECT_EQ(tab.shownRows(), 8u) << "an empty answer changes nothing";
    tab.onRequestProcessed(gifts, true);
    EXPECT_EQ(tab.shownRows(), 0u);
    // Eight gifts leave at once, but the number of prize flights stays within the cap however many
    // are processed.
    EXPECT_LE(tab.startedFlights(), TabMessagesList::kMaxPrizeFlights);
    EXPECT_EQ(tab.mainLayout->activeState(), std::optional<std::string>("NoMessages"));
}

TEST_F(FriendsPopUpTest, PressingTheActiveTabAgainKeepsItsRows) {
    requests_.pendingRequests().setValue({request("1", "ask-energy")});
    requests_.unreadRequests().setValue(1);
    FriendsPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    // The check relies on this reference turning false once its row is destroyed; comparing row
    // counts would not notice a row replaced by an equal one.
    const engine::Ref<OneFarmMessage> row = popUp->tabMessagesList->messagesRows.begin()->second;
    popUp->openMessageTab();
    step();
    EXPECT_TRUE(row) << "the row was not rebuilt";
}

TEST(FarmMessageDesignTest, EachRequestTypeHasItsDesignAndAnUnknownOneIsAFriendRequest) {
    EXPECT_EQ(OneFarmMessage::getDesign("ask-energy"), OneFarmMessage::FarmMessageType::SendLife);
    EXPECT_EQ(OneFarmMessage::getDesign("send-energy"), OneFarmMessage::FarmMessageType::NewLife);
    EXPECT_EQ(OneFarmMessage::getDesign("friend-request"), OneFarmMessage::FarmMessageType::BeFriends);
    EXPECT_EQ(OneFarmMessage::getDesign("gift-of-cake"), OneFarmMessage::FarmMessageType::BeFriends);
}

}  // namespace
}  // namespace bw
