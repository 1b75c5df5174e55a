/*
 * Checks that dialogues take the player's and the dog's name from the current profile and fall
 * back to "Friend" and "Dog".
 */
#include "game/story/dialogues/dialog_names.h"

#include "record/player/player.h"
#include "support/engine_fixture.h"
#include "support/server/game_holders_scope.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class DialogNamesTest : public test::EngineFixture {
protected:
    // A record must be published before a test runs, because profile() dereferences the current
    // player without a check.
    DialogNamesTest() : holders(queue) { queue.publishFreshRecord(); }

    // Returns the live profile and not a copy, so names written through it are what
    // DialogNames::current() reads next.
    PlayerProfile& profile() { return *queue.api.currentPlayer()->profile; }

    // Must stay ahead of holders, which is built from it; members are constructed in the order of
    // declaration.
    test::QueueFixture queue;
    test::GameHoldersScope holders;
};

TEST_F(DialogNamesTest, TheRecordsNicknameAndPetNameElseFriendAndDog) {
    struct Row {
        const char* name;
        std::optional<std::string> nickname;
        std::string petName;
        DialogNames expected;
    };
    // A missing nickname and an empty one are separate rows because both must lead to "Friend".
    const std::vector<Row> rows = {
        {.name = "both set", .nickname = "Mia", .petName = "Rex", .expected = {"Mia", "Rex"}},
        {.name = "no nickname", .nickname = std::nullopt, .petName = "Rex", .expected = {"Friend", "Rex"}},
        {.name = "empty nickname and pet", .nickname = "", .petName = "", .expected = {"Friend", "Dog"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        profile().nickname = row.nickname;
        profile().petName = row.petName;
        const DialogNames names = DialogNames::current();
        EXPECT_EQ(names.playerName, row.expected.playerName);
        EXPECT_EQ(names.dogName, row.expected.dogName);
    }
}

}  // namespace
}  // namespace bw
