/*
 * Pins the JSON form of the friends records in both directions, and the rule that turns two flags
 * of an answer into one status. Incoming records are read with fromJSON, and outgoing bodies are
 * compared as whole strings, so a renamed key or a changed key order fails the test.
 */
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

    // An empty object stands for an answer without its list: reading it must end with an empty
    // collection instead of failing.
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
    // The key joins provider and user id, so the same user id at two providers gives two different
    // keys.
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
    // These are all four combinations of the flags. The first row settles the order of the checks:
    // with both flags set, the added friend decides and the status is Success.
    for (const Case& c : std::vector<Case>{{true, true, AddFriendStatus::Success},
                                           {true, false, AddFriendStatus::Success},
                                           {false, true, AddFriendStatus::TooManyFriends},
                                           {false, false, AddFriendStatus::Failed}}) {
        ApiConfirmFriendResponse answer;
        answer.friendAdded = c.friendAdded;
        answer.tooManyFriends = c.tooManyFriends;
        // The flags name the failing row in the message: "falsetrue" is the row expecting
        // TooManyFriends.
        EXPECT_EQ(answer.status(), c.status) << c.friendAdded << c.tooManyFriends;
    }
}

}  // namespace
}  // namespace bw
