/*
 * Builds the surroundings for tests that need a real server and client: a temporary folder, the
 * packaged settings, a game server on its own database and a client that points at it. Both
 * harnesses load the settings first, because the options and the client setup are read from them.
 * The client's coroutines run on the frame loop passed in, which must outlive the client.
 */
#include "game_server_harness.h"

#include "platform/engine/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace bw::testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bellwick-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so the string holds the real
    // folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from within a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void loadPackagedSettings() {
    const char* dataDir = std::getenv("BW_DATA_DIR");
    // The environment variable wins over the folder set at build time.
    engine::Settings::load({std::filesystem::path(dataDir ? dataDir : BW_PACKAGED_DATA_DIR) / "settings.conf"});
}

ServerHarness::ServerHarness(std::optional<std::filesystem::path> database, int fixedPort) {
    loadPackagedSettings();
    databaseFile = database.value_or(folder.path() / "server.db");
    options = gameserver::GameServerOptions::fromSettings();
    // The values of the harness replace those from the settings, so this has to follow
    // fromSettings and come before the server is built.
    options.databaseFile = databaseFile;
    options.port = fixedPort;
    server = std::make_unique<gameserver::GameServer>(options);
    port = server->start();
}

std::optional<ApiPlayer> ServerHarness::storedPlayer(const std::string& playerId) {
    // Reads the stored record through a handle of its own, so it shows what the server has written
    // and not what it holds in memory. A player without a record gives nullopt.
    gameserver::PlayerDatabase database(databaseFile);
    const auto text = database.transaction([&](auto& transaction) { return transaction.loadRecord(playerId); });
    if (!text) return std::nullopt;
    return JSONObject::read<ApiPlayer>(JSONObject::createFromString(*text));
}

ClientHarness::ClientHarness(FrameLoop& frameLoop, const std::string& baseUrl, IServerStorage* storage,
                             net::SteadyClock& clock)
    : loop(frameLoop),
      queue(storage),
      http(clock),
      api(queue.api, queue.localApi, queue.pending, queue.serverTime, http, clock) {
    loadPackagedSettings();
    // Set after the packaged settings are loaded and before init, so the client is set up with the
    // address of the test server.
    engine::Settings::set("server.url", baseUrl);
    api.init();
    api.hooks.getAuthData = [this](const std::optional<SocialAuthData>& social) {
        auto information = deviceCredentials();
        // The social account goes in front of the device entry, which stays in the list.
        if (social) information.providers.insert(information.providers.begin(), *social);
        return information;
    };
    // Runs the preparation of the queue to its end, so a test can add actions as soon as the
    // harness exists.
    loop.run(queue.pending.prepareForUse());
}

AuthenticationInformation ClientHarness::deviceCredentials(std::string_view deviceId) const {
    SocialAuthData device;
    device.providerId = std::string(SocialAuthData::ID_DEVICE);
    device.userId = std::string(deviceId);
    // The token is computed from the device id and the salt setting, so the same id under the same
    // settings logs in as the same device.
    device.token = deviceToken(deviceId, engine::Settings::get("device.salt").value_or(""));
    return api.createAuthenticationInformation({device});
}

ApiAuthenticateResult ClientHarness::logIn() {
    return loop.run(api.authenticate(deviceCredentials()));
}

}  // namespace bw::testing
