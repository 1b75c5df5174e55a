/*
 * Kills a child process that has queued two actions, then opens the same preferences file in the
 * parent and checks that both actions come back, are delivered during log-in and change nothing
 * when sent again. The second test takes the server away from a running client and brings it back
 * on the same database and port. Both drive the asynchronous work with a frame loop and take the
 * server's stored player as proof of delivery. The first test works on the game's shared
 * instances, so the order in which it builds and drops its objects matters.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/auth/api_user_id.h"
#include "session/auth/api_loading.h"
#include "session/startup/server_managers.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {
namespace {

using test::boardSave;
using test::energySave;

// Passes the player through its API form, so the text can be compared with the record the server
// stores.
std::string recordText(const Player& player) {
    return player.toApiPlayer().toJSON().ToString();
}

constexpr std::string_view kKilledDevice = "mb-23456789-1700000000000";

// The game's record holders, queue and endpoints for one test: built by the start-up's factories, and
// started afresh with the game's stores closed when the test ends, however it ends.
class GameInstancesScope {
public:
    GameInstancesScope() { ServerManagers::installInstances(); }
    // The shared instances outlive a test unless they are dropped here. The current preferences
    // are cleared last, after the holders that may have been built over them are gone.
    ~GameInstancesScope() {
        ApiV2::relogin();
        Api::relogin();
        BackendTimeManager::dropInstance();
        engine::Preferences::setCurrent(nullptr);
    }
    // A copy's destructor would reset the shared instances while the first scope still relies on
    // them.
    GameInstancesScope(const GameInstancesScope&) = delete;
    GameInstancesScope& operator=(const GameInstancesScope&) = delete;
};

// The child queues two actions through the game's queue and waits to be killed; nothing in it is left to a
// clean exit.
[[noreturn]] void queueAndWait(const std::filesystem::path& preferences, int readyPipe) {
    // Runs in the forked child and must not return, or the child would go on into the parent's
    // half of the test.
    ServerManagers::installInstances();
    test::FrameLoop loop;
    test::loadPackagedSettings();
    engine::Preferences::setCurrent(engine::Preferences::openFile(preferences));
    KeyValue::setPrefix("bellwick");
    ApiUserId::setUserDeviceId(kKilledDevice);
    SecuredKeyValue::init(ApiUserId::getUserDeviceId());
    // The queue is initialised before the two actions are added, and they get a player to act on
    // in the next step.
    loop.run(ApiPendingActions::Instance().init());
    Api::Instance().setPlayerFromBackend(std::make_shared<Player>());
    // One action is queued in each save mode, so the test covers an action whose save may be put
    // off as well as one saved at once.
    ApiPendingActions::Instance().addAction(boardSave("main", 1), PendingActionMode::SaveLater);
    ApiPendingActions::Instance().addAction(energySave(3), PendingActionMode::SaveImmediately);
    const char ready = 'q';
    // The byte is written after both addAction calls have returned, which is what lets the parent
    // kill at a known point. On failure _exit skips the exit handlers and static destructors
    // inherited from the test process.
    if (write(readyPipe, &ready, 1) != 1) _exit(2);
    while (true) pause();
}

TEST(QueueSurvivalTest, ActionsQueuedBeforeSigkillAreDeliveredAndAppliedOnce) {
    test::ScratchFolder folder;
    const auto preferences = folder.path() / "preferences.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The fork comes before the parent creates its loop, server and game instances, so the child
    // inherits none of them and builds its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) queueAndWait(preferences, ready[1]);
    char signal = 0;
    // Blocks until the child reports that both actions are queued; killing it earlier could lose
    // an action for reasons the test is not about.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the signal ended the child. Had it exited by itself, the test would say
    // nothing about surviving a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    // Declared after the folder, loop and server, so it is destroyed before them and the game's
    // stores are closed while the folder still exists.
    const GameInstancesScope instances;
    test::openGameStores(preferences);
    EXPECT_EQ(ApiUserId::getUserDeviceId(), kKilledDevice);
    ApiPendingActions& pending = ApiPendingActions::Instance();
    loop.run(pending.init());
    ASSERT_EQ(pending.holder()->getPendingCount(), 2);
    // Log-in empties the queue, so the parcels are kept here to be sent a second time below.
    const Parcels restored = pending.holder()->pending_actions;
    EXPECT_EQ(restored[0].actionType, "merge.table.table-save");
    EXPECT_EQ(restored[1].actionType, "merge.energy.save");

    engine::Settings::set("server.url", server.baseUrl());
    ApiV2& api = ApiV2::Instance();
    api.init();
    // No flush is called: the queue has to be delivered as part of authentication, which the empty
    // queue on the next line shows.
    ASSERT_EQ(loop.run(api.authenticate(ApiLoading::getAllAuthData())), ApiAuthenticateResult::Success);
    EXPECT_FALSE(pending.holder()->hasPendingActions());
    const auto stored = server.storedPlayer(*Api::Instance().currentPlayer()->fullId);
    ASSERT_EQ(stored->mergeData->mergeTables.size(), 1u);
    EXPECT_EQ(test::boardMarker(stored->mergeData->mergeTables[0]), 1);
    EXPECT_EQ(stored->mergeData->energyInfo->json().getInt("energy"), 3);

    // Sends the same parcels with the same ids straight through the backend client, past the
    // queue. The answer is still a success, and the log shows that 0 of the 2 were applied.
    UpdateEndpointRequest resent;
    resent.pendingActions = restored;
    const auto answer = loop.run(
        api.mainBackend()->sendRequest<UpdateEndpointResponse>("/api/update-me/", {}, backendRequestBody(&resent)));
    EXPECT_EQ(answer.requestStatus, RequestResultStatus::Success);
    EXPECT_TRUE(log.contains("applied 0 of 2 actions (2 seen before)"));
}

TEST(QueueOfflineTest, GamePlaysOnWhileTheServerIsAwayAndCatchesUpAfter) {
    test::LogCapture log;
    test::FrameLoop loop;
    test::ScratchFolder folder;
    const auto database = folder.path() / "server.db";
    auto server = std::make_unique<test::ServerHarness>(database);
    const int port = server->port;
    test::ClientHarness client(loop, server->baseUrl());
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    const std::string playerId = *client.queue.api.currentPlayer()->fullId;

    server.reset();
    client.queue.pending.addAction(energySave(5), PendingActionMode::SaveImmediately);
    client.queue.pending.addAction(boardSave("main", 2), PendingActionMode::SaveImmediately);
    // The server is already gone, so the value 5 can only come from the action being applied to
    // the client's own player.
    EXPECT_EQ(client.queue.api.currentPlayer()->mergeData->energyInfo->json().getInt("energy"), 5);
    loop.step(16, 1.0);
    // Waits for the failed request to be logged. Checking the count sooner would not show that a
    // failure leaves both actions in the queue.
    ASSERT_TRUE(loop.stepUntil([&] { return log.contains("Pending action returned=2/::/api/update-me/"); }));
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 2);
    EXPECT_EQ(client.queue.api.currentPlayer()->mergeData->mergeTables.size(), 1u) << "still applied locally";

    // The old database keeps the player and the old port keeps the client's base URL valid, so the
    // client can go on without a new log-in.
    server = std::make_unique<test::ServerHarness>(database, port);
    client.queue.pending.flush();
    ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = server->storedPlayer(playerId);
    ASSERT_TRUE(stored);
    // Compares the whole record text, so any field that the server and the client set differently
    // fails the test, not just energy and boards.
    EXPECT_EQ(stored->toJSON().ToString(), recordText(*client.queue.api.currentPlayer()));
}

}  // namespace
}  // namespace bw
