/*
 * Bounds how long and how widely a client can occupy the workers. A connection handed to
 * process_and_close_socket is counted against its address, then loops: awaitRequest sits out the
 * idle time, a fresh DeadlineStream reads one request, and the library's process_request answers
 * through it. Afterwards the count is given back and the socket closed. The workers share
 * connections_, which admit and release touch under connectionsMutex_.
 */
#include "gameserver/http_front.h"

#include "platform/engine/log.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace bw::gameserver {

namespace {

using Clock = std::chrono::steady_clock;

// A stopping server is noticed within this time by connections waiting for a request.
constexpr std::chrono::milliseconds kStopCheck{100};

// Waits for the events until the deadline: 1 ready, 0 time-out, -1 error.
int waitFor(socket_t sock, short events, Clock::time_point deadline) {
    while (true) {
        // The time left is worked out anew after an interrupted poll, so signals cannot stretch
        // the wait. Less than a millisecond rounds down to 0 and counts as a time-out without
        // polling.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return 0;
        pollfd entry{sock, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1 << 30)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready;
        return 1;
    }
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// One connection's requests: reads are buffered and must complete before the request's deadline.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, Clock::time_point readDeadline, std::chrono::milliseconds writeTimeout)
        : sock_(sock), readDeadline_(readDeadline), writeTimeout_(writeTimeout) {}

    bool is_readable() const override { return begin_ < end_ || waitFor(sock_, POLLIN, readDeadline_) > 0; }
    bool is_writable() const override { return waitFor(sock_, POLLOUT, Clock::now() + writeTimeout_) > 0; }

    ssize_t read(char* ptr, size_t size) override {
        // The socket is read again once the buffer is used up. With 500 bytes received and reads
        // of 200, the calls return 200, 200 and 100. A result of -1 is a time-out or error, 0 a
        // connection closed by the peer.
        if (begin_ == end_) {
            if (!is_readable()) return -1;
            ssize_t got = 0;
            do {
                got = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_.data() + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do {
            // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends
            // the process by default. Fewer than size bytes may go out; the result says how many
            // did.
            sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    socket_t sock_;
    // One fixed moment for the whole request, so a client that sends a byte now and then gains no
    // time. The write time-out, in contrast, starts anew with each write.
    Clock::time_point readDeadline_;
    std::chrono::milliseconds writeTimeout_;
    std::array<char, 16 * 1024> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

bool GuardedHttpServer::widenBacklog() {
    return ::listen(svr_sock_, limits_.listenBacklog) == 0;
}

bool GuardedHttpServer::admit(const std::string& address) {
    std::lock_guard lock(connectionsMutex_);
    // A new address starts at 0. With a limit of 2, the third connection finds open at 2 and is
    // turned away uncounted, so it must not be released.
    std::size_t& open = connections_[address];
    if (open >= limits_.connectionsPerAddress) return false;
    ++open;
    return true;
}

void GuardedHttpServer::release(const std::string& address) {
    std::lock_guard lock(connectionsMutex_);
    const auto found = connections_.find(address);
    if (found != connections_.end() && --found->second == 0) connections_.erase(found);
}

bool GuardedHttpServer::awaitRequest(socket_t sock) const {
    const auto deadline = Clock::now() + limits_.idleTimeout;
    while (svr_sock_ != INVALID_SOCKET) {
        // Short waits let the loop look at svr_sock_ in between: an idle time-out of 250 ms is
        // spent as 100, 100 and 50 ms.
        const int ready = waitFor(sock, POLLIN, std::min(deadline, Clock::now() + kStopCheck));
        if (ready != 0) return ready > 0;
        if (Clock::now() >= deadline) return false;
    }
    return false;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    std::string address;
    int port = 0;
    DeadlineStream(sock, Clock::now(), limits_.writeTimeout).get_remote_ip_and_port(address, port);
    bool served = false;
    if (admit(address)) {
        // The request's deadline is set after awaitRequest, so idle time does not eat into it.
        // With a maximum of 3, count runs 3, 2, 1, and the third request is told to close the
        // connection.
        for (std::size_t count = keep_alive_max_count_; count > 0 && awaitRequest(sock); --count) {
            DeadlineStream stream(sock, Clock::now() + limits_.requestTimeout, limits_.writeTimeout);
            bool closed = false;
            served = process_request(stream, count == 1, closed, nullptr);
            if (!served || closed) break;
        }
        release(address);
    } else {
        engine::Log::warning(fmt::format("[GameServer] {} has {} connections open; another one is closed", address,
                                         limits_.connectionsPerAddress));
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace bw::gameserver
