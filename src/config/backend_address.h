#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// What the game-server address is chosen from.
struct BackendAddressSources {
    bool developmentBuild = false;
    // The developer switch "GameConfig.useLocalBackend".
    bool useLocalBackend = false;
    // The host of the local game server.
    std::string localServerHost;
    std::string testServerUrl;
    std::string productionServerUrl;
};

// The game server's base address: in a development build with the local switch on, the local game server on
// port 30003 (plain HTTP only when its host is a loopback address, HTTPS otherwise); in other development builds
// the test server, in release builds the production server, without trailing "/". An address that is neither
// HTTPS nor plain HTTP to a loopback host, or a local host that is no plain host name, is logged and gives none.
std::optional<std::string> chooseBackendBaseUrl(const BackendAddressSources& sources);

// "localhost", 127.x.x.x and [::1].
bool isLoopbackHost(std::string_view host);
// HTTPS with a host, or plain HTTP to a loopback host.
bool isAllowedBackendUrl(std::string_view url);

}  // namespace bw
