/*
 * Checks the order of the managers' loading list, what is left out after the first list of the
 * process, and how the list deals with failing, absent and slow steps. The list tests run it with
 * the fixture's recording steps, replacing one where needed, and look at the names in ran, the log
 * or the state of a small manager. The tests of the notification clean-up call
 * PushNotificationLoading directly and read canceled instead. The last test asks the framework's
 * api object for values that it takes from the services.
 */
#include "shell/loading_scene/manager_loading_fixture.h"

#include <algorithm>

#include "core/subjects/manual_subject_context.h"
#include "shell/loading_scene/load_game.h"

namespace bw::test {
namespace {

// The order matters, since the lists are compared element by element. The names mix steps from the
// table with entries written by service callbacks, such as AbTests and reportCurrentPlayerInfo.
const std::vector<std::string> kEachTimeSteps = {
    // Each log-in loads its own player's framework counters.
    "TesselAnalytics",
    "LocalApi",
    "AbTests",
    "MonetizationManager",
    "BalanceManager",
    "EnergyManager",
    "ExperienceManager",
    "ExperienceLockManager",
    "CrystalsManager",
    "CoinsManager",
    "Discoveries",
    "MergeTablesManager",
    "BoosterManager",
    "TutorialManager",
    "RequestsManager",
    "DailyBonusManager",
    "TaskItemsForDailyTask",
    "TaskManager",
    "SaleManager",
    "PiggyBank",
    "FriendsManager",
    "TournamentMatchMakingManager",
    "WeekendTournamentManager",
    "TravelWorldEventManager",
    "MergeEventsManager",
    "ApiLevel",
    "MergeDemand",
    "InterstitialManager",
    "DailyDealsManager",
    "ProgressiveButtonManager",
    "reportCurrentPlayerInfo",
    "AnalyticsManager",
};

std::vector<std::string> without(std::vector<std::string> steps, const std::string& stepId) {
    // Removes all entries with that name. The tests use it on ZendeskHelp, which runs as a fork
    // beside the list and so has no fixed place in the record.
    steps.erase(std::remove(steps.begin(), steps.end(), stepId), steps.end());
    return steps;
}

// Keeps duplicates, which the first list needs: TesselAnalytics stands among the once steps and
// again at the head of the each-time steps.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ManagerLoadingTest : public ManagerLoadingFixture {};

TEST_F(ManagerLoadingTest, FirstListRunsTheFrameworkThenEveryManagerInOrderThenTheNotificationsAndMarksTheGameReady) {
    runManagerList();

    EXPECT_TRUE(std::find(ran.begin(), ran.end(), "ZendeskHelp") != ran.end()) << "the help-desk fork ran";
    // Three once steps, the 32 each-time steps and three notification steps, 38 names in all.
    const std::vector<std::string> expected =
        concat({{"PriceListManager", "TesselAnalytics", "RewardedVideoManager.loading"},
                kEachTimeSteps,
                {"PushPermissionRoute", "scheduleNotificationsOnAppLaunch", "PushNotificationsManager.init"}});
    EXPECT_EQ(without(ran, "ZendeskHelp"), expected);
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
    EXPECT_TRUE(LoadGame::IsGameReady());
    ASSERT_TRUE(rewardedVideo);
    EXPECT_EQ(rewardedVideo->preloadPolicy, RewardedVideoConfig::PreloadPolicy::AlwaysPreloadAsync);
    EXPECT_EQ(rewardedVideo->maxLoadTime, 10.0f);
    EXPECT_TRUE(rewardedVideo->manualInit);
}

TEST_F(ManagerLoadingTest, SecondListOfTheProcessRunsOnlyTheEachTimeStepsAndTheReadyMark) {
    runManagerList();
    // Forgets the first run, so that what is recorded from here on comes from the second list
    // alone.
    ran.clear();
    canceled.clear();

    runManagerList();
    EXPECT_EQ(without(ran, "ZendeskHelp"), kEachTimeSteps);
    EXPECT_TRUE(canceled.empty()) << "no notification housekeeping after the first list";
}

TEST_F(ManagerLoadingTest, ListBuiltBeforeTheFirstOneEndedRunsTheOnceStepsAgain) {
    // Both lists are built before either runs. The once steps are chosen at building time, so the
    // second list still contains them and each name counted below appears twice.
    ILoadingTaskV2Ptr first = ManagerLoading::getLoadingTask();
    ILoadingTaskV2Ptr second = ManagerLoading::getLoadingTask();
    LoadingTaskRunner runner(
        "Test",
        LoadingTaskV2::create("Run", {LoadingTaskV2::finish(AnalyticsLoading::loadingRequirement()), first, second}));
    stepUntilCompleted(runner.execute());
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "PriceListManager"), 2);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "PushNotificationsManager.init"), 2);
}

