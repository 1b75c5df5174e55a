/*
 * Runs the whole log-in against a local game server and checks its order, its retries, the
 * re-authentication and the reload forced by invalid server time. A log-in first authenticates,
 * then finishes the backend loading, then runs the managers' list, and at last marks the game
 * ready; the tests read that path from the ids of the task trace. To play an outage, a test
 * destroys the server and later starts another on the same port. The reload tests put a recorder
 * in place of the real re-authentication, so they can count reloads and decide when one ends.
 * Singletons and service tables are shared by the process, and the log-in fixture sets them up and
 * drops them again.
 */
#include "session/social/login_fixture.h"

#include "config/remote/remote_config_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/analytics/statistics2.h"
#include "settings/zendesk_help.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/no_internet_pop_up.h"
#include "shell/managers/manager_table.h"

#include <algorithm>

namespace bw {
namespace {

// The steps of the managers' list, in their order.
const std::vector<std::string> kManagerSteps = {
    "ManagerLoading",
    "ManagerLoading.onlyOnceEarly",
    "PriceListManager",
    "TesselLoading",
    "TesselAnalytics",
    "RewardedVideoManager.loading",
    "ManagerLoading.EachTimeManagerInit",
    // Each log-in loads its own player's framework counters (already loaded on the first).
    "TesselLoading",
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
    "MatchMakingRequestsLoading",
    "WeekendTournamentManager",
    "[Finish.MatchMakingLoading]",
    "TravelWorldEventManager",
    "MergeEventsManager",
    "ApiLevel",
    "MergeDemand",
    "InterstitialManager",
    "DailyDealsManager",
    "ProgressiveButtonManager",
    "AfterManagersLoaded",
    "reportCurrentPlayerInfo",
    "AnalyticsManager",
    "ManagerLoading.onlyOnceLate",
    "PushNotificationLoading",
    "PushPermissionRoute",
    "scheduleNotificationsOnAppLaunch",
    "cancelDay1NotificationIfNecessary",
    "cancelNotificationsOnAppLaunch",
    "PushNotificationsManager.init",
    "markManagersAsLoaded",
};

// The ids of `steps` in the order they appear in `ids`.
std::vector<std::string> inOrderOf(const std::vector<std::string>& ids, const std::vector<std::string>& steps) {
    // Walks the ids that ran, not the expected steps, so a repeated id stays repeated and a wrong
    // order stays visible. For ids A, X, B, A and steps A, B it returns A, B, A. That is why
    // kManagerSteps lists TesselLoading and TesselAnalytics twice.
    std::vector<std::string> found;
    for (const std::string& id : ids)
        if (std::find(steps.begin(), steps.end(), id) != steps.end()) found.push_back(id);
    return found;
}

std::ptrdiff_t positionOf(const std::vector<std::string>& ids, const std::string& id) {
    // Gives the first occurrence. A missing id gives ids.size(), which compares as later than any
    // id that ran.
    return std::find(ids.begin(), ids.end(), id) - ids.begin();
}

class LogInFlowTest : public test::LogInFixture {};

TEST_F(LogInFlowTest, GameRegistrationProvidesEveryManagerStepAndEveryReloginDrop) {
    // No log-in is needed here, since the fixture's set-up has already registered the managers in
    // the table.
    const ManagerTable& table = ManagerTable::current();
    for (const std::string& stepId : ManagerLoading::stepIds()) EXPECT_TRUE(table.step(stepId)) << stepId;
    for (const std::string_view name : ApiAuth::kReloginOrder) EXPECT_TRUE(table.relogin(name)) << name;
}

TEST_F(LogInFlowTest, LogInMarksBackendLoadingRunsTheManagersInOrderAndMarksTheGameReady) {
    const std::vector<std::string> ids = logIn();

    EXPECT_EQ(loggedIn, 1);
    EXPECT_FALSE(ApiAuth::Instance().isGameLoadingInProcess);
    ASSERT_TRUE(Api::Instance().currentPlayer());
    EXPECT_TRUE(Api::Instance().currentPlayer()->fullId);
    EXPECT_TRUE(BackendTimeManager::Instance()->isTimeValid());
    EXPECT_TRUE(ApiV2::Instance().mainBackend()->accessToken());

    // Three comparisons tie the phases together: authentication before the end of the backend
    // loading, that before the managers, and the managers before finishLoading.
    EXPECT_LT(positionOf(ids, "PerformApiAuth"), positionOf(ids, "[Finish.BackendLoading]"));
    EXPECT_LT(positionOf(ids, "[Finish.BackendLoading]"), positionOf(ids, "ManagerLoading"));
    // A missing, extra or misplaced run of a listed step makes the two lists differ. Ids outside
    // the list are dropped first and do not matter.
    EXPECT_EQ(inOrderOf(ids, kManagerSteps), kManagerSteps);
    EXPECT_LT(positionOf(ids, "markManagersAsLoaded"), positionOf(ids, "finishLoading"));
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
    EXPECT_TRUE(LoadGame::IsGameReady());

    EXPECT_TRUE(PricelistManager::Instance().priceList().getPaymentPurchaseById("crystals_10"))
        << "the log-in answer's price list reached the price-list manager";
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), Api::Instance().currentPlayer()->coreData->coins)
        << "the coins manager follows the published record";
    ASSERT_TRUE(Statistics2::userData());
    EXPECT_EQ(Statistics2::userData()->playerId, Api::Instance().currentPlayer()->analyticsId());
    EXPECT_EQ(Statistics2::userData()->launch, Api::Instance().currentPlayer()->launch);
    EXPECT_TRUE(RewardedVideoManager::Instance().config().manualInit);
    EXPECT_EQ(ZendeskHelp::config().zendeskUrl, engine::Settings::get("zendesk.url"));
}

