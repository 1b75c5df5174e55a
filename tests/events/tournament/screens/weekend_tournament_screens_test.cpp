/*
 * Takes the weekend tournament's leaderboard through its life: running, finished, rewards claimed,
 * and left for the how-to-play screen. The fixture matches a tournament before each test; a test
 * then changes the stored score or the clock, starts a route and works on the pop-up it brings up.
 * The callbacks counter shows when a route has handed control back. The final test covers the
 * launch route, which must not hold up the launch and must not open the leaderboard twice.
 */
#include <gtest/gtest.h>

#include "../tournament_fixture.h"
#include "events/tournament/screens/register_tournament_event_screens.h"
#include "events/tournament/screens/tournament_player_row.h"
#include "events/tournament/screens/weekend_tournament_leaderboard_pop_up.h"
#include "events/tournament/screens/weekend_tournament_route.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

using State = WeekendTournamentLeaderboardPopUp::LeaderboardState;

// The leaderboard's screens over the board scene, a tournament matched with 24 opponents.
class WeekendTournamentScreensTest : public test::TournamentFixtureOver<test::PopUpsEconomyFixture> {
protected:
    WeekendTournamentScreensTest() {
        registerTournamentEventScreens(loop.engine.scenes(), loop.engine.templates());
        GlobalIconStorage::registerTemplates(loop.engine.templates());
        // The icon storage has to exist as an object in the scene, so registering its template is
        // followed by creating one.
        loop.engine.templates().instantiate(GlobalIconStorage::kTemplate);
        // The opponents must be in place before startAndMatch, which fills the tournament from
        // these answers.
        api.answers = test::players(24);
        initManagers();
        startAndMatch();
    }
    // The hook is shared beyond this fixture, and a test may leave in it a lambda that refers to
    // its own locals, so it is cleared here.
    ~WeekendTournamentScreensTest() override { WeekendTournamentRoute::howToPlay() = nullptr; }

    // Starts the route and waits until its pop-up takes clicks. Null means that none appeared, so
    // callers assert on the result.
    WeekendTournamentLeaderboardPopUp* openLeaderboard(std::shared_ptr<WeekendTournamentRoute> route) {
        route->startRoute([this] { ++callbacks; });
        WeekendTournamentLeaderboardPopUp* popUp = waitShown<WeekendTournamentLeaderboardPopUp>();
        if (popUp) waitClickable(*popUp);
        return popUp;
    }
    std::vector<TournamentPlayerRow*> rows(WeekendTournamentLeaderboardPopUp& popUp) {
        return popUp.itemList->gameObject().getComponentsInChildren<TournamentPlayerRow>(true);
    }
    // Writes the score while the tournament still runs and only then moves the clock 73 hours on,
    // so the end is reached with the score in place.
    void finishWithScore(std::int32_t score) {
        WeekendTournament ended = stored();
        ended.playerCompletedTasks = score;
        storeTournament(ended);
        loop.clock->advanceSeconds(73 * 3600.0);
    }

    int callbacks = 0;
};

TEST_F(WeekendTournamentScreensTest, TheRunningLeaderboardListsEveryRowWithTheOwnRowTwentyFourth) {
    auto route = std::make_shared<WeekendTournamentRoute>();
    WeekendTournamentLeaderboardPopUp* popUp = openLeaderboard(route);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->currentState(), State::InProgress);
    const std::vector<TournamentPlayerRow*> shown = rows(*popUp);
    // 24 opponents and the player make 25 rows. Index 23 is therefore place 24, which puts one
    // opponent below a player with no tasks done.
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[23]->place(), 24);
    EXPECT_EQ(shown[23]->playerName->text(), "Me");
    EXPECT_FALSE(shown[23]->prizeChest->gameObject().activeSelf()) << "no chest at 0 tasks";
    screenshot("tournament_leaderboard_in_progress");

    // A running leaderboard agrees to close at once; the finished one in a later test refuses
    // until the rewards are taken.
    EXPECT_TRUE(popUp->tryToClose());
    popUp->hideInitiated();
    waitGone<WeekendTournamentLeaderboardPopUp>();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WeekendTournamentScreensTest, APlaceBeyondTheBadgesLosesTheBadgeAndTheOutline) {
    // Three completed tasks and 40 hours on the clock give a leaderboard in mid-tournament.
    for (int i = 0; i < 3; ++i) tournament.countCompletedTask();
    auto route = std::make_shared<WeekendTournamentRoute>();
    loop.clock->advanceSeconds(40 * 3600.0);
    WeekendTournamentLeaderboardPopUp* popUp = openLeaderboard(route);
    ASSERT_NE(popUp, nullptr);
    const std::vector<TournamentPlayerRow*> shown = rows(*popUp);
    ASSERT_GE(shown.size(), 11u);
    // Rows are in order of place, so index 10 is place 11, the row checked here for having no
    // badge.
    TournamentPlayerRow& eleventh = *shown[10];
    EXPECT_EQ(eleventh.place(), 11);
    EXPECT_FALSE(eleventh.placeBackground->gameObject().activeSelf());
    // The opponent's name is active only when this row is not the player's own. The player could
    // land in place 11, and the outline rule is not checked for that row.
    if (eleventh.opponentName->gameObject().activeSelf()) {
        EXPECT_EQ(eleventh.placeLabel->uilabel()->effect(), ui::LabelEffect::None);
    }
    EXPECT_TRUE(shown[0]->placeBackground->gameObject().activeSelf());
    EXPECT_EQ(shown[0]->placeLabel->uilabel()->effect(), ui::LabelEffect::Outline);

    shown[0]->showChestPrizes();
    EXPECT_TRUE(shown[0]->isInfoShown());
    loop.step(2);
    screenshot("tournament_prize_bubble");
    // The same call opens and closes the bubble; the two steps after it give the change time to
    // show.
    shown[0]->showChestPrizes();
    loop.step(2);
    EXPECT_FALSE(shown[0]->isInfoShown()) << "a second tap closes the bubble";
}

