#pragma once

#include "gameserver/game_server.h"
#include "platform/net/http_client.h"
#include "record/api/device_token.h"
#include "session/api/api_v2.h"
#include "support/frame_loop.h"
#include "support/scratch_folder.h"
#include "support/server/server_fixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// The packaged development settings (pass phrase, device salt).
void loadPackagedSettings();

// Changes the server's options before it starts.
using ServerOptionsChange = std::function<void(gameserver::GameServerOptions&)>;
// A server that applies cheat actions.
void developmentServer(gameserver::GameServerOptions& options);

// The game's stores over a preferences database file: the product prefix and the enciphered store under the
// device id, as the start-up sets them up.
void openGameStores(const std::filesystem::path& preferences);

// A local game server on 127.0.0.1, on a free port unless one is given, over a database in its own folder.
class ServerHarness {
public:
    explicit ServerHarness(std::optional<std::filesystem::path> database = std::nullopt, int port = 0,
                           const ServerOptionsChange& change = {});

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The player's record as the server keeps it.
    std::optional<ApiPlayer> storedPlayer(const std::string& playerId);

    ScratchFolder folder;
    std::filesystem::path databaseFile;
    gameserver::GameServerOptions options;
    std::unique_ptr<gameserver::GameServer> server;
    int port = 0;
};

// Requests enciphered by hand and posted over HTTP, for bodies the game's client never sends.
class RawClient {
public:
    struct Reply {
        int status = 0;
        // The deciphered envelope of a 200 answer.
        std::optional<JSONObject> envelope;
        bool success() const { return envelope && envelope->getBool("success"); }
        std::string errorMessage() const;
    };

    RawClient(const ServerHarness& server);

    // Posts the text (enciphered under a fresh request id) with the authorization header when one is given.
    Reply post(std::string_view path, std::string_view text, std::string_view authorization = {}) const;
    // Logs the device in; answers the access token ("" when refused).
    std::string logIn(std::string_view deviceId) const;
    // An update-me with these parcels under the token.
    Reply update(const std::string& accessToken, const std::vector<JSONObject>& parcels) const;

    std::string baseUrl;
    std::string passPhrase;
    std::string deviceSalt;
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

}  // namespace bw::test
