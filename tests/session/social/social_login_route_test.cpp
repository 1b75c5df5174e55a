#include "session/social/social_login_route.h"
#include "session/social/social_ensure_profiles_merged_route.h"
#include "session/social/social_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

// The result a route's callback received, if any.
struct Outcome {
    // Stays empty until the route answers, which keeps "no answer yet" apart from an answer of
    // false. EXPECT_FALSE(outcome.value) therefore checks that the route is still waiting, while
    // EXPECT_EQ(outcome.value, false) needs a real answer.
    std::optional<bool> value;
    int calls = 0;
    // The closure holds a pointer to this Outcome, so the Outcome has to stay in place until the
    // route has ended. A second answer would overwrite value, and calls is what reveals it.
    CallbackSuccess callback() {
        return [this](bool success) {
            value = success;
            ++calls;
        };
    }
};

// Counts log lines by text. The word after the path matters: another line that mentions the same
// path without " Request" is not counted.
int updateRequests(const std::vector<test::LogLine>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const test::LogLine& line) {
        return line.text.find("/api/update-me/ Request") != std::string::npos;
    }));
}

// Built on the plain fixture, where social log-in is off; the tests further down use
// SocialOnFixture instead.
class SocialSwitchedOffTest : public test::SocialFixture {};

TEST_F(SocialSwitchedOffTest, LogInWithAnyProviderAnswersFalseAtOnceAndOpensNothing) {
    for (const auto provider : {LogInProvider::Any, LogInProvider::Facebook, LogInProvider::Apple}) {
        // A new Outcome for each provider keeps the expected call count at 1 per log-in. There is
        // no waiting before the checks, so the answer has to come from within logIn itself.
        Outcome outcome;
        SocialLoginRoute::logIn(provider, outcome.callback());
        EXPECT_EQ(outcome.value, false);
        EXPECT_EQ(outcome.calls, 1);
    }
    // A caller may pass no callback, and the switched-off route has to end without calling it.
    SocialLoginRoute::logIn(LogInProvider::Any, nullptr);
    EXPECT_EQ(screens.opened(), 0u);
    EXPECT_EQ(screens.overlayShown, 0);
}

// With the feature off, logging out must leave the session as it was: the task is complete without
// a step, its result is false, and the Facebook credentials are still held.
TEST_F(SocialSwitchedOffTest, LogOutAnswersFalseAtOnceAndKeepsTheCredentials) {
    SocialAuthData held;
    held.providerId = std::string(SocialAuthData::ID_FACEBOOK);
    held.userId = "fb-1";
    held.token = "held token";
    credentials.facebook = held;
    auto loggingOut = SocialLoginRoute::logOut();
    ASSERT_TRUE(loggingOut.isCompleted());
    EXPECT_FALSE(loggingOut.result());
    EXPECT_TRUE(credentials.facebook);
}

TEST_F(SocialSwitchedOffTest, LaunchPromptNeverShowsAndContinuesAtOnce) {
    // Far above the 30 tasks that the prompt asks for, so the task count cannot be what holds it
    // back here.
    doneMainTasks = 100;
    EXPECT_FALSE(SocialLoginRoute::shouldShowRoute());
    bool continued = false;
    SocialLoginRoute::miniRoute([&] { continued = true; });
    EXPECT_TRUE(continued);
    // A launch with the feature off must not store a prompt time, or it would use up the prompt
    // before the player ever saw it.
    EXPECT_FALSE(engine::Preferences::current().hasKey(KeyValue::storedName(SocialLoginRoute::kLastPromptKey)));
}

class SocialLoginRouteTest : public test::SocialOnFixture {
protected:
    void SetUp() override {
        connect();
        installFacebook();
        devices::SocialNetworkStandIn::current().script.logInAs = account("fb-1");
    }
    // Waits for an answer of either kind; the caller then checks which one it was.
    bool ended(const Outcome& outcome) {
        return waitFor([&] { return outcome.value.has_value(); });
    }
};

TEST_F(SocialLoginRouteTest, ServerMergeMarksTheProfileAndMakesOneUpdate) {
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, outcome.callback());
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, true);
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "fb-1");
    // The merge is followed by a single update request and no reload. When the player chooses a
    // profile in a conflict it is the other way round: one reload and no update.
    EXPECT_EQ(updateRequests(logLines()), 1);
    EXPECT_EQ(screens.reloads, 0);
    EXPECT_EQ(socialLogIns, 1);
    ASSERT_TRUE(credentials.facebook);
    EXPECT_EQ(credentials.facebook->userId, "fb-1");
    // Compares the two counts rather than fixed numbers: however often the route raises the
    // overlay, it has to take it down as often.
    EXPECT_EQ(screens.overlayShown, screens.overlayHidden);
    EXPECT_EQ(screens.opened(), 0u);
}

