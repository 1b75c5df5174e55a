#pragma once

#include "gameserver/connection_limits.h"

#include <httplib.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bw::gameserver {

// The HTTP server with its connections bounded: a time limit for each request to arrive and for each idle
// keep-alive wait, and a cap on the connections of one client address, so stalled clients cannot hold every
// worker. Requests are parsed and routed by cpp-httplib.
class GuardedHttpServer : public httplib::Server {
public:
    explicit GuardedHttpServer(ConnectionLimits limits) : limits_(limits) {}

    // Lets the bound socket queue limits.listenBacklog connection requests (the library listens with 5).
    bool widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string& address);
    void release(const std::string& address);
    // Waits until the connection has bytes to read; false on time-out, close, error or server stop.
    bool awaitRequest(socket_t sock) const;

    ConnectionLimits limits_;
    std::mutex connectionsMutex_;
    std::unordered_map<std::string, std::size_t> connections_;
};

}  // namespace bw::gameserver
