/*
 * Runs GET requests against the loopback server and checks bodies, error statuses, the body size
 * cap, refused addresses, time-out and cancellation. The fixture builds requests for server paths,
 * and the frame loop is run until the client's task has its result. The cap cases are
 * parameterized over answers that announce their length and answers that do not.
 */
#include "loopback_server.h"
#include "platform/net/http_client.h"
#include "support/frame_loop.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace bw::net {
namespace {

using test::LoopbackServer;

class HttpGetTest : public ::testing::Test {
protected:
    // A cap of 0, the default here, means no limit: one of the cap cases reads 50000 bytes with
    // it.
    HttpGet get(const std::string& path, std::size_t maxBodyBytes = 0) const {
        HttpGet request;
        request.url = server.url(path);
        request.maxBodyBytes = maxBodyBytes;
        return request;
    }

    bw::test::FrameLoop loop;
    ManualSteadyClock clock;
    LoopbackServer server;
    // Comes after the clock it refers to and is torn down before the server, since members are
    // destroyed in reverse order.
    HttpClient client{clock};
};

TEST_F(HttpGetTest, ReadsTheBodyWithTheRequestHeaders) {
    // The server answers with three 'x' followed by the X-Test header, so the expected "xxx!"
    // proves that both the query and the header arrived.
    auto request = get("/bytes?count=3");
    request.headers.emplace_back("X-Test", "!");
    const HttpResult result = loop.run(client.get(request));
    ASSERT_EQ(result.outcome, HttpOutcome::Completed) << result.errorText;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "xxx!");
}

// A path that sets the body size, the cap for the request, and the outcome expected from the two.
struct CapCase {
    const char* path;
    std::size_t cap;
    HttpOutcome outcome;
};

class HttpGetCapTest : public HttpGetTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(HttpGetCapTest, BodiesOverTheCapAreRefusedWhetherAnnouncedOrNot) {
    const CapCase& c = GetParam();
    const HttpResult result = loop.run(client.get(get(c.path, c.cap)));
    EXPECT_EQ(result.outcome, c.outcome) << c.path << " " << result.errorText;
    if (c.outcome == HttpOutcome::DataProcessingError) {
        // Nothing of a refused body is handed out, not even the part that was within the cap.
        EXPECT_TRUE(result.body.empty());
        EXPECT_EQ(result.errorText, fmt::format("body over {} bytes", c.cap));
    }
}

// The cap is inclusive: 100 bytes pass a cap of 100 and 101 do not. For the chunked path the
// excess shows only on arrival: 5001 bytes come as five pieces of 1000 and one of a single byte,
// and that last one breaks the cap.
INSTANTIATE_TEST_SUITE_P(Caps, HttpGetCapTest,
                         ::testing::Values(CapCase{"/bytes?count=100", 100, HttpOutcome::Completed},
                                           CapCase{"/bytes?count=101", 100, HttpOutcome::DataProcessingError},
                                           CapCase{"/chunked?count=5000", 5000, HttpOutcome::Completed},
                                           CapCase{"/chunked?count=5001", 5000, HttpOutcome::DataProcessingError},
                                           CapCase{"/chunked?count=50000", 0, HttpOutcome::Completed}));

TEST_F(HttpGetTest, ErrorStatusIsAnHttpError) {
    const HttpResult result = loop.run(client.get(get("/missing")));
    EXPECT_EQ(result.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(result.status, 404);
}

TEST_F(HttpGetTest, PlainHttpToAnotherHostIsRefused) {
    HttpGet request;
    request.url = "http://pictures.example/a.png";
    const HttpResult result = loop.run(client.get(request));
    EXPECT_EQ(result.outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(result.errorText, "plain HTTP is only allowed to a loopback address");
    EXPECT_EQ(client.activeTransfers(), 0u);
}

TEST_F(HttpGetTest, TimeOutAndCancellationEndTheTransfer) {
    auto timed = get("/stall");
    timed.timeout = std::chrono::seconds(3);
    auto timing = client.get(timed);
    async::CancellationTokenSource source;
    auto canceling = client.get(get("/stall"), source.token());
    // Both requests must be held by the server before one is cancelled, hence the count of 2.
    ASSERT_TRUE(loop.stepUntil([&] { return server.stalled.load() == 2; }));
    source.cancel();
    EXPECT_EQ(loop.run(canceling).outcome, HttpOutcome::Canceled);
    // Cancelling one transfer leaves the other running. The manual clock has not moved yet, so the
    // time-out cannot have fired either.
    EXPECT_FALSE(timing.isCompleted());
    // Advances by exactly the time-out, which is enough to end the remaining request.
    clock.advance(std::chrono::seconds(3));
    EXPECT_EQ(loop.run(timing).outcome, HttpOutcome::TimedOut);
}

}  // namespace
}  // namespace bw::net
