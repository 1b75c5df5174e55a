/*
 * Runs a log-in through a local proxy that demands an update once and then lets traffic through to
 * the game server. The log-in must put its actions back in the queue, open the update route, wait
 * for the route's callback and log in again, this time delivering the actions. The counters and
 * the record stored on the server show that the sequence ran to its end.
 */
#include "session/social/login_fixture.h"

#include "record/backend/body_codec.h"
#include "support/server/server_fixture.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace bw {
namespace {

// Answers the first log-in with a forced update and passes every other request on to the local game server.
class ForcedUpdateProxy {
public:
    ForcedUpdateProxy(int serverPort, std::string passPhrase) {
        http.Post(
            R"(/api/.*)", [this, serverPort, passPhrase](const httplib::Request& request, httplib::Response& response) {
                // The path is tested first, so other requests do not advance the counter. It is
                // raised by later log-ins too: the first sees 0 and is answered here, the second
                // sees 1, goes on to the server and leaves the counter at 2.
                if (request.path == "/api/authenticate/" && forcedUpdates++ == 0) {
                    const auto body = backend_body::encodeRequest(R"({"success":true,"data":{"forceUpdate":true}})",
                                                                  request.get_header_value("RequestId"), passPhrase);
                    response.set_content(*body, "text/json");
                    return;
                }
                httplib::Client upstream("127.0.0.1", serverPort);
                httplib::Headers headers;
                for (const char* name : {"Authorization", "RequestId"})
                    if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
                const auto answer = upstream.Post(request.path, headers, request.body, "text/json");
                if (!answer) {
                    response.status = 502;
                    return;
                }
                response.status = answer->status;
                response.set_content(answer->body, "text/json");
            });
        http.set_keep_alive_max_count(1);
        // Binding before the thread starts settles the port, so baseUrl is valid once the
        // constructor returns. The wait below keeps the first request from arriving before the
        // server runs.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ForcedUpdateProxy() {
        // listen_after_bind returns once the server is stopped, so joining first would block.
        http.stop();
        thread.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Atomic because the server's threads raise it while the test thread reads it.
    std::atomic<int> forcedUpdates{0};
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

class LogInUpdateTest : public test::LogInFixture {};

TEST_F(LogInUpdateTest, ForcedUpdateShowsTheUpdateRouteThenLogsInAgainWithTheActionsStillQueued) {
    ForcedUpdateProxy proxy(server->port, *engine::Settings::get("server.passPhrase"));
    engine::Settings::set("server.url", proxy.baseUrl());
    int routes = 0;
    LogInServices::current().startUpdateRoute = [&](CallbackVoid done) {
        ++routes;
        EXPECT_EQ(ApiPendingActions::Instance().holder()->getPendingCount(), 1) << "the actions went back to the queue";
        done();
    };
    // A queued action is applied to the current player, so a record has to be in place first.
    Api::Instance().setPlayerFromBackend(std::make_shared<Player>());
    ApiPendingActions::Instance().addAction(test::energySave(6), PendingActionMode::SaveLater);

    logIn();
    EXPECT_EQ(routes, 1);
    EXPECT_EQ(proxy.forcedUpdates.load(), 2) << "one forced update, then the log-in that succeeded";
    EXPECT_EQ(loggedIn, 1);
    // Looks for the action type instead of an empty queue, so other actions queued during the
    // log-in do not fail the test.
    for (const PendingActionParcel& parcel : ApiPendingActions::Instance().holder()->pending_actions)
        EXPECT_NE(parcel.actionType, "merge.energy.save") << "the energy save went with the log-in";
    const auto stored = server->storedPlayer(*Api::Instance().currentPlayer()->fullId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mergeData->energyInfo->json().getInt("energy"), 6);
}

}  // namespace
}  // namespace bw
