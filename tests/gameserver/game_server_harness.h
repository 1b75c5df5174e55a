#pragma once

#include "gameserver/game_server.h"
#include "platform/net/http_client.h"
#include "server/api/api_v2.h"
#include "server/api/device_token.h"
#include "testing/frame_loop.h"
#include "testing/server_fixture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bw::testing {

// A fresh folder under the temporary directory, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The packaged development settings (pass phrase, device salt).
void loadPackagedSettings();

// A local game server on 127.0.0.1, on a free port unless one is given, over a database in its own folder.
class ServerHarness {
public:
    explicit ServerHarness(std::optional<std::filesystem::path> database = std::nullopt, int port = 0);

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The player's record as the server keeps it.
    std::optional<ApiPlayer> storedPlayer(const std::string& playerId);

    TemporaryFolder folder;
    std::filesystem::path databaseFile;
    gameserver::GameServerOptions options;
    std::unique_ptr<gameserver::GameServer> server;
    int port = 0;
};

// The client side: holders, queue over the given storage, the HTTP client and the endpoints.
class ClientHarness {
public:
    // Every client of one test shares the test's frame loop: the first scheduler made is the one tasks resume on.
    ClientHarness(FrameLoop& loop, const std::string& baseUrl, IServerStorage* storage = nullptr,
                  net::SteadyClock& clock = net::SteadyClock::system());

    AuthenticationInformation deviceCredentials(std::string_view deviceId = kDeviceId) const;
    ApiAuthenticateResult logIn();

    FrameLoop& loop;
    QueueFixture queue;
    net::HttpClient http;
    ApiV2 api;
};

}  // namespace bw::testing