TEST_F(WeekendTournamentScreensTest, AfterTheEndACloseShowsTheRewardsAndTheNextClaimsThemOnce) {
    finishWithScore(150);
    auto route = std::make_shared<WeekendTournamentRoute>();
    WeekendTournamentLeaderboardPopUp* popUp = openLeaderboard(route);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->currentState(), State::Finished);
    EXPECT_EQ(popUp->rankLabel->text(), "#1");
    EXPECT_TRUE(popUp->chestSprite->gameObject().activeSelf());
    screenshot("tournament_leaderboard_finished");

    // Closing is refused, but the call is not without effect: it moves the pop-up from Finished to
    // RewardsClaim.
    EXPECT_FALSE(popUp->tryToClose());
    EXPECT_EQ(popUp->currentState(), State::RewardsClaim);
    screenshot("tournament_leaderboard_rewards_claim");
    // A second close also refuses, as it claims the rewards first. The button click after it
    // repeats the claim on purpose, and the single queued action below shows that just one of the
    // two counted.
    EXPECT_FALSE(popUp->tryToClose());
    popUp->onGetRewardClick();
    waitGone<WeekendTournamentLeaderboardPopUp>();

    EXPECT_EQ(queuedParams(WeekendTournamentRewardAction::kActionId).size(), 1u);
    EXPECT_TRUE(WeekendTournamentManager::isTournamentFinished());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WeekendTournamentScreensTest, HowToPlayOpensInPlaceOfTheLeaderboardWhichComesBackAfterIt) {
    CallbackVoid closeHowToPlay;
    // Keeps the close callback instead of opening a screen, so the test decides when how-to-play
    // ends. The lambda refers to a local of this test and must not be called after it.
    WeekendTournamentRoute::howToPlay() = [&](CallbackVoid onClose) { closeHowToPlay = std::move(onClose); };
    auto route = std::make_shared<WeekendTournamentRoute>();
    WeekendTournamentLeaderboardPopUp* popUp = openLeaderboard(route);
    ASSERT_NE(popUp, nullptr);
    popUp->onHowToPlayClick();
    // The leaderboard has to be gone before how-to-play closes, or the final wait could find the
    // old pop-up and prove nothing.
    waitGone<WeekendTournamentLeaderboardPopUp>();
    ASSERT_TRUE(closeHowToPlay);
    closeHowToPlay();
    EXPECT_NE(waitShown<WeekendTournamentLeaderboardPopUp>(), nullptr);
}

TEST_F(WeekendTournamentScreensTest, TheLaunchRouteContinuesAtOnceAndOpensOneLeaderboardWhenReady) {
    // Two calls in a row check that the route continues at once each time and that no leaderboard
    // opens for a tournament already active.
    for (int i = 0; i < 2; ++i) {
        int continued = 0;
        TournamentEventRoute::displayRoute(board, [&] { ++continued; });
        EXPECT_EQ(continued, 1) << "an active tournament";
    }
    EXPECT_EQ(shown<WeekendTournamentLeaderboardPopUp>(), nullptr);

    // Initializing again brings back the state in which the tournament is not loaded yet. Both
    // routes continue at once and leave the leaderboard to appear later.
    initManagers();
    for (int i = 0; i < 2; ++i) {
        int continued = 0;
        TournamentEventRoute::displayRoute(board, [&] { ++continued; });
        EXPECT_EQ(continued, 1) << "a tournament not loaded yet";
    }
    // Loading ends in some later frame, and only then may the leaderboard come up.
    loop.stepUntil([&] { return tournament.isTournamentActive(); });
    WeekendTournamentLeaderboardPopUp* popUp = waitShown<WeekendTournamentLeaderboardPopUp>();
    ASSERT_NE(popUp, nullptr);
    std::size_t open = 0;
    // Waiting for a pop-up finds one but would not notice a second, so the board's children are
    // counted: two requests must give one leaderboard.
    for (const auto& child : board->children())
        if (child && child->getComponent<WeekendTournamentLeaderboardPopUp>()) ++open;
    EXPECT_EQ(open, 1u);
}

}  // namespace
}  // namespace bw