TEST_F(SocialLoginRouteTest, ChosenProfileReloadsTheGame) {
    // Ties the account to another player first, so the merge finds two different profiles and has
    // to ask which one to keep.
    linkOnAnotherDevice(facebookCredentials("fb-1"));
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, outcome.callback());
    ASSERT_TRUE(waitFor([&] { return !screens.conflicts.empty(); }));
    EXPECT_FALSE(outcome.value) << "the route waits for the player's choice";
    const auto& conflict = screens.conflicts.front();
    ASSERT_TRUE(conflict.result.currentPlayer && conflict.result.previousPlayer);
    EXPECT_NE(conflict.result.currentPlayer->playerId, conflict.result.previousPlayer->playerId);
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "");

    // Stands for the player pressing load on the previous profile. Until this call the route has
    // neither answered nor marked the account as merged.
    conflict.onLoad(*conflict.result.previousPlayer);
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, true);
    EXPECT_EQ(screens.reloads, 1);
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "fb-1");
    EXPECT_EQ(updateRequests(logLines()), 0) << "the reload fetches the chosen profile";
}

TEST_F(SocialLoginRouteTest, ClosedConflictLogsOutOfEveryProvider) {
    linkOnAnotherDevice(facebookCredentials("fb-1"));
    // Apple credentials with no content, held only to show that the log-out reaches providers
    // other than the one logging in.
    credentials.apple = SocialAuthData{};
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, outcome.callback());
    ASSERT_TRUE(waitFor([&] { return !screens.conflicts.empty(); }));
    screens.conflicts.front().onClosed();
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, false);
    EXPECT_FALSE(credentials.facebook);
    EXPECT_FALSE(credentials.apple);
    EXPECT_FALSE(devices::SocialNetworkStandIn::current().isLoggedIn());
    EXPECT_EQ(screens.reloads, 0);
    // The counter rises only for a log-in that went through; the provider accepted this one, but
    // the closed conflict undid it.
    EXPECT_EQ(socialLogIns, 0);
}

TEST_F(SocialLoginRouteTest, HeldCredentialsEndTheRouteAtOnce) {
    credentials.facebook = facebookCredentials("fb-9");
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, outcome.callback());
    EXPECT_EQ(outcome.value, true);
    EXPECT_EQ(screens.overlayShown, 0);
}

TEST_F(SocialLoginRouteTest, CancelledProviderLogInEndsWithFalseAndHoldsNothing) {
    devices::SocialNetworkStandIn::current().script.logInAs.reset();
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Facebook, outcome.callback());
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, false);
    EXPECT_FALSE(credentials.facebook);
    // The overlay is raised before the provider answers, so the cancelled path has to lower it
    // too.
    EXPECT_EQ(screens.overlayShown, 1);
    EXPECT_EQ(screens.overlayHidden, 1);
}

TEST_F(SocialLoginRouteTest, ClosingTheProviderChoiceEndsWithFalse) {
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Any, outcome.callback());
    ASSERT_EQ(screens.choices.size(), 1u);
    EXPECT_FALSE(outcome.value);
    screens.choices.front().onClosed();
    EXPECT_EQ(outcome.value, false);
    // A second close from the same screen must not reach the callback again, which is why calls is
    // still 1 below.
    screens.choices.front().onClosed();
    EXPECT_EQ(outcome.calls, 1) << "later ends do nothing";
}

TEST_F(SocialLoginRouteTest, PickedProviderGoesOnWithoutReportingFalse) {
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Any, outcome.callback());
    ASSERT_EQ(screens.choices.size(), 1u);
    // Picking also ends the choice screen. That end must not count as a close, or the route would
    // report false before the Facebook log-in had finished.
    screens.choices.front().onPicked(LogInProvider::Facebook);
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, true);
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(SocialLoginRouteTest, AppleLogInIsExchangedStoredAndMerged) {
    devices::SignInServiceStandIn::current().script.answer = account("apple-1");
    // Fetched separately for the same account, to have the temporary token at hand for comparison
    // with the one that ends up in the credentials.
    const auto identityToken = run(
        devices::SocialTokenIssuer::current()->tokenFor(devices::SocialTokenKind::AppleIdentity, account("apple-1")));
    // Passed by pointer and used during the log-in, so it has to outlive the route.
    ApiAppleTokenExchange exchange(client->api);
    apple.init(&exchange);
    Outcome outcome;
    SocialLoginRoute::logIn(LogInProvider::Apple, outcome.callback());
    ASSERT_TRUE(ended(outcome));
    EXPECT_EQ(outcome.value, true);
    ASSERT_TRUE(credentials.apple);
    EXPECT_EQ(credentials.apple->userId, "apple-1");
    EXPECT_NE(credentials.apple->token, identityToken) << "the permanent credential replaces the temporary one";
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "apple-1");
    step(2);
    // A new object has nothing in memory from the log-in above, so the token it returns must come
    // from what was stored.
    AppleLogIn fresh;
    const auto stored = run(fresh.isLoggedIn());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->token, credentials.apple->token);
}

