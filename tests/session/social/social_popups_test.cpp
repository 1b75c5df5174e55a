/*
 * Checks the real pop-ups behind the social routes in a headless town scene. The first tests call
 * services.screens directly and look at buttons, labels and callbacks; the later ones start the
 * log-in route or the merge loading task and let it open the same pop-ups. Opening takes time, so
 * a test waits for its pop-up before touching it, then presses buttons through onClick or closes
 * it as the player would. The shared rule is that a pop-up reports one outcome, either a choice or
 * a close, however many further clicks follow.
 */
#include "platform/ui/label.h"
#include "session/social/merge_profiles_pop_up.h"
#include "session/social/social_ensure_profiles_merged_route.h"
#include "session/social/social_log_in_pop_up.h"
#include "session/social/social_login_route.h"
#include "session/social/social_popups_fixture.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

// Builds one side of a conflict with the id and the three numbers the pop-up displays.
MergeProfileDiff summary(std::string playerId, std::int32_t level, std::int32_t coins, std::int32_t crystals) {
    MergeProfileDiff diff;
    diff.playerId = std::move(playerId);
    diff.level = level;
    diff.coins = coins;
    diff.crystals = crystals;
    return diff;
}

// A label that is not wired up yields a readable text, so the comparison fails with a clear
// message instead of reading through an empty reference.
std::string textOf(const engine::Ref<CandyLabel>& label) {
    return label ? label->text() : "<missing>";
}

// A missing viewer counts as not visible, the same as one whose object is switched off.
bool visible(const engine::Ref<MergeProfileInfoViewer>& viewer) {
    return viewer && viewer->gameObject().activeSelf();
}

class SocialPopUpsScreensTest : public test::SocialPopUpsTest {};

// One row: whether Apple log-in is available, and whether its button should then be showing.
struct ProviderButtonsCase {
    bool hasAppleLogIn;
    bool appleShown;
};

class SocialLogInPopUpButtonsTest : public test::SocialPopUpsTest,
                                    public ::testing::WithParamInterface<ProviderButtonsCase> {};

TEST_P(SocialLogInPopUpButtonsTest, ShowsTheAppleButtonOnlyWithAppleLogIn) {
    // Must be in place before the pop-up is created and lasts until the test body ends. Social
    // log-in itself stays on in both rows; only the Apple switch varies.
    ScopedSocialSwitches switches{SocialSwitches{true, GetParam().hasAppleLogIn}};
    SocialLogInPopUp::createPopUp(town, nullptr);
    SocialLogInPopUp* popUp = waitForPopUp<SocialLogInPopUp>();
    ASSERT_NE(popUp, nullptr);
    step();
    EXPECT_EQ(popUp->gameObject().name(), "SocialLogIn");
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Log In");
    // Both buttons exist in either case. The Apple button is hidden by switching its object off,
    // not by leaving it out.
    ASSERT_TRUE(popUp->facebookButton && popUp->appleLogInButton);
    EXPECT_TRUE(popUp->facebookButton->gameObject().activeSelf());
    EXPECT_EQ(popUp->appleLogInButton->gameObject().activeSelf(), GetParam().appleShown);
}

INSTANTIATE_TEST_SUITE_P(Switches, SocialLogInPopUpButtonsTest,
                         ::testing::Values(ProviderButtonsCase{false, false}, ProviderButtonsCase{true, true}));

TEST_F(SocialPopUpsScreensTest, PickingAProviderHidesTheChoiceWithoutReportingAClose) {
    std::vector<LogInProvider> picked;
    int closed = 0;
    services.screens->openProviderChoice([&](LogInProvider provider) { picked.push_back(provider); },
                                         [&] { ++closed; });
    SocialLogInPopUp* popUp = waitForPopUp<SocialLogInPopUp>();
    ASSERT_NE(popUp, nullptr);
    step();
    // The raw pointer dangles once the pop-up is destroyed. The Ref turns empty at that point,
    // which is what the wait below looks for.
    engine::Ref<SocialLogInPopUp> held(popUp);
    popUp->appleLogInButton->onClick();
    // The pop-up is still alive while it hides, so a second press is possible; only the first one,
    // Apple, may be reported.
    popUp->facebookButton->onClick();
    EXPECT_EQ(picked, std::vector<LogInProvider>{LogInProvider::Apple});
    EXPECT_TRUE(waitFor([&] { return !held; }));
    // Checked only after the pop-up is gone, so a close reported late, at the end of hiding, would
    // be caught as well.
    EXPECT_EQ(closed, 0);
}

TEST_F(SocialPopUpsScreensTest, ClosingTheChoiceReportsTheCloseOnce) {
    std::vector<LogInProvider> picked;
    int closed = 0;
    services.screens->openProviderChoice([&](LogInProvider provider) { picked.push_back(provider); },
                                         [&] { ++closed; });
    SocialLogInPopUp* popUp = waitForPopUp<SocialLogInPopUp>();
    ASSERT_NE(popUp, nullptr);
    closeAsPlayer(*popUp);
    // Asks for a close again while the first is already under way; the count has to stay at 1.
    popUp->hideInitiated();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(picked.empty());
}

