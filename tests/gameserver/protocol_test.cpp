/*
 * Runs the client's protocol code against a server over local HTTP, from the log-in and queued
 * actions to profile merges and failures. The fixture's tests use the real game server and compare
 * the client's state with the stored record. The failure tests use a scripted server for answers
 * that cannot be opened, lack keys or never come, and a port whose server is gone. Client calls
 * are tasks that advance when the frame loop is run or stepped, while the scripted handlers run on
 * the server's threads, so shared state needs care.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "platform/devices/social/social_token_issuer.h"
#include "platform/engine/settings.h"
#include "record/backend/body_codec.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace bw {
namespace {

using test::boardSave;
using test::energySave;

class ProtocolTest : public ::testing::Test {
protected:
    // The token the server's identity service answers for the user's account.
    std::string issuedToken(std::string_view kind, const std::string& user) {
        // Tokens come from the same server that later checks them, so the log-ins need no outside
        // service. A failed request turns into an empty token here.
        devices::SocialTokenIssuer issuer(server.baseUrl());
        return loop.run(issuer.tokenFor(kind, {user, "password of " + user})).value_or("");
    }

    // The client refers to the loop and the server's address, so both are declared before it and
    // destroyed after it.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
};

TEST_F(ProtocolTest, FreshDeviceLogsInThenUpdates) {
    JSONObject priceList;
    // The hook has to be set before the log-in, because the price list arrives with that answer.
    client.api.hooks.setNewPriceList = [&](const JSONObject& list) { priceList = list; };
    client.queue.pending.addAction(energySave(4), PendingActionMode::SaveLater);

    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    const PlayerPtr player = client.queue.api.currentPlayer();
    ASSERT_TRUE(player && player->fullId);
    EXPECT_TRUE(player->isMe);
    EXPECT_EQ(player->launch, 1);
    EXPECT_EQ(player->mergeData->energyInfo->json().getInt("energy"), 4) << "the queued action went with the log-in";
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    EXPECT_TRUE(client.api.mainBackend()->accessToken());
    EXPECT_TRUE(priceList.getArray("payments"));
    EXPECT_TRUE(priceList.getArray("innerProducts"));
    EXPECT_TRUE(client.queue.serverTime.isTimeValid());
    EXPECT_TRUE(log.contains("[BackendClient] " + server.baseUrl() + "/api/authenticate/ Request ("));

    // This second action is queued after the log-in, so it can reach the server only through the
    // update below.
    client.queue.pending.addAction(boardSave("main", 9), PendingActionMode::SaveLater);
    ASSERT_TRUE(client.loop.run(client.api.updatePlayerFromBackend(120)));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = server.storedPlayer(*player->fullId);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->mergeData->mergeTables.size(), 1u);
    EXPECT_EQ(test::boardMarker(stored->mergeData->mergeTables[0]), 9);
    // Compares the pointers and not the contents: the update must install a new player object, so
    // code that keeps an old PlayerPtr would go on seeing the old record.
    EXPECT_NE(client.queue.api.currentPlayer(), player) << "the answer's record replaced the local one";
}

TEST_F(ProtocolTest, SecondLogInOfTheDeviceFindsTheSamePlayer) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    const auto firstId = client.queue.api.currentPlayer()->fullId;
    // A second client with the same default device starts without any state of the first, so the
    // equal id must come from the server. The launch count of 2 shows that the stored record was
    // continued.
    test::ClientHarness again(loop, server.baseUrl());
    ASSERT_EQ(again.logIn(), ApiAuthenticateResult::Success);
    EXPECT_EQ(again.queue.api.currentPlayer()->fullId, firstId);
    EXPECT_EQ(again.queue.api.currentPlayer()->launch, 2);
}

TEST_F(ProtocolTest, WrongDeviceTokenIsRefused) {
    auto credentials = client.deviceCredentials();
    credentials.providers[0].token = "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    EXPECT_EQ(client.loop.run(client.api.authenticate(credentials)), ApiAuthenticateResult::Failed);
    // A refused log-in is still repeated, and each of its three attempts logs one failure.
    EXPECT_EQ(log.count("[BackendClient] Failed"), 3);
    EXPECT_TRUE(log.contains("BackendFailed Error: authentication failed (/api/authenticate/)"));
}

TEST_F(ProtocolTest, WrongAccessTokenWithoutALogInToRepeatIsBackendFailedAndTheActionsGoBack) {
    // The token is set by hand and no log-in has taken place, so the client has no credentials
    // with which to get a new one.
    client.api.mainBackend()->setAccessToken("not-a-token");
    client.queue.pending.addAction(energySave(8), PendingActionMode::SaveLater);
    EXPECT_FALSE(client.loop.run(client.api.updatePlayerFromBackend(120)));
    // An update gets two attempts in all, whereas a log-in gets three.
    EXPECT_TRUE(log.contains("Retrying [2/2]"));
    EXPECT_TRUE(log.contains("BackendFailed Error: unauthorized (/api/update-me/)"));
    // The action taken for the request is back in the queue and the in-process mark is cleared, so
    // a later update can send it again.
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 1);
    EXPECT_FALSE(client.queue.pending.isRequestInProcess());
}

TEST_F(ProtocolTest, ResetProgressClearsTheRecordAndInvalidatesTime) {
    // Gives the record some energy data first; otherwise the empty keys at the end would prove
    // nothing.
    client.queue.pending.addAction(energySave(4), PendingActionMode::SaveLater);
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    // The id is copied before the reset, so the lookup does not depend on what the client holds as
    // its current player afterwards.
    const std::string id = *client.queue.api.currentPlayer()->fullId;
    ASSERT_TRUE(client.loop.run(client.api.resetProgress()));
    EXPECT_FALSE(client.queue.serverTime.isTimeValid());
    EXPECT_TRUE(server.storedPlayer(id)->mergeData->energyInfo->json().Keys().empty());
}

TEST_F(ProtocolTest, SocialProfileOfAnotherPlayerAsksForAChoice) {
    SocialAuthData facebook;
    facebook.providerId = std::string(SocialAuthData::ID_FACEBOOK);
    facebook.userId = "fb-1";
    facebook.token = issuedToken(devices::SocialTokenKind::Facebook, "fb-1");

    test::ClientHarness other(loop, server.baseUrl());
    // The hook supplies credentials whenever the client asks for them. It must name the same
    // device "mb-other" as the log-in below, or this client would present itself as the default
    // device and the test would lose its second player. The social account, if given, goes before
    // the device.
    other.api.hooks.getAuthData = [&](const std::optional<SocialAuthData>& social) {
        auto information = other.deviceCredentials("mb-other");
        if (social) information.providers.insert(information.providers.begin(), *social);
        return information;
    };
    ASSERT_EQ(other.loop.run(other.api.authenticate(other.deviceCredentials("mb-other"))),
              ApiAuthenticateResult::Success);
    // Nobody holds the account yet, so it is linked at once and merge is true.
    const auto linked = other.loop.run(other.api.softMergeProfile(facebook));
    ASSERT_TRUE(linked);
    EXPECT_TRUE(linked->merge);

    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    // The account now belongs to the other player, so the server changes nothing by itself. It
    // returns both profiles: currentPlayer is the one asking, previousPlayer the one that holds
    // the account.
    const auto choice = client.loop.run(client.api.softMergeProfile(facebook));
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->merge);
    ASSERT_TRUE(choice->currentPlayer && choice->previousPlayer);
    EXPECT_EQ(choice->currentPlayer->playerId, client.queue.api.currentPlayer()->fullId);
    EXPECT_EQ(choice->previousPlayer->playerId, other.queue.api.currentPlayer()->fullId);

    const auto chosen = client.loop.run(client.api.hardMergeProfile(facebook, *choice->previousPlayer));
    ASSERT_TRUE(chosen && chosen->merge);
    // A new client with the default device's credentials has no memory of the merge, so the log-in
    // shows what the server itself has linked to the device.
    test::ClientHarness relogged(loop, server.baseUrl());
    ASSERT_EQ(relogged.logIn(), ApiAuthenticateResult::Success);
    EXPECT_EQ(relogged.queue.api.currentPlayer()->fullId, other.queue.api.currentPlayer()->fullId)
        << "the device now logs in to the chosen profile";
}

TEST_F(ProtocolTest, AppleTemporaryTokenIsExchanged) {
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    SocialAuthData temporary;
    temporary.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
    temporary.userId = "apple-user";
    temporary.token = issuedToken(devices::SocialTokenKind::AppleIdentity, "apple-user");
    // The exchange keeps the user id but must give a different token, since the temporary one is
    // not the one to log in with later.
    const auto lasting = client.loop.run(client.api.exchangeAppleLogInTemporaryToken(temporary));
    ASSERT_TRUE(lasting);
    EXPECT_EQ(lasting->userId, "apple-user");
    EXPECT_NE(lasting->token, temporary.token);
}

// A server of the test's own that answers in ways the real one never does.
class ScriptedServer {
public:
    // The port is bound before the thread starts, so baseUrl is valid from then on, and the
    // constructor returns only once the server is running. The handler answers every POST below
    // /api/ and is called on the server's own threads.
    explicit ScriptedServer(httplib::Server::Handler handler) {
        http.Post(R"(/api/.*)", std::move(handler));
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return; joining first would wait forever. A handler that is
    // still blocked holds up the join too, so it must be released before this runs.
    ~ScriptedServer() {
        http.stop();
        thread.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server http;
    int port = 0;
    std::thread thread;
};

TEST(ProtocolFailureTest, AnswerEncipheredUnderAnotherIdIsWrongResponse) {
    test::LogCapture log;
    test::loadPackagedSettings();
    const std::string passPhrase = *engine::Settings::get("server.passPhrase");
    // The handler enciphers its answer under a fixed id and ignores the one in the request. The
    // client derives its key from the id it sent, so it cannot open the body.
    ScriptedServer scripted([&](const httplib::Request&, httplib::Response& response) {
        const auto body = backend_body::encodeRequest(R"({"success":true,"data":{}})",
                                                      "00000000-0000-0000-0000-000000000000", passPhrase);
        response.set_content(*body, "text/json");
    });
    test::FrameLoop loop;
    net::HttpClient http;
    BackendClient client(BackendConfig{scripted.baseUrl(), passPhrase}, http);
    const auto answer = loop.run(client.sendRequest<EmptyData>("/api/update-me/", {}, JSONObject()));
    EXPECT_EQ(answer.requestStatus, RequestResultStatus::WrongResponse);
    // An answer that cannot be opened has no envelope, so there is neither data nor a server error
    // to report.
    EXPECT_FALSE(answer.data);
    EXPECT_FALSE(answer.error);
}

TEST(ProtocolFailureTest, EnvelopeWithoutErrorOrDataStillGivesRecords) {
    test::LogCapture log;
    test::loadPackagedSettings();
    const std::string passPhrase = *engine::Settings::get("server.passPhrase");
    // The handler fills both vectors on a server thread, and the test reads them only after the
    // answers have come back.
    std::vector<std::string> requestIds;
    std::vector<bool> hadAuthorization;
    ScriptedServer scripted([&](const httplib::Request& request, httplib::Response& response) {
        requestIds.push_back(request.get_header_value("RequestId"));
        hadAuthorization.push_back(request.has_header("Authorization"));
        // Enciphered under the request's own id this time, so the client can open the envelope and
        // sees just the success flag.
        const auto body = backend_body::encodeRequest(R"({"success":false})", requestIds.back(), passPhrase);
        response.set_content(*body, "text/json");
    });
    test::FrameLoop loop;
    net::HttpClient http;
    BackendClient client(BackendConfig{scripted.baseUrl(), passPhrase}, http);
    const auto first = loop.run(client.sendRequest<EmptyData>("/api/update-me/", {}, JSONObject()));
    EXPECT_EQ(first.requestStatus, RequestResultStatus::BackendFailed);
    ASSERT_TRUE(first.error);
    EXPECT_EQ(first.error->message, "");
    EXPECT_TRUE(first.data) << "a missing data key reads as a default record";
    EXPECT_TRUE(log.contains("[BackendClient] Failed "));
    // The two spaces after "Error:" are intended: the message between them is empty.
    EXPECT_TRUE(log.contains(" BackendFailed Error:  (/api/update-me/)"));

    loop.run(client.sendRequest<EmptyData>("/api/update-me/", {}, JSONObject()));
    // Two calls led to two requests, so sendRequest itself does not repeat a failed one. Each
    // request also has a fresh id, which keeps the keys different.
    ASSERT_EQ(requestIds.size(), 2u);
    EXPECT_NE(requestIds[0], requestIds[1]);
    // A GUID in text form has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(requestIds[0].size(), 36u);
    EXPECT_FALSE(hadAuthorization[0]) << "no token before the first log-in";
}

TEST(ProtocolFailureTest, StallingServerTimesOutAfter12Then18Then27Seconds) {
    test::LogCapture log;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> attempts{0};
    // The flag is changed under the mutex so that a handler cannot miss the wake-up between
    // testing the flag and going to sleep.
    auto releaseAll = [&] {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    };
    struct ReleaseAtEnd {
        std::function<void()> run;
        ~ReleaseAtEnd() { run(); }
    };
    // Each attempt is counted and then held, so the client gets no answer at all. The status 500
    // is set only after the release, when the handler has to finish somehow.
    ScriptedServer stalling([&](const httplib::Request&, httplib::Response& response) {
        ++attempts;
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
        response.status = 500;
    });
    // Declared after the server and therefore destroyed before it, also when an ASSERT leaves the
    // test early. Without this the server's destructor would wait for handlers that nobody
    // releases.
    const ReleaseAtEnd releaser{releaseAll};
    // The client measures its timeouts on this clock, so 57 seconds of waiting pass without real
    // delay.
    net::ManualSteadyClock clock;
    test::FrameLoop loop;
    test::ClientHarness client(loop, stalling.baseUrl(), nullptr, clock);
    auto login = client.api.authenticate(client.deviceCredentials());

    // Each timeout is one and a half times the last: 12 * 1.5 = 18 and 18 * 1.5 = 27.
    for (int timeout : {12, 18, 27}) {
        const int attempt = attempts.load() + 1;
        ASSERT_TRUE(client.loop.stepUntil([&] { return attempts.load() == attempt; })) << "attempt " << attempt;
        // Stops one second short of the limit, at 11 of 12 seconds in the first round, where the
        // attempt must still be open.
        clock.advance(std::chrono::seconds(timeout - 1));
        client.loop.step(30);
        // A real pause, as a request sent too early needs actual time to reach the server's thread
        // and be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        client.loop.step(30);
        EXPECT_EQ(attempts.load(), attempt) << "still waiting within " << timeout << " s";
        EXPECT_FALSE(login.isCompleted());
        // This last second completes the timeout. The client notices it when the loop is next
        // stepped, by the next round or by the final run.
        clock.advance(std::chrono::seconds(1));
    }
    EXPECT_EQ(client.loop.run(login), ApiAuthenticateResult::Failed);
    EXPECT_EQ(log.count("ConnectionTimeout"), 3);
    EXPECT_TRUE(log.contains("Retrying [2/3]"));
    EXPECT_TRUE(log.contains("Retrying [3/3]"));
}

TEST(ProtocolFailureTest, StoppedServerIsNetworkFailed) {
    test::LogCapture log;
    int port = 0;
    {
        test::ServerHarness gone;
        // Only the number outlives the block. The harness is destroyed at its end, which leaves an
        // address where no server listens any more.
        port = gone.port;
    }
    test::FrameLoop loop;
    test::ClientHarness client(loop, "http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(client.logIn(), ApiAuthenticateResult::Failed);
    // One entry for each of the three log-in attempts: a refused connection is retried just like a
    // timeout, but is logged under its own name.
    EXPECT_EQ(log.count("NetworkFailed"), 3);
}

}  // namespace
}  // namespace bw