// Traces three attempts. The first fails and shows error 1; its retry still uses the unreachable
// client and shows error 2; the api is swapped before the second retry, so the third attempt
// succeeds and the error count stays at 2.
TEST_F(SocialLoginRouteTest, FailedSoftRequestsShowTheNetworkErrorUntilOneSucceeds) {
    const auto unreachable = newClient("http://127.0.0.1:9");
    services.api = &unreachable->api;
    const auto merging = SocialEnsureProfilesMergedRoute::startRoute(facebookCredentials("fb-1"));
    for (std::size_t shown = 1; shown <= 2; ++shown) {
        ASSERT_TRUE(waitFor([&] { return screens.networkErrors.size() == shown; }));
        // The swap has to come before onRetry, since the retry sends its request through whatever
        // services.api points to by then.
        if (shown == 2) services.api = &client->api;
        screens.networkErrors.back().onRetry();
    }
    const auto result = run(merging);
    EXPECT_TRUE(result.success);
    EXPECT_FALSE(result.isReloginRequired);
    EXPECT_EQ(screens.networkErrors.size(), 2u);
    EXPECT_EQ(KeyValue::readString("merged.profile", ""), "fb-1");
}

TEST_F(SocialLoginRouteTest, ClosingTheNetworkErrorCancelsTheMerge) {
    const auto unreachable = newClient("http://127.0.0.1:9");
    services.api = &unreachable->api;
    const auto merging = SocialEnsureProfilesMergedRoute::startRoute(facebookCredentials("fb-1"));
    ASSERT_TRUE(waitFor([&] { return !screens.networkErrors.empty(); }));
    // Closing the error, unlike retrying, ends the merge; the task completes with success false
    // instead of staying pending.
    screens.networkErrors.front().onClosed();
    EXPECT_FALSE(run(merging).success);
}

// The limit is inclusive: 29 done tasks are too few and 30 are enough.
TEST_F(SocialLoginRouteTest, LaunchPromptShowsOnceAfterThirtyDoneTasks) {
    doneMainTasks = 29;
    EXPECT_FALSE(SocialLoginRoute::shouldShowRoute());
    doneMainTasks = 30;
    EXPECT_TRUE(SocialLoginRoute::shouldShowRoute());
    // Presence alone counts as held, even though this value has no user id or token.
    credentials.apple = SocialAuthData{};
    EXPECT_FALSE(SocialLoginRoute::shouldShowRoute()) << "credentials are held";
    credentials.apple.reset();

    bool continued = false;
    SocialLoginRoute::miniRoute([&] { continued = true; });
    EXPECT_FALSE(SocialLoginRoute::shouldShowRoute()) << "the time is stored before the log-in starts";
    ASSERT_EQ(screens.choices.size(), 1u);
    EXPECT_FALSE(continued);
    // The launch goes on after a close as well. The continuation reports only that the prompt is
    // over, not whether the player logged in.
    screens.choices.front().onClosed();
    EXPECT_TRUE(continued);
}

// One row of the mark check. hasCredentials is separate from userId so that a row can hold
// credentials that lack a user id, which is a different case from holding none.
struct MergedCase {
    const char* name;
    // With no value the test writes no mark at all.
    std::optional<std::string> mark;
    bool hasCredentials;
    std::optional<std::string> userId;
    bool merged;
};

class ProfileMergedMarkTest : public test::SocialFixture, public ::testing::WithParamInterface<MergedCase> {};

TEST_P(ProfileMergedMarkTest, MatchesTheHeldUserId) {
    const MergedCase& c = GetParam();
    if (c.mark) SocialEnsureProfilesMergedRoute::setMergedProfileId(*c.mark);
    std::optional<SocialAuthData> credentials;
    if (c.hasCredentials) {
        credentials.emplace();
        credentials->providerId = std::string(SocialAuthData::ID_FACEBOOK);
        credentials->userId = c.userId;
    }
    EXPECT_EQ(SocialEnsureProfilesMergedRoute::isProfileMerged(credentials), c.merged);
}