TEST_F(SocialPopUpsScreensTest, ConflictShowsBothSummariesAndLoadsTheChosenOneOnce) {
    MergeProfileResult result;
    // The two sides differ in every number, so a label filled from the wrong side or the wrong
    // field fails: level 3 against 17, coins 120 against 5400, crystals 4 against 31.
    result.currentPlayer = summary("player-a", 3, 120, 4);
    result.previousPlayer = summary("player-b", 17, 5400, 31);
    std::vector<std::string> loaded;
    int closed = 0;
    services.screens->openMergeProfiles(
        result, [&](MergeProfileDiff chosen) { loaded.push_back(chosen.playerId.value_or("")); }, [&] { ++closed; });
    MergeProfilesPopUp* popUp = waitForPopUp<MergeProfilesPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().name(), "MergeProfilesPopUp");
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Attention");
    EXPECT_EQ(textOf(popUp->currentPlayer->labelLevels), "Level: 3");
    EXPECT_EQ(textOf(popUp->currentPlayer->labelCoins), "Coins: 120");
    EXPECT_EQ(textOf(popUp->currentPlayer->labelCrystals), "Crystals: 4");
    EXPECT_EQ(textOf(popUp->previousPlayer->labelLevels), "Level: 17");
    EXPECT_EQ(textOf(popUp->previousPlayer->labelCoins), "Coins: 5400");
    EXPECT_EQ(textOf(popUp->previousPlayer->labelCrystals), "Crystals: 31");
    step();
    // Three requests in a row: load the previous profile, load the current one, close. The first
    // wins, so loaded holds just "player-b" and no close is reported.
    popUp->previousPlayer->buttonLoad->onClick();
    popUp->currentPlayer->buttonLoad->onClick();
    popUp->hideInitiated();
    EXPECT_EQ(loaded, std::vector<std::string>{"player-b"});
    EXPECT_EQ(closed, 0);
}

// With only the current profile given, the other side is switched off and the pop-up still opens.
// A null close callback is accepted too.
TEST_F(SocialPopUpsScreensTest, ConflictWithOneSummaryHidesTheOtherSide) {
    MergeProfileResult result;
    result.currentPlayer = summary("player-a", 3, 120, 4);
    int loads = 0;
    services.screens->openMergeProfiles(
        result, [&](const MergeProfileDiff&) { ++loads; }, nullptr);
    MergeProfilesPopUp* popUp = waitForPopUp<MergeProfilesPopUp>();
    ASSERT_NE(popUp, nullptr);
    step();
    EXPECT_TRUE(visible(popUp->currentPlayer));
    EXPECT_FALSE(visible(popUp->previousPlayer));
    // Calling onClick directly gets past the hidden state, so the pop-up itself has to ignore a
    // side without a summary. It neither loads nor starts to hide.
    popUp->previousPlayer->buttonLoad->onClick();
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(popUp->hideStarted());
}

// A zero is a value to display, not a missing one: the label must read "Coins: 0" rather than stay
// blank.
TEST_F(SocialPopUpsScreensTest, AnAccountWithoutCoinsOrCrystalsShowsZeros) {
    MergeProfileResult result;
    result.currentPlayer = summary("player-a", 1, 0, 0);
    result.previousPlayer = summary("player-b", 2, 0, 7);
    // Both callbacks may be null, as nothing is pressed here.
    services.screens->openMergeProfiles(result, nullptr, nullptr);
    MergeProfilesPopUp* popUp = waitForPopUp<MergeProfilesPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(textOf(popUp->currentPlayer->labelCoins), "Coins: 0");
    EXPECT_EQ(textOf(popUp->currentPlayer->labelCrystals), "Crystals: 0");
    EXPECT_EQ(textOf(popUp->previousPlayer->labelCoins), "Coins: 0");
    EXPECT_EQ(popUp->mergeOptions.previousPlayer->playerId, "player-b");
}

TEST_F(SocialPopUpsScreensTest, NetworkErrorRetriesFromItsButton) {
    int retries = 0;
    int closed = 0;
    services.screens->openNetworkErrorWithRetry([&] { ++retries; }, [&] { ++closed; });
    MessagePopUp* popUp = waitForPopUp<MessagePopUp>();
    ASSERT_NE(popUp, nullptr);
    // The class is the general message pop-up, so the object's name is what tells that the
    // no-internet design was opened.
    EXPECT_EQ(popUp->gameObject().name(), "NoInternetPopUp");
    step();
    // The retry button also ends the pop-up, but that must not reach the close callback, which
    // would cancel what the retry has just restarted.
    popUp->continueButton->onClick();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(closed, 0);
}

// Shows are counted, not merged into one: two shows need two hides, and the third hide finds
// nothing left to take down, so the indicator stays at 2.
TEST_F(SocialPopUpsScreensTest, OverlayHidesOnTheSceneItWasShownOn) {
    services.screens->showLoadingOverlay();
    services.screens->showLoadingOverlay();
    EXPECT_EQ(indicator->shown, 2);
    services.screens->hideLoadingOverlay();
    services.screens->hideLoadingOverlay();
    services.screens->hideLoadingOverlay();
    EXPECT_EQ(indicator->hidden, 2) << "a hide without a show changes nothing";
}

