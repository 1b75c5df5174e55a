/*
 * Tests the rules of choosing a decor variant on the route itself, with a fake pop-up recording
 * what the route tells it. Each test sets up the task, the group and the answers of the services,
 * then starts the route and approves, cancels or tears down. The outcome is read from lists shared
 * through the fixture: stored variants, requested and spent crystals, log entries and
 * continuations. A finished route must ignore further calls, so a variant is stored and the
 * continuation runs only once.
 */
#include "screens/story/decor/decor_route_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace bw {
namespace {

using test::ChooseDecorRouteTest;
using test::FakePopUp;

using Mode = PurchaseMode;

TEST_F(ChooseDecorRouteTest, OnlyThreeFreeVariantsAreAllFreeAndApprovingStoresAndLogsAtOnce) {
    start();
    EXPECT_FALSE(route->hasRandomDecorForCoinsAndVideo());
    // With nothing but free variants the random picker is not consulted at all.
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(modes(), (std::vector<Mode>{Mode::Free, Mode::Free, Mode::Free}));
    EXPECT_EQ(route->buttonStates(), (std::vector<std::string>{"s11", "s12", "s13"}));
    EXPECT_TRUE(route->shouldHideCancelButton());
    approve(13);
    EXPECT_EQ(stored, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(group->saves, 1);
    EXPECT_FALSE(group->highlighted);
    EXPECT_EQ(logged, (std::vector<std::string>{"13 3 0"})) << "free, amount 0";
    EXPECT_EQ(popup.hides, 1);
    EXPECT_EQ(continuations, 1);
    // Both calls come after the route has ended, and neither may store or continue again.
    route->onApproveDecor();
    route->onCancelDecor();
    EXPECT_EQ(stored.size(), 1u) << "the route ends once";
    EXPECT_EQ(continuations, 1);
}

TEST_F(ChooseDecorRouteTest, PaidTasksOfferARandomVariantForCrystalsAVideoVariantAndPricedOnes) {
    paid();
    start();
    // Two of the free variants 11 to 13 change their role: 12 becomes the random one for 20
    // crystals and 11 the video one, which leaves 13 free. Variants 14 and 15 keep their own
    // prices, 30 and 45.
    EXPECT_TRUE(route->hasRandomDecorForCoinsAndVideo());
    EXPECT_EQ(route->randomServerId(), 12);
    EXPECT_EQ(route->videoServerId(), 11) << "picked among the other two";
    EXPECT_EQ(modes(),
              (std::vector<Mode>{Mode::Video, Mode::RandomForCrystals, Mode::Free, Mode::Crystals, Mode::Crystals}));
    EXPECT_EQ(prices(), (std::vector<std::int32_t>{0, 20, 0, 30, 45}));
    EXPECT_EQ(route->getPriceForServerId(12), 20);
    EXPECT_EQ(route->getPriceForServerId(15), 45);
}

TEST_F(ChooseDecorRouteTest, TheSeededPickIsTheSameForAPlayerEveryTimeAndDiffersBetweenPlayers) {
    paid();
    // Replaces the fixture's fixed pick with the one the game uses, which depends on the player.
    services.randomPick = ChooseDecorRoute::gameServices().randomPick;
    std::set<std::int32_t> randomPicks;
    // Plays 40 players whose creation times lie one day apart.
    for (std::int64_t created = 1'700'000'000'000; created < 1'700'000'000'000 + 40 * 86'400'000LL;
         created += 86'400'000LL) {
        queue.api.currentPlayer()->created = created;
        start();
        const std::int32_t random = route->randomServerId();
        const std::int32_t video = route->videoServerId();
        EXPECT_GE(random, 11);
        EXPECT_LE(random, 13);
        EXPECT_NE(random, video);
        EXPECT_GE(video, 11);
        EXPECT_LE(video, 13);
        // A second start with the same creation time has to repeat both picks.
        start();
        EXPECT_EQ(route->randomServerId(), random) << "the same player gets the same pick";
        EXPECT_EQ(route->videoServerId(), video);
        randomPicks.insert(random);
    }
    // Any single player may share a pick with another, so the test only asks that the 40 do not
    // all get the same one.
    EXPECT_GT(randomPicks.size(), 1u) << "players differ";
}

TEST_F(ChooseDecorRouteTest, BuyingWithCrystalsSpendsOnceBuysAndStores) {
    paid();
    start();
    approve(14);
    // The two names differ in the case of their first letters, and the comparison is exact.
    EXPECT_EQ(asked, (std::vector<std::string>{"Decor.Task5.V14 30"}));
    EXPECT_EQ(spent, (std::vector<std::string>{"decor.task5.V14 30"}));
    EXPECT_EQ(popup.flown, 30);
    EXPECT_EQ(stored, (std::vector<std::int32_t>{14}));
    EXPECT_EQ(queuedPurchases(), 1u);
    // The worlds are read back from the player's record, so this checks what was written there and
    // not the route's own state.
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(queue.api.currentPlayer()->worlds);
    ASSERT_NE(worlds.getWorld("main"), nullptr);
    ASSERT_NE(worlds.getWorld("main")->getTask(5), nullptr);
    EXPECT_EQ(worlds.getWorld("main")->getTask(5)->boughtDecors, (std::vector<std::int32_t>{14}))
        << "the purchase is replayed once onto the local record";
    EXPECT_EQ(continuations, 1);
}

TEST_F(ChooseDecorRouteTest, ADeclinedOrRefusedPurchaseRestoresTheMapAndKeepsChoosing) {
    paid();
    struct Row {
        const char* name;
        bool enough;
        bool spendAccepted;
        bool videoWatched;
        std::int32_t serverId;
    };
    // Each row stops the purchase at another point: before any spending, at the spending itself,
    // and at the video. The end state must be the same for all three.
    for (const Row& row :
         {Row{"declined crystals", false, true, true, 14}, Row{"refused spending", true, false, true, 12},
          Row{"unwatched video", true, true, false, 11}}) {
        SCOPED_TRACE(row.name);
        // Approval previews another variant, so the group goes back to s13 for each row. The fresh
        // pop-up makes its list of selected cells hold this row's entry alone.
        group->state = "s13";
        popup = FakePopUp();
        stored.clear();
        enoughCrystals = row.enough;
        spendAccepted = row.spendAccepted;
        videoWatched = row.videoWatched;
        start();
        approve(row.serverId);
        EXPECT_EQ(group->state, "s13") << "back to the variant before";
        EXPECT_EQ(popup.selected, (std::vector<std::size_t>{2})) << "its cell is selected again";
        EXPECT_TRUE(stored.empty());
        EXPECT_EQ(queuedPurchases(), 0u);
        EXPECT_FALSE(route->isFinished());
    }
}

TEST_F(ChooseDecorRouteTest, UnderTheFirstChoiceThePopUpsOwnCloseIsRefusedAndATeardownEndsOnce) {
    start();
    EXPECT_FALSE(route->onPopUpCloseRequested());
    EXPECT_EQ(continuations, 0);
    route->onPopUpDestroyed();
    // The second teardown finds the route already ended and must add neither a stored variant nor
    // a continuation.
    route->onPopUpDestroyed();
    EXPECT_EQ(stored, (std::vector<std::int32_t>{11}));
    EXPECT_EQ(continuations, 1);
}

TEST_F(ChooseDecorRouteTest, InAnEditTheCloseIsACancelThatStoresThePreviousVariant) {
    setRecord({CompletedTask(5, 12)});
    group->state = "s12";
    start(TaskPricingMode::FreeEditExisting);
    EXPECT_FALSE(route->shouldHideCancelButton());
    route->selectCell(0, DecorAnimationStyle::ChooseDecorPreview);
    EXPECT_EQ(group->state, "s11");
    // True lets the pop-up close, and by then the route has already restored s12 and stored
    // variant 12. The teardown that follows has nothing left to do.
    EXPECT_TRUE(route->onPopUpCloseRequested());
    EXPECT_EQ(group->state, "s12");
    EXPECT_EQ(stored, (std::vector<std::int32_t>{12}));
    route->onPopUpDestroyed();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(logged.empty()) << "nothing is logged in an edit";
}

TEST_F(ChooseDecorRouteTest, TheGroupsCurrentPaidVariantIsNotFreeUnlessTheRecordHoldsItAsTheChoice) {
    paid();
    // Variant 14 sits at index 3 and costs crystals; the record does not name it as the choice
    // yet.
    group->state = "s14";
    start();
    EXPECT_EQ(modes()[3], Mode::Crystals) << "a paid look shown by the script is no purchase";
    EXPECT_EQ(queuedPurchases(), 0u);

    setRecord({CompletedTask(5, 14)});
    start(TaskPricingMode::FreeEditExisting);
    EXPECT_EQ(modes()[3], Mode::Free) << "the recorded choice is owned when re-choosing";
    EXPECT_EQ(prices()[3], 0);
    // Nothing was approved, so this one purchase was queued by starting the edit with a paid
    // variant as the recorded choice.
    EXPECT_EQ(queuedPurchases(), 1u);
}

}  // namespace
}  // namespace bw