TEST_F(LogInFlowTest, ServerDownShowsTheNetworkErrorPopUpAndItsRetryGetsInOnceTheServerIsBack) {
    // The port must be read before the server is destroyed: the settings keep pointing at it, so
    // the next server has to listen on the same one.
    const int port = server->port;
    server.reset();

    // Uses startLogIn() because logIn() runs the loop until the log-in has ended, which cannot
    // happen while the server is down.
    startLogIn();
    ASSERT_TRUE(loop.stepUntil([] { return NoInternetPopUp::current() != nullptr; }));
    EXPECT_EQ(log.count("NetworkFailed"), 3) << "three attempts, then the pop-up";
    // Many idle frames show that the log-in really waits for the player: the failure count stays
    // at 3 and the task stays open.
    loop.step(300);
    EXPECT_FALSE(running.isCompleted());
    EXPECT_EQ(log.count("NetworkFailed"), 3) << "no further cycle before Retry";

    // The first retry is made with the server still down, so it must end in the pop-up again. The
    // second one comes after the restart and lets the same log-in finish.
    NoInternetPopUp::current()->retry();
    ASSERT_TRUE(loop.stepUntil([] { return NoInternetPopUp::current() != nullptr; })) << "still down: the pop-up again";
    server = std::make_unique<test::ServerHarness>(std::nullopt, port);
    NoInternetPopUp::current()->retry();
    loop.run(running);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(Api::Instance().currentPlayer());
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
}

TEST_F(LogInFlowTest, WithoutAPopUpTheLogInRetriesByItselfUntilTheServerIsUp) {
    LogInServices::current().networkErrorPrompt = std::make_shared<RetryingNetworkErrorPrompt>();
    const int port = server->port;
    server.reset();

    startLogIn();
    // The second message proves that a new attempt was made without anyone asking for it.
    ASSERT_TRUE(loop.stepUntil([&] { return log.count("[ApiLoading] No connection to the game server") >= 2; }));
    EXPECT_FALSE(running.isCompleted());

    server = std::make_unique<test::ServerHarness>(std::nullopt, port);
    loop.run(running);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_TRUE(ManagerLoading::wasManagersLoaded());
}

// The network-error pop-up as a player sees it: it waits until told to retry.
class WaitingPrompt : public INetworkErrorPrompt {
public:
    // Keeps the callback without calling it, so the log-in stands still until the test answers.
    // The size of the list is the number of pop-ups shown.
    void showNoInternetPopUp(CallbackVoid retry) override { retries.push_back(std::move(retry)); }
    std::vector<CallbackVoid> retries;
};