TEST_F(ManagerLoadingTest, MatchMakingRequirementIsMarkedForTheBackgroundMatchLoading) {
    bool matchesLoaded = false;
    // The appended task waits on the fixture's requirement. If the list did not mark it, the wait
    // would not end and the flag would stay false.
    runManagerList(LoadingTaskV2::create(
        "AfterList",
        {LoadingTaskV2::waitFor(matchMaking), LoadingTaskV2::create("loaded", [&] { matchesLoaded = true; })}));
    EXPECT_TRUE(matchesLoaded);
}

TEST_F(ManagerLoadingTest, FailingManagerIsLoggedAndTheListGoesOnToTheReadyMark) {
    // Takes the place of the recording step, so CoinsManager throws and leaves no name in the
    // record.
    provideStep("CoinsManager", [] {
        return LoadingTaskV2::create("CoinsManager", []() -> void { throw std::runtime_error("no coins"); });
    });
    runManagerList();
    EXPECT_TRUE(logContains("[ManagerLoading] CoinsManager failed: no coins", engine::LogLevel::Exception));
    // A full first list has 38 names without ZendeskHelp. Taking out PriceListManager and the
    // failed CoinsManager leaves 36, which is 32 - 1 + 5; the 5 are the once-only TesselAnalytics,
    // the rewarded-video step and the three notification steps.
    EXPECT_EQ(without(without(ran, "ZendeskHelp"), "PriceListManager").size(), kEachTimeSteps.size() - 1 + 5);
    EXPECT_TRUE(std::find(ran.begin(), ran.end(), "AnalyticsManager") != ran.end());
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
}

TEST_F(ManagerLoadingTest, StepNobodyProvidesIsLoggedAndSkipped) {
    // Throws away the steps the fixture provided, so a single table step is left; the service
    // callbacks stay in place.
    ManagerTable::current() = {};
    recordStep("AnalyticsManager");
    runManagerList();
    EXPECT_TRUE(logContains("[ManagerLoading] No step DailyBonusManager is provided", engine::LogLevel::Error));
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
}

// A manager that counts the init calls of each instance.
class CountingManager : public Manager<CountingManager> {
public:
    void init() override { ++initCalls; }
    int initCalls = 0;
};

TEST_F(ManagerLoadingTest, ManagerIsFetchedWhenTheListIsBuiltAndInitialisedWhenItsTurnComes) {
    // Starts without an instance from earlier use, as otherwise the hasInstance check would prove
    // nothing about building the list.
    CountingManager::relogin();
    provideStep("EnergyManager", ManagerSteps::initStep<CountingManager>("EnergyManager"));
    ILoadingTaskV2Ptr list = LoadingTaskV2::create(
        "Run", {LoadingTaskV2::finish(AnalyticsLoading::loadingRequirement()), ManagerLoading::getLoadingTask()});
    ASSERT_TRUE(CountingManager::hasInstance()) << "fetched when the list was built";
    // Holding on to this object lets the later checks show that the instance fetched at building
    // time is the one that gets initialised.
    const auto built = CountingManager::Instance().shared_from_this();
    EXPECT_EQ(built->initCalls, 0);

    LoadingTaskRunner runner("Test", list);
    stepUntilCompleted(runner.execute());
    EXPECT_EQ(built->initCalls, 1);
    EXPECT_TRUE(built->isInstanceActive());
    CountingManager::relogin();
}

// A manager whose start-up routine takes a few frames.
class SlowRoutineManager : public AsyncManager<SlowRoutineManager> {
public:
    engine::Routine init() override {
        // Suspends for three frames, so finished is still false if the list moves on without
        // waiting for the routine to end.
        for (int frame = 0; frame < 3; ++frame) co_await engine::WaitFrame{};
        finished = true;
    }
    bool finished = false;
};