// Holding no credentials counts as merged, since there is nothing to merge. Otherwise the mark
// must equal the held user id: mark "fb-1" fits user "fb-1" but not "fb-2". Credentials without a
// user id are never taken as merged, even when no mark was written.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileMergedMarkTest,
                         ::testing::Values(MergedCase{"NoCredentials", std::nullopt, false, std::nullopt, true},
                                           MergedCase{"SameUser", "fb-1", true, "fb-1", true},
                                           MergedCase{"OtherUser", "fb-1", true, "fb-2", false},
                                           MergedCase{"EmptyUserEmptyMark", std::nullopt, true, "", true},
                                           MergedCase{"NoUserId", std::nullopt, true, std::nullopt, false},
                                           MergedCase{"MarkClearedByLogIn", "", true, "fb-1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialLoginRouteTest, MergedCredentialsSkipTheServer) {
    SocialEnsureProfilesMergedRoute::setMergedProfileId("fb-1");
    // Leaves the route no server to ask, so a completed task proves that the mark alone decided
    // the result.
    services.api = nullptr;
    auto merging = SocialEnsureProfilesMergedRoute::startRoute(facebookCredentials("fb-1"));
    ASSERT_TRUE(merging.isCompleted());
    EXPECT_TRUE(merging.result().success);
    EXPECT_FALSE(merging.result().isReloginRequired);
}

// The log covers the whole test, so the counts are running totals: 0, then 1, then still 1 after a
// repeated call.
int mergeRequests(const std::vector<test::LogLine>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const test::LogLine& line) {
        return line.text.find("/api/merge-profile/ Request") != std::string::npos;
    }));
}

// Only connects to the server. These tests place credentials directly, so no provider has to be
// installed.
class HeldCredentialsMergeTest : public test::SocialOnFixture {
protected:
    void SetUp() override { connect(); }
};

TEST_F(HeldCredentialsMergeTest, UnmergedHeldCredentialsAreMergedOnce) {
    run(SocialEnsureProfilesMergedRoute::ensureHeldCredentialsMerged());
    EXPECT_EQ(mergeRequests(logLines()), 0) << "no credentials held";

    // Set without a log-in, as if kept from an earlier session, so no mark exists for this user
    // yet.
    credentials.facebook = facebookCredentials("fb-1");
    run(SocialEnsureProfilesMergedRoute::ensureHeldCredentialsMerged());
    EXPECT_EQ(mergeRequests(logLines()), 1);
    EXPECT_EQ(SocialEnsureProfilesMergedRoute::getMergedProfileId(), "fb-1");
    run(SocialEnsureProfilesMergedRoute::ensureHeldCredentialsMerged());
    EXPECT_EQ(mergeRequests(logLines()), 1) << "merged credentials skip the server";
}

TEST_F(HeldCredentialsMergeTest, FailedHardMergeRetriesTheSameChoice) {
    linkOnAnotherDevice(facebookCredentials("fb-1"));
    const auto merging = SocialEnsureProfilesMergedRoute::startRoute(facebookCredentials("fb-1"));
    ASSERT_TRUE(waitFor([&] { return !screens.conflicts.empty(); }));
    // Swapped in only after the conflict has arrived: the first request has succeeded, and the one
    // that carries the player's choice is the one to fail.
    const auto unreachable = newClient("http://127.0.0.1:9");
    services.api = &unreachable->api;
    // A copy, so the chosen id is still at hand for the last check whatever happens to the
    // recorded conflict.
    const MergeProfileDiff chosen = *screens.conflicts.front().result.previousPlayer;
    screens.conflicts.front().onLoad(chosen);
    ASSERT_TRUE(waitFor([&] { return !screens.networkErrors.empty(); }));
    EXPECT_FALSE(merging.isCompleted());
    services.api = &client->api;
    screens.networkErrors.front().onRetry();
    const auto result = run(merging);
    EXPECT_TRUE(result.success);
    // Keeping the other profile changes which player this device belongs to, so the caller is told
    // to log in again.
    EXPECT_TRUE(result.isReloginRequired);
    // Authenticates through a new client, so the player id compared below comes from the server
    // and not from state left in the first client. A retry that lost the choice would show up here
    // as another id.
    const auto relogged = newClient(server->baseUrl());
    ASSERT_EQ(run(relogged->api.authenticate(relogged->deviceCredentials())), ApiAuthenticateResult::Success);
    EXPECT_EQ(relogged->queue.api.currentPlayer()->fullId, chosen.playerId) << "the retry kept the player's choice";
}

}  // namespace
}  // namespace bw