TEST_F(LogInFlowTest, FailedLogInWaitsForThePopUpsRetry) {
    const int port = server->port;
    server.reset();
    auto prompt = std::make_shared<WaitingPrompt>();
    LogInServices::current().networkErrorPrompt = prompt;

    startLogIn();
    ASSERT_TRUE(loop.stepUntil([&] { return prompt->retries.size() == 1; }));
    loop.step(600);
    EXPECT_EQ(prompt->retries.size(), 1u) << "no further cycle before the player's answer";
    EXPECT_FALSE(running.isCompleted());

    server = std::make_unique<test::ServerHarness>(std::nullopt, port);
    // Calls the kept callback as the player's tap would. The list stays at one entry afterwards
    // because this attempt succeeds.
    prompt->retries.front()();
    loop.run(running);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(prompt->retries.size(), 1u);
}

TEST_F(LogInFlowTest, ReAuthenticationDropsTheListedSingletonsInOrderAndKeepsTheQueueTheMergePartAndRemoteConfig) {
    logIn();
    std::vector<std::string> dropped;
    // Wraps each named drop so that it notes its name and then does its work. The capture copies
    // the old function before the assignment replaces it, and dropped is held by reference, so it
    // must outlive the calls.
    for (ManagerEntry& entry : ManagerTable::current().entries) {
        if (entry.reloginName.empty()) continue;
        entry.relogin = [name = entry.reloginName, drop = entry.relogin, &dropped] {
            dropped.push_back(name);
            // An entry may have a name but no function, and calling an empty std::function would
            // throw.
            if (drop) drop();
        };
    }
    // These shared pointers keep the old objects alive through the reload. Otherwise a new object
    // could be given the freed address, and comparing addresses would prove nothing.
    const std::shared_ptr<Api> api = Api::Instance().shared_from_this();
    const std::shared_ptr<ApiV2> endpoints = ApiV2::Instance().shared_from_this();
    const std::shared_ptr<CoinsManager> coins = CoinsManager::Instance().shared_from_this();
    const std::shared_ptr<LocalApi> localApi = LocalApi::sharedInstance();
    const MergePlayerPtr mergePart = localApi->currentPlayer();
    // Plain pointers are enough for the queue and the remote config, since the test expects the
    // same objects to be there at the end.
    const ApiPendingActions* queue = &ApiPendingActions::Instance();
    const RemoteConfigManager* remoteConfig = &RemoteConfigManager::Instance();
    // The subscriber belongs to the managers' context. If the re-authentication did not release
    // that context, the record published by the new log-in would raise this count.
    int notifiedInOldContext = 0;
    localApi->playerUpdate().subscribe(
        &localApi->ManagersContext(), [&](const MergePlayerPtr&) { ++notifiedInOldContext; }, true);

    bool reloaded = false;
    ApiAuth::Instance().reAuthenticateUsingData(nullptr, [&] { reloaded = true; });
    // No frame has been stepped since the call, so the drops happen inside it, before any answer
    // from the server.
    EXPECT_EQ(dropped, std::vector<std::string>(ApiAuth::kReloginOrder.begin(), ApiAuth::kReloginOrder.end()));
    EXPECT_FALSE(Api::Instance().currentPlayer()) << "a new holder without a record until the log-in publishes";
    ASSERT_NE(&ApiV2::Instance(), endpoints.get());
    EXPECT_FALSE(ApiV2::Instance().mainBackend() && ApiV2::Instance().mainBackend()->accessToken())
        << "the new client has no token until the new log-in answer";
    EXPECT_EQ(LocalApi::Instance().currentPlayer(), mergePart) << "the merge part stays";
    // Up to here the checks saw the gap between the drop and the new log-in; from here on they see
    // the reloaded game.
    ASSERT_TRUE(loop.stepUntil([&] { return reloaded; }));

    EXPECT_NE(&Api::Instance(), api.get());
    EXPECT_FALSE(api->isInstanceActive());
    EXPECT_NE(&ApiV2::Instance(), endpoints.get());
    EXPECT_NE(&CoinsManager::Instance(), coins.get());
    EXPECT_EQ(&LocalApi::Instance(), localApi.get());
    EXPECT_EQ(&ApiPendingActions::Instance(), queue);
    EXPECT_EQ(&RemoteConfigManager::Instance(), remoteConfig);
    EXPECT_EQ(notifiedInOldContext, 0) << "the managers' context was released";
    ASSERT_TRUE(Api::Instance().currentPlayer());
    // The old holder still has its record, which allows this check that the device logs in as the
    // same player again.
    EXPECT_EQ(Api::Instance().currentPlayer()->fullId, api->currentPlayer()->fullId);
    EXPECT_TRUE(ApiV2::Instance().mainBackend()->accessToken());
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), Api::Instance().currentPlayer()->coreData->coins)
        << "the fresh coins manager subscribed again through the managers' list";
    EXPECT_TRUE(LoadGame::IsGameReady());
}

