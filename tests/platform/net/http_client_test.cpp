/*
 * Runs POST requests from the client against a server on the loopback address and checks the
 * outcome, status, body and error text. The frame loop is stepped to bring results back to the
 * test's thread, while a manual clock decides when time-outs fall due. Tests that need a request
 * in flight first wait until the server counts it as stalled, and only then advance the clock or
 * cancel.
 */
#include "platform/net/http_client.h"
#include "loopback_server.h"
#include "support/frame_loop.h"

#include <gtest/gtest.h>
#include <thread>

namespace bw::net {
namespace {

using test::LoopbackServer;

// Reports the thread on which the coroutine resumes after the await. The request is taken by
// value, so the coroutine frame owns it for as long as it is suspended.
async::Task<std::thread::id> threadAfterPost(HttpClient& client, HttpPost request) {
    auto posting = client.post(std::move(request));
    co_await posting;
    co_return std::this_thread::get_id();
}

class HttpClientTest : public ::testing::Test {
protected:
    bw::test::FrameLoop loop;
    ManualSteadyClock clock;
    LoopbackServer server;
    // Declared last, so it is destroyed first, while the clock it was given and the server still
    // exist.
    HttpClient client{clock};
};

TEST_F(HttpClientTest, PostsTheRawBodyWithHeadersAndContentType) {
    auto request = server.post("/echo", std::string("a\0b{}", 5));
    request.headers.emplace_back("X-Test", "yes");
    const HttpResult result = loop.run(client.post(request));
    ASSERT_EQ(result.outcome, HttpOutcome::Completed) << result.errorText;
    EXPECT_EQ(result.status, 200);
    // The length is spelled out because the body holds a NUL: 9 + 1 + 3 + 1 + 5 = 19 bytes for
    // type, bar, header, bar and body.
    EXPECT_EQ(result.body, std::string("text/json|yes|a\0b{}", 19));
}

TEST_F(HttpClientTest, ResultIsHandedToTheMainThread) {
    EXPECT_EQ(loop.run(threadAfterPost(client, server.post("/echo"))), std::this_thread::get_id());
}

TEST_F(HttpClientTest, ErrorStatusIsAnHttpErrorWithoutBody) {
    const HttpResult result = loop.run(client.post(server.post("/fail")));
    EXPECT_EQ(result.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(result.status, 503);
    EXPECT_TRUE(result.body.empty());
    EXPECT_EQ(result.errorText, "HTTP/1.1 503");
}

TEST_F(HttpClientTest, TimeOutCountsOnTheSteadyClockNotOnFrames) {
    auto request = server.post("/stall");
    request.timeout = std::chrono::seconds(12);
    auto posting = client.post(request);
    // Waits until the handler has been entered, so the time-out hits a request that is under way.
    ASSERT_TRUE(loop.stepUntil([&] { return server.stalled.load() == 1; }));
    loop.step(600, 0.0);
    clock.advance(std::chrono::milliseconds(11'900));
    loop.step(20);
    // Real time passes here while the manual clock stands still, so a time-out measured on the
    // system clock or by frames gets its chance to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    loop.step(20);
    EXPECT_FALSE(posting.isCompleted()) << "frames at time scale 0 and 11.9 s do not end it";
    // 11.9 s and 0.1 s make exactly 12 s, so reaching the limit is enough; it need not be
    // exceeded.
    clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(loop.run(posting).outcome, HttpOutcome::TimedOut);
}

TEST_F(HttpClientTest, CancellationEndsTheTransfer) {
    async::CancellationTokenSource source;
    auto posting = client.post(server.post("/stall"), source.token());
    ASSERT_TRUE(loop.stepUntil([&] { return server.stalled.load() == 1; }));
    source.cancel();
    EXPECT_EQ(loop.run(posting).outcome, HttpOutcome::Canceled);
}

TEST_F(HttpClientTest, RefusedAddressesAreNeverContacted) {
    HttpPost request;
    request.url = "http://10.1.2.3:30003/api/";
    const HttpResult result = loop.run(client.post(request));
    EXPECT_EQ(result.outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(result.errorText, "plain HTTP is only allowed to a loopback address");
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(HttpClientTest, ClosedPortIsAConnectionError) {
    int closedPort = 0;
    {
        // The server lives only inside this block. Its port was really bound and is closed again
        // by the time the request uses the number.
        LoopbackServer gone;
        closedPort = gone.port;
    }
    HttpPost request;
    request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
    EXPECT_EQ(loop.run(client.post(request)).outcome, HttpOutcome::ConnectionError);
}

TEST_F(HttpClientTest, ManyTransfersAtOnce) {
    std::vector<async::Task<HttpResult>> posts;
    // All 16 posts are started before the first is awaited. They are then read by index, so each
    // body must belong to its own request in whatever order the answers arrive.
    for (int i = 0; i < 16; ++i) posts.push_back(client.post(server.post("/echo", std::to_string(i))));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(loop.run(posts[i]).body, "text/json||" + std::to_string(i));
}

}  // namespace
}  // namespace bw::net
