#include "game/game_pending_actions.h"
#include "record/actions/social_actions.h"
#include "record/player/player.h"
#include "social/friends/api_friends_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

TEST(FriendsRecordsTest, AnIncomingRequestReadsItsSenderAndAMissingDateAsUnknown) {
    RequestInfo request;
    request.fromJSON(JSONObject::createFromString(
        R"({"requestId":"r1","fromId":"p1","requestType":"ask-energy","profile":{"nickname":"Ann","avatar":3}})"));
    EXPECT_EQ(request.requestId, "r1");
    EXPECT_EQ(request.friendId(), "p1");
    EXPECT_EQ(request.requestDate, BackendTime::Unknown());
    EXPECT_EQ(request.profile()->nickname, "Ann");
    EXPECT_EQ(request.profile()->avatar, 3);

    ApiGetPendingRequestsResponse none;
    none.fromJSON(JSONObject());
    EXPECT_TRUE(none.requests.empty());
    ApiGetFriendsResponse noList;
    noList.fromJSON(JSONObject());
    EXPECT_TRUE(noList.friendsList.Keys().empty());
}

TEST(FriendsRecordsTest, TheBodiesCarryTheirKeys) {
    ApiSendRequests send;
    send.requests = {RequestData("ask-energy", "a"), RequestData("send-energy", "b")};
    EXPECT_EQ(
        send.toJSON().ToString(),
        R"({"requests":[{"recipientId":"a","requestType":"ask-energy"},{"recipientId":"b","requestType":"send-energy"}]})");
    ApiGetFriendsRequest friends;
    friends.socialFriends = {FriendSocialId("facebook", "42")};
    EXPECT_EQ(friends.toJSON().ToString(), R"({"socialFriends":[{"providerId":"facebook","userId":"42"}]})");
    EXPECT_EQ(friends.socialFriends[0].key(), "facebook:42");
    ApiConfirmRequests confirm;
    confirm.requestIds = {"r1", "r2"};
    EXPECT_EQ(confirm.toJSON().ToString(), R"({"requestIds":["r1","r2"]})");
}

TEST(FriendsRecordsTest, AFriendAddedWinsOverTooManyFriends) {
    struct Case {
        bool friendAdded, tooManyFriends;
        AddFriendStatus status;
    };
    for (const Case& c : std::vector<Case>{{true, true, AddFriendStatus::Success},
                                           {true, false, AddFriendStatus::Success},
                                           {false, true, AddFriendStatus::TooManyFriends},
                                           {false, false, AddFriendStatus::Failed}}) {
        ApiConfirmFriendResponse answer;
        answer.friendAdded = c.friendAdded;
        answer.tooManyFriends = c.tooManyFriends;
        EXPECT_EQ(answer.status(), c.status) << c.friendAdded << c.tooManyFriends;
    }
}

TEST(FriendsRecordsTest, TheAvatarChangeStoresANegativeAvatarAsOneAndTravelsAsAParcel) {
    for (const auto& [sent, kept] : std::vector<std::pair<int, int>>{{-5, 1}, {-1, 1}, {0, 0}, {7, 7}}) {
        Player player;
        ChangeAvatarAction(sent).updatePlayer(player);
        EXPECT_EQ(player.profile->avatar, kept) << sent;
    }
    const PendingActionRegistry registry = gamePendingActionRegistry(nullptr);
    const ChangeAvatarAction action(6);
    PendingActionParcel parcel;
    parcel.actionType = action.actionId();
    parcel.apiVersion = action.apiVersion();
    parcel.data = action.getActionParams();
    const PendingActionPtr rebuilt = registry.create(parcel);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->actionId(), "social.change-avatar");
    EXPECT_EQ(dynamic_cast<const ChangeAvatarAction&>(*rebuilt).avatar, 6);
}

}  // namespace
}  // namespace bw
