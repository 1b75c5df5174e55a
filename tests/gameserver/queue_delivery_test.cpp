#include "game_server_harness.h"
#include "testing/log_recorder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {
namespace {

using testing::boardSave;
using testing::energySave;

std::string recordText(const Player& player) {
    return player.toApiPlayer().toJSON().ToString();
}

// The child queues two actions into a file-backed store and waits to be killed; nothing in it is left to a
// clean exit.
[[noreturn]] void queueAndWait(const std::filesystem::path& store, int readyPipe) {
    FileServerStorage storage(store);
    testing::FrameLoop loop;
    testing::QueueFixture queue(&storage);
    loop.run(queue.pending.prepareForUse());
    queue.publishFreshRecord();
    queue.pending.addAction(boardSave("main", 1), PendingActionMode::SaveLater);
    queue.pending.addAction(energySave(3), PendingActionMode::SaveImmediately);
    const char ready = 'q';
    if (write(readyPipe, &ready, 1) != 1) _exit(2);
    while (true) pause();
}

TEST(QueueSurvivalTest, ActionsQueuedBeforeSigkillAreDeliveredAndAppliedOnce) {
    testing::TemporaryFolder folder;
    const auto store = folder.path() / "preferences.json";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) queueAndWait(store, ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    testing::LogRecorder log;
    testing::FrameLoop loop;
    testing::ServerHarness server;
    FileServerStorage storage(store);
    testing::ClientHarness client(loop, server.baseUrl(), &storage);
    ASSERT_EQ(client.queue.pending.holder()->getPendingCount(), 2);
    const Parcels restored = client.queue.pending.holder()->pending_actions;

    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
    ASSERT_EQ(stored->mergeData->mergeTables.size(), 1u);
    EXPECT_EQ(testing::boardMarker(stored->mergeData->mergeTables[0]), 1);
    EXPECT_EQ(stored->mergeData->energyInfo->json().getInt("energy"), 3);

    UpdateEndpointRequest resent;
    resent.pendingActions = restored;
    const auto answer = loop.run(client.api.mainBackend()->sendRequest<UpdateEndpointResponse>(
        "/api/update-me/", {}, backendRequestBody(&resent)));
    EXPECT_EQ(answer.requestStatus, RequestResultStatus::Success);
    EXPECT_TRUE(log.contains("applied 0 of 2 actions (2 seen before)"));
}

TEST(QueueOfflineTest, GamePlaysOnWhileTheServerIsAwayAndCatchesUpAfter) {
    testing::LogRecorder log;
    testing::FrameLoop loop;
    testing::TemporaryFolder folder;
    const auto database = folder.path() / "server.db";
    auto server = std::make_unique<testing::ServerHarness>(database);
    const int port = server->port;
    testing::ClientHarness client(loop, server->baseUrl());
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    const std::string playerId = *client.queue.api.currentPlayer()->fullId;

    server.reset();
    client.queue.pending.addAction(energySave(5), PendingActionMode::SaveImmediately);
    client.queue.pending.addAction(boardSave("main", 2), PendingActionMode::SaveImmediately);
    EXPECT_EQ(client.queue.api.currentPlayer()->mergeData->energyInfo->json().getInt("energy"), 5);
    loop.step(16, 1.0);
    ASSERT_TRUE(loop.stepUntil([&] { return log.contains("Pending action returned=2/::/api/update-me/"); }));
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 2);
    EXPECT_EQ(client.queue.api.currentPlayer()->mergeData->mergeTables.size(), 1u) << "still applied locally";

    server = std::make_unique<testing::ServerHarness>(database, port);
    client.queue.pending.flush();
    ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = server->storedPlayer(playerId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->toJSON().ToString(), recordText(*client.queue.api.currentPlayer()));
}

}  // namespace
}  // namespace bw
