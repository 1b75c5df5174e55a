/*
 * Checks how friend lists are read from JSON: duplicates, records without an id and the player's
 * own record are dropped, and random friends are shuffled. Each case compares the three separate
 * lists and the two combined ones. The stored list of ids is checked for its written form and for
 * input that lacks it.
 */
#include "social/friends/friends_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {
namespace {

// A record without an id yields an empty string, so one that slipped through would show up in the
// comparison.
std::vector<std::string> idsOf(const std::vector<PlayerShortPtr>& players) {
    std::vector<std::string> ids;
    for (const PlayerShortPtr& player : players) ids.push_back(player->fullId.value_or(""));
    return ids;
}

TEST(FriendsListTest, APlayerIsKeptOnceInTheFirstListThatHoldsItAndNeverThePlayerItself) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> social, game, random;
    };
    // Lists take precedence in the order social, game, random: in the first case a stays with the
    // social friends and only b is left for the game friends.
    const std::vector<Case> cases = {
        {"a social friend who is also a game friend",
         R"({"socialFriends":[{"fullId":"a"}],"gameFriends":[{"fullId":"a"},{"fullId":"b"}]})",
         {"a"},
         {"b"},
         {}},
        {"a random friend who is a game friend",
         R"({"gameFriends":[{"fullId":"b"}],"randomFriends":[{"fullId":"b"},{"fullId":"c"}]})",
         {},
         {"b"},
         {"c"}},
        {"the player's own record",
         R"({"socialFriends":[{"fullId":"me"}],"gameFriends":[{"fullId":"me"}],"randomFriends":[{"fullId":"me"}]})",
         {},
         {},
         {}},
        {"records without an id", R"({"gameFriends":[{"fullId":""},{},{"fullId":"d"}]})", {}, {"d"}, {}},
        {"no lists", "{}", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const FriendsList list = FriendsList::read(JSONObject::createFromString(c.json), "me");
        EXPECT_EQ(idsOf(list.socialFriends), c.social) << c.what;
        EXPECT_EQ(idsOf(list.gameFriends), c.game) << c.what;
        EXPECT_EQ(idsOf(list.randomFriends), c.random) << c.what;
        // Random friends are left out of allFriends but are counted in knownFriends. In the second
        // case allFriends holds b, while knownFriends has two entries, b and c.
        std::vector<std::string> all = c.social;
        all.insert(all.end(), c.game.begin(), c.game.end());
        EXPECT_EQ(idsOf(list.allFriends), all) << c.what << ": social, then game friends";
        EXPECT_EQ(list.knownFriends.size(), c.social.size() + c.game.size() + c.random.size()) << c.what;
    }
}

TEST(FriendsListTest, RandomFriendsAreShuffledAndTheStoredIdsRoundTrip) {
    std::string json = R"({"randomFriends":[)";
    std::vector<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        ids.push_back("p" + std::to_string(i));
        json += (i ? "," : "") + std::string(R"({"fullId":")") + ids.back() + R"("})";
    }
    const FriendsList list = FriendsList::read(JSONObject::createFromString(json + "]}"), "me");
    std::vector<std::string> shuffled = idsOf(list.randomFriends);
    // A uniform shuffle of 20 ids keeps their order once in 20!, about 2.4 x 10^18, so a chance
    // failure can be disregarded.
    EXPECT_NE(shuffled, ids);
    // Both sides are sorted as text, with p10 before p2, which leaves only the question whether
    // the same ids are present.
    std::ranges::sort(shuffled);
    std::vector<std::string> sorted = ids;
    std::ranges::sort(sorted);
    EXPECT_EQ(shuffled, sorted);

    StorageFriends stored;
    stored.friendIds = {"a", "b"};
    EXPECT_EQ(stored.toJSON().ToString(), R"({"friendIds":["a","b"]})");
    StorageFriends read;
    // Input without the friendIds key gives an empty list.
    read.fromJSON(JSONObject::createFromString(R"({"other":1})"));
    EXPECT_TRUE(read.friendIds.empty());
}

}  // namespace
}  // namespace bw
