/*
 * Opens plain TCP sockets beside a normal client to see how the server treats connections that
 * stall, trickle or come in large numbers. The fixture starts a server with short timeouts, and
 * the tests measure real time against them. The bounds in the checks therefore depend on the
 * values in shortLimits and have to be changed together with them.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;

// A connected TCP socket to the server, closed with the object.
class Connection {
public:
    explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Connection() { ::close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return connected_; }
    // MSG_NOSIGNAL keeps a write to a connection the server has already closed from ending the
    // test process with SIGPIPE.
    void send(std::string_view text) const { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
    // True when the server closes the connection within the time (after what answer it gives).
    bool closedWithin(std::chrono::milliseconds time) const {
        const auto deadline = Clock::now() + time;
        std::array<char, 4096> buffer{};
        while (Clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            // Each poll waits at most 50 ms, so the deadline is checked again even when nothing
            // arrives. A recv of 0 is an orderly close and a negative one a reset, and both count
            // as closed. Bytes of an answer are read and dropped, and the loop goes on.
            if (::poll(&entry, 1, 50) > 0 && ::recv(fd_, buffer.data(), buffer.size(), 0) <= 0) return true;
        }
        return false;
    }

private:
    int fd_;
    bool connected_ = false;
};

class ConnectionLimitsTest : public ::testing::Test {
protected:
    static void shortLimits(gameserver::GameServerOptions& options) {
        options.connections.requestTimeout = std::chrono::milliseconds(1500);
        options.connections.idleTimeout = std::chrono::milliseconds(1000);
    }

    test::LogCapture log;
    // Declared before raw, which is built from it.
    test::ServerHarness server{std::nullopt, 0, shortLimits};
    test::RawClient raw{server};
};

TEST_F(ConnectionLimitsTest, UnfinishedRequestHeadsDoNotHoldUpOtherClients) {
    std::vector<std::unique_ptr<Connection>> stalled;
    for (int i = 0; i < 70; ++i) {
        stalled.push_back(std::make_unique<Connection>(server.port));
        ASSERT_TRUE(stalled.back()->connected());
        // No blank line ends this head, so the server keeps waiting for the rest of it.
        stalled.back()->send("POST /api/update-me/ HTTP/1.1\r\nHost: 127.0.0.1\r\nRequestId: 0f8f");
    }
    // Gives the server time to take up the stalled connections before the login is timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = Clock::now();
    EXPECT_NE(raw.logIn("patient"), "");
    // The heads expire 1500 ms after they began, about 1300 ms from this start. A login that had
    // to wait for them would miss the 1000 ms bound.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000)) << "answered while the heads stall";
    for (const auto& connection : stalled)
        EXPECT_TRUE(connection->closedWithin(std::chrono::milliseconds(3000))) << "the head timed out";
}

TEST_F(ConnectionLimitsTest, TricklingHeadIsClosedAtItsDeadline) {
    Connection trickler(server.port);
    const auto start = Clock::now();
    trickler.send("P");
    bool closed = false;
    // The bytes come about 200 ms apart, well within the idle timeout of 1000 ms, so the deadline
    // of the whole request has to end this. The 40 rounds would take 8 seconds if it did not.
    for (int i = 0; i < 40 && !closed; ++i) {
        trickler.send("O");
        closed = trickler.closedWithin(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(4000)) << "a byte now and then does not keep it open";
}

TEST_F(ConnectionLimitsTest, OneAddressHoldsABoundedNumberOfConnections) {
    const std::size_t limit = server.options.connections.connectionsPerAddress;
    std::vector<std::unique_ptr<Connection>> open;
    for (std::size_t i = 0; i < limit; ++i) {
        open.push_back(std::make_unique<Connection>(server.port));
        open.back()->send("G");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Connection extra(server.port);
    // The wait is shorter than the idle timeout of 1000 ms, so a close seen here comes from the
    // limit and not from the silence of this connection.
    EXPECT_TRUE(extra.closedWithin(std::chrono::milliseconds(500))) << "beyond the limit a connection is closed";
    EXPECT_TRUE(log.contains("connections open; another one is closed"));
    // Destroying the objects closes their sockets; the pause lets the server notice before the
    // login, from the same address, needs a place.
    open.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(raw.logIn("after"), "") << "closed connections free their places";
}

TEST_F(ConnectionLimitsTest, SixtyFourSimultaneousConnectsAreAllServed) {
    std::vector<std::thread> clients;
    std::atomic<int> answered{0};
    for (int i = 0; i < 64; ++i) {
        // The index is copied so that each thread logs in as its own device.
        clients.emplace_back([&, i] {
            if (raw.logIn("crowd-" + std::to_string(i)) != "") ++answered;
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(answered.load(), 64);
}

}  // namespace
}  // namespace bw
