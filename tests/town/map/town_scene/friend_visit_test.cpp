/*
 * Builds a friend visit scene over a scripted friends service and checks what it shows and what it
 * asks for. The fixture installs the service, and visit() then builds the layout, replaces the way
 * home with a recorder, runs init and steps the engine once. Tests read the scene's state and
 * buttons, or the recorder and the service's counters, after driving the click handlers directly.
 * Back clicks count only after onStartFullyVisible(), so tests that go home call it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/game_object.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"
#include "town/map/town_scene/friend_visit_friends.h"
#include "town/map/town_scene/friend_visit_scene.h"

namespace bw::test {
namespace {

// The friends service's answers for the visited player, and what the scene asked of it.
class ScriptedFriends : public IFriendVisitFriends {
public:
    bool canDeleteFriend(const PlayerShort&) const override { return deletable; }
    bool canAddFriend(const PlayerShort&) const override { return addable; }
    bool isValidFriendCandidate(const PlayerShort&) const override { return candidate; }
    void sendFriendRequest(const PlayerShort&) override { ++requests; }
    void deleteFriend(const PlayerShort&) override { ++deletions; }

    bool deletable = false;
    bool addable = false;
    bool candidate = false;
    int requests = 0;
    int deletions = 0;
};

class FriendVisitTest : public EngineFixture {
protected:
    // The service has to be installed before visit() runs, because the scene gets its answers
    // through the installed pointer and not through a parameter.
    FriendVisitTest() {
        FriendVisitFriends::install(&friends);
        MergeLevelScene::registerToastTemplate(engine().templates());
        player->profile->nickname = "Rosa";
    }
    // This body runs while the friends member is still alive, so the installed pointer is
    // withdrawn before its target goes.
    ~FriendVisitTest() override { FriendVisitFriends::install(nullptr); }

    // Set the answers in friends before calling this: init runs here, and the result is read right
    // after. A call makes a new root and scene, so one test can visit several times.
    FriendVisitScene& visit(bool openFriendsPopUp = true) {
        engine::GameObject* root = engine::GameObject::create("Visit");
        FriendVisitScene& scene = FriendVisitScene::buildLayout(*root);
        // Going home opens no town here; it only adds the pop-up flag to homes, so the size of
        // homes is the number of accepted exits.
        scene.openTown = [this](ChooseLevelScene::Params params) { homes.push_back(params.openFriendsPopUp); };
        scene.init({player, openFriendsPopUp});
        step();
        return scene;
    }
    bool shown(const engine::Ref<GGButton>& button) const { return button->gameObject().activeSelf(); }

    ScriptedFriends friends;
    std::shared_ptr<PlayerShort> player = std::make_shared<PlayerShort>();
    std::vector<bool> homes;
};

TEST_F(FriendVisitTest, TheFriendButtonsFollowTheFriendsService) {
    struct Case {
        bool deletable, addable, candidate;
        FriendsLayout expected;
    };
    // The rows give the precedence: delete wins over add, and add over overflow. In the first row
    // all three answers are true and DeleteFriend still comes out; a candidate who can't be added
    // gets the overflow button.
    const std::vector<Case> cases = {
        {.deletable = true, .addable = true, .candidate = true, .expected = FriendsLayout::DeleteFriend},
        {.deletable = false, .addable = true, .candidate = true, .expected = FriendsLayout::AddFriend},
        {.deletable = false, .addable = false, .candidate = true, .expected = FriendsLayout::AddFriendOverflow},
        {.deletable = false, .addable = false, .candidate = false, .expected = FriendsLayout::NoAction},
    };
    for (const Case& c : cases) {
        friends.deletable = c.deletable;
        friends.addable = c.addable;
        friends.candidate = c.candidate;
        FriendVisitScene& scene = visit();
        EXPECT_EQ(scene.friendState(), c.expected);
        EXPECT_EQ(shown(scene.buttonDeleteFriend), c.expected == FriendsLayout::DeleteFriend);
        EXPECT_EQ(shown(scene.buttonAddFriend), c.expected == FriendsLayout::AddFriend);
        EXPECT_EQ(shown(scene.buttonAddFriendOverflow), c.expected == FriendsLayout::AddFriendOverflow);
    }
}

TEST_F(FriendVisitTest, ASentInvitationTakesTheFriendButtonsAway) {
    friends.addable = true;
    FriendVisitScene& scene = visit();
    scene.onAddFriend();
    step();
    EXPECT_EQ(scene.friendState(), FriendsLayout::NoAction);
    EXPECT_FALSE(shown(scene.buttonAddFriend));
    EXPECT_EQ(friends.requests, 1);
    // The overflow handler is called although its button is hidden, to show that a late click
    // can't bring a friend button back after the request.
    scene.onAddFriendOverflow();
    EXPECT_EQ(scene.friendState(), FriendsLayout::NoAction);
}

TEST_F(FriendVisitTest, BackIsIgnoredUntilVisibleAndAcceptedOnce) {
    FriendVisitScene& scene = visit();
    scene.onBackClick();
    EXPECT_TRUE(homes.empty());
    scene.onStartFullyVisible();
    // Two clicks in a row must leave one entry in homes, or the town would be opened twice.
    scene.onBackClick();
    scene.onBackClick();
    EXPECT_EQ(homes, std::vector<bool>{true});
}

TEST_F(FriendVisitTest, AVisitFromTheTournamentGoesHomeWithoutTheFriendsPopUp) {
    FriendVisitScene& scene = visit(false);
    scene.onStartFullyVisible();
    scene.onBackClick();
    EXPECT_EQ(homes, std::vector<bool>{false});
}

TEST_F(FriendVisitTest, TheNameIsTheNicknameOrAPlaceholder) {
    EXPECT_EQ(FriendVisitScene::friendName(*player), "Rosa");
    PlayerShort nameless;
    nameless.fullId = "7c2e91";
    // The placeholder takes the first four characters of the id, so "7c2e91" becomes "7c2e".
    EXPECT_EQ(FriendVisitScene::friendName(nameless), "Player 7c2e");
    nameless.fullId = "7c2";
    EXPECT_EQ(FriendVisitScene::friendName(nameless), "Player 7c2") << "a shorter id is shown whole";
    // The id is still "7c2" here, so the result shows that isMe is looked at before the id
    // placeholder.
    nameless.isMe = true;
    EXPECT_EQ(FriendVisitScene::friendName(nameless), "Me");
}

}  // namespace
}  // namespace bw::test
