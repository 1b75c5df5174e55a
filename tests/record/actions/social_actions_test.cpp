/*
 * Applies avatar and name changes to a player record and checks what ends up in the profile. An
 * action is tried directly and after a round trip through its parcel, because the queue applies
 * the action itself but stores and sends the parcel. The last test takes both changes through the
 * queue to a game server and reads the stored record back.
 */
#include "record/actions/social_actions.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/player.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// Copies the type, version and parameters into a parcel and lets a fresh registry build the action
// anew. Whatever getActionParams leaves out is lost on the way, and the id and time are not
// carried over.
PendingActionPtr rebuilt(const PendingAction& action) {
    PendingActionRegistry registry;
    registerSocialActions(registry);
    PendingActionParcel parcel;
    parcel.actionType = action.actionId();
    parcel.apiVersion = action.apiVersion();
    parcel.data = action.getActionParams();
    return registry.create(parcel);
}

TEST(SocialActionsTest, TheAvatarChangeStoresANegativeAvatarAsOne) {
    // Zero is kept, so the replacement starts just below it: -1 is stored as 1, 0 as 0.
    for (const auto& [sent, kept] : std::vector<std::pair<int, int>>{{-5, 1}, {-1, 1}, {0, 0}, {7, 7}}) {
        Player player;
        ChangeAvatarAction(sent).updatePlayer(player);
        EXPECT_EQ(player.profile->avatar, kept) << sent;
        Player replayed;
        rebuilt(ChangeAvatarAction(sent))->updatePlayer(replayed);
        EXPECT_EQ(replayed.profile->avatar, kept) << "rebuilt from its parcel: " << sent;
    }
}

TEST(SocialActionsTest, TheNameChangeSetsBothNamesAndKeepsTwentyWellFormedCharacters) {
    struct Case {
        std::string sent;
        std::string kept;
    };
    // The limit cuts 26 letters to the first 20, and a byte that is not UTF-8 ends the name. The
    // Rex literal is split in two because the hex escape would otherwise take the a and f of
    // "after" as further digits.
    const std::vector<Case> cases = {
        {"Ann", "Ann"},
        {"", ""},
        {"[ff0000]{dog}", "[ff0000]{dog}"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {std::string(25, 'x') + "\xC3\xA9", std::string(20, 'x')},
        {"Rex\xFF"
         "after",
         "Rex"},
    };
    for (const Case& c : cases) {
        Player player;
        // Both names start as "old", so the empty case proves that an empty name overwrites the
        // stored one.
        player.profile->nickname = "old";
        player.profile->petName = "old";
        rebuilt(ChangeNicknameAction(c.sent, "Rex"))->updatePlayer(player);
        EXPECT_EQ(player.profile->nickname, c.kept) << c.sent;
        EXPECT_EQ(player.profile->petName, "Rex");
        ChangeNicknameAction("Ann", c.sent).updatePlayer(player);
        EXPECT_EQ(player.profile->petName, c.kept) << c.sent;
    }
    EXPECT_EQ(ChangeNicknameAction("Ann", "").getActionParams().ToString(), R"({"nick":"Ann","petName":""})");
}

TEST(SocialActionsTest, TheGameServerReplaysTheNameAndAvatarChanges) {
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    client.queue.pending.addAction(std::make_shared<ChangeNicknameAction>("Ann", ""), PendingActionMode::SaveLater);
    client.queue.pending.addAction(std::make_shared<ChangeAvatarAction>(-3), PendingActionMode::SaveLater);
    // Queuing with SaveLater plans no delivery, so flush has to start it; the loop then steps
    // until the request is over.
    client.queue.pending.flush();
    ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
    const auto stored = server.storedPlayer(client.queue.api.currentPlayer()->fullId.value_or(""));
    ASSERT_TRUE(stored);
    const Player player = *PlayerReader::readPlayerFromResponse(*stored, 0);
    EXPECT_EQ(player.profile->nickname, "Ann");
    EXPECT_EQ(player.profile->petName, "");
    EXPECT_EQ(player.profile->avatar, 1);
}

}  // namespace
}  // namespace bw