TEST_F(SocialPopUpsScreensTest, ReloadGoesThroughTheInstalledCall) {
    // Ends up in the function the fixture handed over when it installed the screens, which only
    // adds to reloads.
    services.screens->reloadGame();
    EXPECT_EQ(reloads, 1);
}

class SocialPopUpsRouteTest : public test::SocialPopUpsTest {
protected:
    // Runs after the fixture's constructor, so the town is open and the screens are installed
    // before the client connects.
    void SetUp() override {
        connect();
        installFacebook();
        devices::SocialNetworkStandIn::current().script.logInAs = account("fb-1");
    }
};

TEST_F(SocialPopUpsRouteTest, ConflictOpensTheMergePopUpAndTheChoiceReloadsOnce) {
    linkOnAnotherDevice(facebookCredentials("fb-1"));
    std::optional<bool> outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, [&](bool success) { outcome = success; });
    MergeProfilesPopUp* popUp = waitForPopUp<MergeProfilesPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().name(), "MergeProfilesPopUp");
    EXPECT_TRUE(visible(popUp->currentPlayer));
    EXPECT_TRUE(visible(popUp->previousPlayer));
    // Looks for the prefix at position 0 only, because the numbers come from the server's profiles
    // and are not set by this test.
    EXPECT_EQ(textOf(popUp->currentPlayer->labelLevels).rfind("Level: ", 0), 0u);
    EXPECT_EQ(textOf(popUp->previousPlayer->labelCoins).rfind("Coins: ", 0), 0u);
    EXPECT_FALSE(outcome) << "the route waits for the player's choice";
    // The overlay must be down while the player chooses, or it would cover the pop-up. Equal
    // counts would also hold if it had never been shown, which the check for more than 0 at the
    // end rules out.
    EXPECT_EQ(indicator->shown, indicator->hidden);

    step();
    popUp->previousPlayer->buttonLoad->onClick();
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "fb-1");
    EXPECT_GT(indicator->shown, 0);
    EXPECT_EQ(indicator->shown, indicator->hidden);
}

TEST_F(SocialPopUpsRouteTest, ClosingTheMergePopUpLogsOutWithoutAReload) {
    linkOnAnotherDevice(facebookCredentials("fb-1"));
    std::optional<bool> outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, [&](bool success) { outcome = success; });
    MergeProfilesPopUp* popUp = waitForPopUp<MergeProfilesPopUp>();
    ASSERT_NE(popUp, nullptr);
    // Waits until the pop-up accepts clicks before closing it, since a close asked for too early
    // would not count.
    closeAsPlayer(*popUp);
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(credentials.facebook);
}

// A choice that fails to open can never be picked from or closed by the player, so the route has
// to treat the failed open as a close and answer false.
TEST_F(SocialPopUpsRouteTest, TheRouteEndsWhenItsProviderChoiceCannotOpen) {
    // Another open holds the one pending place and never ends.
    ASSERT_TRUE(PopUp::planPopUpOpen<MessagePopUp>(town, nullptr));
    std::optional<bool> outcome;
    SocialLoginRoute::logIn(LogInProvider::Any, [&](bool success) { outcome = success; });
    // A fixed number of steps, so the route must end soon after the failed open.
    step(3);
    ASSERT_TRUE(outcome.has_value()) << "the route no longer waits for ever";
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(reloads, 0);
}

// Covers both reasons for having nothing to do: no credentials held, and held credentials whose
// user id matches the mark.
TEST_F(SocialPopUpsRouteTest, MergeLoadingTaskIsEmptyForMergedCredentials) {
    EXPECT_EQ(SocialEnsureProfilesMergedRoute::createLoadingTask()->taskId(), "empty") << "none held";
    credentials.facebook = facebookCredentials("fb-1");
    SocialEnsureProfilesMergedRoute::setMergedProfileId("fb-1");
    EXPECT_EQ(SocialEnsureProfilesMergedRoute::createLoadingTask()->taskId(), "empty");
}

TEST_F(SocialPopUpsRouteTest, MergeLoadingTaskMergesHeldCredentialsWhenItRuns) {
    // Created while no credentials are held. The choice between an empty task and a real merge is
    // put off until the task runs, so credentials that arrive in between still count.
    const auto task = SocialEnsureProfilesMergedRoute::getSocialEnsureProfileMergedLoadingTask();
    EXPECT_EQ(task->taskId(), "[DelayedTask]");
    credentials.facebook = facebookCredentials("fb-1");
    LoadingTaskRunner runner("Test.Merge", task);
    run(runner.execute());
    // The id has changed from the placeholder seen above, which shows that the delayed task has
    // taken on the real merge task.
    EXPECT_EQ(task->taskId(), "SocialEnsureProfilesMerged");
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "fb-1");
    EXPECT_EQ(reloads, 0);
}

}  // namespace
}  // namespace bw
