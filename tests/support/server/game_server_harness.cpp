/*
 * Runs a real game server and its clients inside one test. ServerHarness starts the server and
 * learns its port, RawClient posts hand-made bodies to it, and ClientHarness drives the game's own
 * API against its address. The raw client copies the pass phrase and salt from the server's
 * options, while the game client reads its device salt from the global settings. Both log in with
 * a device token made from the device id and a salt.
 */
#include "support/server/game_server_harness.h"

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "platform/crypto/guid.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/auth/api_user_id.h"
#include "record/backend/backend_response.h"
#include "record/backend/body_codec.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace bw::test {

void loadPackagedSettings() {
    // The environment variable, when set, takes the place of the data folder fixed at build time.
    const char* dataDir = std::getenv("BW_DATA_DIR");
    engine::Settings::load({std::filesystem::path(dataDir ? dataDir : BW_PACKAGED_DATA_DIR) / "settings.conf"});
}

void openGameStores(const std::filesystem::path& preferences) {
    loadPackagedSettings();
    // The preferences file becomes the current one before the prefix and the device id are set up,
    // so the stores start on this file.
    engine::Preferences::setCurrent(engine::Preferences::openFile(preferences));
    KeyValue::setPrefix("bellwick");
    SecuredKeyValue::init(ApiUserId::getUserDeviceId());
}

void developmentServer(gameserver::GameServerOptions& options) {
    options.developmentMode = true;
}

ServerHarness::ServerHarness(std::optional<std::filesystem::path> database, int fixedPort,
                             const ServerOptionsChange& change) {
    loadPackagedSettings();
    // Passing a database file lets a second harness start over the records of an earlier one;
    // otherwise the file goes away with the scratch folder.
    databaseFile = database.value_or(folder.path() / "server.db");
    options = gameserver::GameServerOptions::fromSettings();
    options.databaseFile = databaseFile;
    options.port = fixedPort;
    // The change runs after the defaults are filled in, so it can override them, and before the
    // server is built from the options.
    if (change) change(options);
    server = std::make_unique<gameserver::GameServer>(options);
    // The port in use is known only once the server has started; with a requested port of 0 this
    // is the number that baseUrl() needs.
    port = server->start();
}

std::optional<ApiPlayer> ServerHarness::storedPlayer(const std::string& playerId) {
    // Opens the database file itself instead of asking the server, so it shows what was stored and
    // not what an endpoint answers.
    gameserver::PlayerDatabase database(databaseFile);
    const auto text = database.transaction([&](auto& transaction) { return transaction.loadRecord(playerId); });
    if (!text) return std::nullopt;
    return JSONObject::read<ApiPlayer>(JSONObject::createFromString(*text));
}

std::string RawClient::Reply::errorMessage() const {
    // An answer without an envelope, or an envelope without an error object, gives an empty
    // message.
    if (!envelope) return {};
    const auto error = envelope->getObject("error");
    return error ? error->getString("message").value_or("") : "";
}

RawClient::RawClient(const ServerHarness& server)
    : baseUrl(server.baseUrl()), passPhrase(server.options.passPhrase), deviceSalt(server.options.deviceSalt) {}

RawClient::Reply RawClient::post(std::string_view path, std::string_view text, std::string_view authorization) const {
    // The same id goes into the header and into the coding of both the request and the answer, so
    // it has to stay one value for the whole exchange.
    const std::string requestId = crypto::Guid::newGuid().toString();
    httplib::Client client(baseUrl);
    client.set_read_timeout(30);
    httplib::Headers headers = {{"RequestId", requestId}};
    if (!authorization.empty()) headers.emplace("Authorization", std::string(authorization));
    const auto result =
        client.Post(std::string(path), headers, *backend_body::encodeRequest(text, requestId, passPhrase), "text/json");
    Reply reply;
    // A request that got no answer keeps status 0, which tells it apart from a refusal by the
    // server.
    if (!result) return reply;
    reply.status = result->status;
    // Other statuses are passed on without an envelope, so success() is false for them.
    if (result->status != 200) return reply;
    const auto answer = backend_body::decodeRequest(result->body, requestId, passPhrase, 64 << 20);
    if (answer) reply.envelope = JSONObject::createFromString(*answer);
    return reply;
}

std::string RawClient::logIn(std::string_view deviceId) const {
    AuthenticateEndpointRequest request;
    request.authenticationInformation.emplace();
    SocialAuthData device;
    device.providerId = std::string(SocialAuthData::ID_DEVICE);
    device.userId = std::string(deviceId);
    // The token is made with the salt of the server under test, so it also follows a salt altered
    // through the options change.
    device.token = deviceToken(deviceId, deviceSalt);
    request.authenticationInformation->providers.push_back(device);
    const Reply reply = post("/api/authenticate/", backendRequestBody(&request).ToString());
    if (!reply.success()) return {};
    return reply.envelope->getObject("data")->getString("accessToken").value_or("");
}

RawClient::Reply RawClient::update(const std::string& accessToken, const std::vector<JSONObject>& parcels) const {
    JSONArray list;
    // The parcels keep the order in which they were given.
    for (const auto& parcel : parcels) list.Add(parcel);
    JSONObject data;
    data.set("pendingActions", list);
    JSONObject body;
    body.set("data", data);
    return post("/api/update-me/", body.ToString(), "Bearer " + accessToken);
}

ClientHarness::ClientHarness(FrameLoop& frameLoop, const std::string& baseUrl, IServerStorage* storage,
                             net::SteadyClock& clock)
    : loop(frameLoop),
      queue(storage),
      http(clock),
      api(queue.api, queue.localApi, queue.pending, queue.serverTime, http, clock) {
    loadPackagedSettings();
    // The address is set after the packaged settings are loaded, so the load cannot replace it,
    // and before the API is initialised.
    engine::Settings::set("server.url", baseUrl);
    api.init();
    api.hooks.getAuthData = [this](const std::optional<SocialAuthData>& social) {
        auto information = deviceCredentials();
        // A social account is placed ahead of the device, which stays in the list as the last
        // provider. The hook captures this harness, so the harness must stay where it was built.
        if (social) information.providers.insert(information.providers.begin(), *social);
        return information;
    };
    // The queue is made ready here, so a test can use it as soon as the constructor returns.
    loop.run(queue.pending.prepareForUse());
}

AuthenticationInformation ClientHarness::deviceCredentials(std::string_view deviceId) const {
    SocialAuthData device;
    device.providerId = std::string(SocialAuthData::ID_DEVICE);
    device.userId = std::string(deviceId);
    // The salt is read at each call, so a test that changes the setting affects the next login.
    device.token = deviceToken(deviceId, engine::Settings::get("device.salt").value_or(""));
    return api.createAuthenticationInformation({device});
}

ApiAuthenticateResult ClientHarness::logIn() {
    return loop.run(api.authenticate(deviceCredentials()));
}

}  // namespace bw::test