TEST_F(ManagerLoadingTest, RoutineManagerRunsToItsEndBeforeTheNextStep) {
    SlowRoutineManager::relogin();
    provideStep("TutorialManager", ManagerSteps::initStep<SlowRoutineManager>("TutorialManager"));
    bool finishedBeforeNext = false;
    // RequestsManager comes right after TutorialManager in the list, so it sees at once whether
    // the routine was done.
    provideStep("RequestsManager", [&] {
        return LoadingTaskV2::create("RequestsManager",
                                     [&] { finishedBeforeNext = SlowRoutineManager::Instance().finished; });
    });
    runManagerList();
    EXPECT_TRUE(finishedBeforeNext);
    SlowRoutineManager::relogin();
}

// One row of the reminder test. usedAgoMs is how many milliseconds before the server's present
// time the bonus was last used, and canceled is the expected outcome. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct DayOneCase {
    const char* name;
    bool timeValid;
    std::int32_t level;
    std::int64_t usedAgoMs;
    bool canceled;
};

class DayOneReminderTest : public ManagerLoadingFixture, public ::testing::WithParamInterface<DayOneCase> {};

TEST_P(DayOneReminderTest, Day1ReminderIsCanceledForAPlayerAboveLevel20WhoUsedTheBonusWithin25Hours) {
    const DayOneCase& c = GetParam();
    BackendTimeManager::start();
    const std::int64_t serverNow = 1'800'000'000'000;
    BackendTimeManager::Instance()->setBackendTime(serverNow);
    // Marked after the time is set, so the case still has a server time and a recent use, and only
    // the validity is different.
    if (!c.timeValid) BackendTimeManager::Instance()->markTimeAsInvalid();
    level = c.level;
    dailyBonusUsed = BackendTime::createFromBackendTime(serverNow - c.usedAgoMs);

    PushNotificationLoading::cancelDay1NotificationIfNecessary();
    EXPECT_EQ(canceled == std::vector<std::string>{"day1"}, c.canceled);
    // When nothing should be canceled, the check above would also accept a wrong category; this
    // one demands an empty list.
    EXPECT_EQ(canceled.empty(), !c.canceled);
}

// The first row meets all conditions: level 21 and a use 86,400,000 ms ago, inside the 25 hours.
// The others break one each. Level 20 is not above 20; 25 * 3'600'000 + 1 is 90,000,001 ms, one
// past the limit; and the last use is just an hour old, so the invalid time alone stops the
// cancellation.
INSTANTIATE_TEST_SUITE_P(Cases, DayOneReminderTest,
                         ::testing::Values(DayOneCase{"Level21Within25Hours", true, 21, 24 * 3'600'000, true},
                                           DayOneCase{"Level20Within25Hours", true, 20, 24 * 3'600'000, false},
                                           DayOneCase{"Level21After25Hours", true, 21, 25 * 3'600'000 + 1, false},
                                           DayOneCase{"Level21TimeInvalid", false, 21, 3'600'000, false}),
                         [](const ::testing::TestParamInfo<DayOneCase>& info) { return info.param.name; });

TEST_F(ManagerLoadingTest, LaunchCancelsTheSevenCategoriesInOrder) {
    PushNotificationLoading::cancelNotificationsOnAppLaunch();
    // The extra parentheses keep the commas of the braced list from splitting it into several
    // macro arguments.
    EXPECT_EQ(canceled, (std::vector<std::string>{"fullEnergy", "halfEnergy", "generator", "chest", "uncompletedTask",
                                                  "coinsPopUpRewarded", "dailyBonus"}));
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

TEST_F(ManagerLoadingTest, FrameworkReadsTheActiveSceneTheManagersContextAndThePlayerWhenItAsks) {
    ManualSubjectContext managersContext;
    std::optional<std::string> playerId;
    ManagerLoadingServices& services = ManagerLoadingServices::current();
    services.managersContext = [&]() -> ISubjectContext* { return &managersContext; };
    services.currentPlayerId = [&] { return playerId; };

    const TesselFeatures features = ManagerLoading::getTesselFeatures();
    ASSERT_TRUE(features.api);
    EXPECT_EQ(features.api->context(), &managersContext);
    EXPECT_FALSE(features.api->playerId()) << "none before the first log-in";
    // Set after the features were fetched: the api has to ask the service again on this call
    // instead of keeping its earlier answer.
    playerId = "player-7";
    EXPECT_EQ(features.api->playerId(), "player-7");
    EXPECT_EQ(&features.api->activeScene(), &engine().scenes().activeScene());

    // This is a reference to the current services, so emptying it also takes the context away from
    // the api, which then returns null.
    services = {};
    EXPECT_EQ(features.api->context(), nullptr);
}

}  // namespace
}  // namespace bw::test