// Counts the reloads; each stays in progress until finish() (the reload road runs a reload at a time).
struct RecordedReloads {
    // The hook captures this object's address, so the recorder must stay where it was created and
    // must not be copied.
    RecordedReloads() {
        LoadGameServices::current().reAuthenticateUsingData = [this](ILoadingTaskV2Ptr, CallbackVoid done) {
            ++count;
            // Holding back the end callback keeps the reload in progress, the state in which
            // further requests must be refused.
            ends.push_back(std::move(done));
        };
    }
    // Ends what is still open, so that a reload in progress does not carry over into the next
    // test.
    ~RecordedReloads() { finish(); }
    // Ends the reloads with valid server time.
    void finish() {
        // The time is made valid before the callbacks run, because a reload that ends with invalid
        // time asks for another one. The manager may already have been dropped, hence the check.
        if (BackendTimeManager* time = BackendTimeManager::Instance()) time->setBackendTime(1'800'000'000'000);
        // The list is emptied before the callbacks run, so one that starts a new reload adds to a
        // fresh list and not to the one being walked. A second finish() then has nothing to call.
        for (const CallbackVoid& end : std::exchange(ends, {}))
            if (end) end();
    }
    int count = 0;
    std::vector<CallbackVoid> ends;
};

TEST_F(LogInFlowTest, ServerTimeThatMustBeRefreshedAfterTheLogInReloadsTheGame) {
    logIn();
    RecordedReloads reloads;
    // Clears the lines of the log-in, so that the messages checked below can come only from the
    // validity changes.
    log.clear();

    BackendTimeManager::Instance()->setTimeValidity(false);
    EXPECT_TRUE(log.contains("[LoadGame] backend time reload required"));
    EXPECT_EQ(reloads.count, 1);
    // Turns the flag on and off again to raise a second request while the first reload is still
    // open. It is logged but not started, so the count stays at 1.
    BackendTimeManager::Instance()->setTimeValidity(true);
    BackendTimeManager::Instance()->setTimeValidity(false);
    EXPECT_EQ(reloads.count, 1) << "one reload at a time";
    EXPECT_TRUE(log.contains("[LoadGame] backend reload is in process"));
}

TEST_F(LogInFlowTest, EndpointsHandNotTheServerTimeFlagsCurrentValueToTheReloadRoad) {
    // The precondition of the test: the flag is already raised before init() subscribes to it. If
    // the subscription passed on the current value, a reload would be counted below.
    ASSERT_TRUE(BackendTimeManager::Instance()->isBackendTimeUpdateRequired().value());
    RecordedReloads reloads;
    ApiV2::Instance().init();
    EXPECT_EQ(reloads.count, 0);
    EXPECT_FALSE(log.contains("[LoadGame]"));
}

TEST_F(LogInFlowTest, InvalidServerTimeDuringTheListReloadsOnlyAtItsEnd) {
    // Set up before the log-in, unlike in the test above, because here the time turns invalid
    // while the list is still running.
    RecordedReloads reloads;
    // The start value of -1 differs from any real count, so the check for 0 below also fails if
    // the final task never ran.
    int reloadsWhileLoading = -1;
    ILoadingTaskV2Ptr finalTask = LoadingTaskV2::create("InvalidateTime", [&] {
        BackendTimeManager::Instance()->setTimeValidity(false);
        reloadsWhileLoading = reloads.count;
    });

    logIn(finalTask);
    // Inside the list the request is noted as in process and nothing starts. When the list ends
    // with the time still invalid, the reload is made, which brings the count from 0 to 1.
    EXPECT_EQ(reloadsWhileLoading, 0);
    EXPECT_TRUE(log.contains("[LoadGame] backend reload is in process"));
    EXPECT_TRUE(log.contains("[LoadGame] game loading finished but time is still invalid. Reload again"));
    EXPECT_EQ(reloads.count, 1);
}

}  // namespace
}  // namespace bw
