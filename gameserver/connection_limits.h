#pragma once

#include <chrono>
#include <cstddef>

namespace bw::gameserver {

struct ConnectionLimits {
    // A request's head and body must arrive within this time of its first byte.
    std::chrono::milliseconds requestTimeout{5000};
    // An idle kept-alive connection is closed after this time.
    std::chrono::milliseconds idleTimeout{1000};
    // Each send of the answer must make progress within this time.
    std::chrono::milliseconds writeTimeout{5000};
    // Connections served at once for one client address; further ones are closed at once.
    std::size_t connectionsPerAddress = 96;
    // Connection requests the kernel queues while every worker is busy accepting.
    int listenBacklog = 1024;
};

}  // namespace bw::gameserver
