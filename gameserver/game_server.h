#pragma once

#include "gameserver/connection_limits.h"
#include "gameserver/game_endpoints.h"
#include "gameserver/player_database.h"
#include "gameserver/social_identity_service.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <thread>

namespace bw::gameserver {

class GuardedHttpServer;

struct GameServerOptions {
    // 0 picks a free port.
    int port = 0;
    std::filesystem::path databaseFile;
    // The folder of "price_list.json" and "remote_config.json".
    std::filesystem::path dataRoot = BW_GAMESERVER_DATA_DIR;
    // The game's data folder: the worlds' stories whose tasks the server approves.
    std::filesystem::path gameData = BW_PACKAGED_DATA_DIR;
    std::string passPhrase;
    std::string deviceSalt;
    // The secret of the stand-ins' social tokens; when empty, the one kept in kSecretFile beside the database
    // (made on the first start).
    std::string socialTokenSecret;
    // Request bodies beyond this size are refused with 413.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    std::function<std::int64_t()> clock;
    // A development server applies cheat actions; any other refuses them.
    bool developmentMode = false;
    ConnectionLimits connections;

    static constexpr std::string_view kSecretFile = "server_secret";

    // Pass phrase and device salt from the settings "server.passPhrase" and "device.salt".
    static GameServerOptions fromSettings();
};

// The local game server: the protocol's endpoints over HTTP on 127.0.0.1, records in SQLite.
class GameServer {
public:
    // More than the connections one client address may hold, so another address always finds a worker.
    static constexpr std::size_t kWorkerThreads = 128;

    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds and starts serving on its own threads; answers the port. Throws when the port cannot be bound.
    int start();
    void stop();
    int port() const { return port_; }

private:
    GameServerOptions options_;
    PlayerDatabase database_;
    GameEndpoints endpoints_;
    SocialIdentityService identities_;
    std::unique_ptr<GuardedHttpServer> http_;
    std::thread listener_;
    int port_ = 0;
};

// Reads a JSON object file; a missing or broken file is logged and gives an empty object.
JSONObject readDataFile(const std::filesystem::path& file);

}  // namespace bw::gameserver
