/*
 * Runs the local HTTP server: it completes the options, opens the database and passes POST
 * requests to the protocol's endpoints or to the social log-in. The constructor builds what
 * outlasts a single run; start() makes the HTTP object, binds it and serves from a listener
 * thread, and stop() ends that thread and drops the object. Handlers run on worker threads and
 * share one endpoints_ and one identities_, so both are called concurrently.
 */
#include "gameserver/game_server.h"

#include "gameserver/http_front.h"
#include "gameserver/offer_benefits.h"
#include "gameserver/server_secret.h"

#include "platform/devices/social/social_token_issuer.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bw::gameserver {

namespace {

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The options with the social token secret filled in from the server's own file when none is given.
GameServerOptions withSocialTokenSecret(GameServerOptions options) {
    // A secret given in the options wins, and the file is then not consulted. A bare database name
    // such as "players.db" has an empty parent path, which gives "./server_secret".
    if (options.socialTokenSecret.empty()) {
        const std::filesystem::path folder = options.databaseFile.parent_path();
        options.socialTokenSecret = serverSecret((folder.empty() ? "." : folder) / GameServerOptions::kSecretFile);
    }
    return options;
}

// maxRequestTextBytes is not set here, so it keeps its default of 16 MiB whatever maxBodyBytes
// says. The data files are read once, while the server is constructed; a changed file needs a new
// GameServer.
EndpointSettings endpointSettings(const GameServerOptions& options) {
    EndpointSettings settings;
    settings.passPhrase = options.passPhrase;
    settings.deviceSalt = options.deviceSalt;
    settings.socialTokenSecret = options.socialTokenSecret;
    settings.cheatsAllowed = options.developmentMode;
    settings.priceList = withOfferBenefits(readDataFile(options.dataRoot / "price_list.json"),
                                           readDataFile(options.dataRoot / "offer_benefits.json"));
    settings.remoteConfig = readDataFile(options.dataRoot / "remote_config.json");
    settings.gameData = options.gameData;
    // Calling an empty std::function throws, so the system clock takes the place of a clock that
    // was not given.
    settings.clock = options.clock ? options.clock : systemMilliseconds;
    return settings;
}

}  // namespace

JSONObject readDataFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::error(fmt::format("[GameServer] data file {} is missing; an empty object is used", file.string()));
        return JSONObject();
    }
    std::stringstream text;
    text << in.rdbuf();
    return JSONObject::createFromString(text.str());
}

// Unset settings become empty strings, which the constructor rejects. The database file is left
// for the caller to fill in.
GameServerOptions GameServerOptions::fromSettings() {
    GameServerOptions options;
    options.passPhrase = engine::Settings::get("server.passPhrase").value_or("");
    options.deviceSalt = engine::Settings::get("device.salt").value_or("");
    return options;
}

// Members are built in the order the class declares them: options_ comes first because the others
// read the completed options, and database_ precedes endpoints_, which keeps a reference to it.
// Completing the secret here gives endpoints_ and identities_ the same one.
GameServer::GameServer(GameServerOptions options)
    : options_(withSocialTokenSecret(std::move(options))),
      database_(options_.databaseFile),
      endpoints_(database_, endpointSettings(options_)),
      identities_(options_.databaseFile, options_.socialTokenSecret) {
    // This runs after the members are built, so the database has already been opened when it
    // throws.
    if (options_.passPhrase.empty() || options_.deviceSalt.empty())
        throw std::invalid_argument("the game server needs the pass phrase and the device salt");
}

// The listener must be joined before the members go: handlers use endpoints_ and identities_, and
// destroying a joinable std::thread terminates the process.
GameServer::~GameServer() {
    stop();
}

int GameServer::start() {
    http_ = std::make_unique<GuardedHttpServer>(options_.connections);
    http_->set_payload_max_length(options_.maxBodyBytes);
    // A kept-alive connection holds a worker while it idles: the workers are enough for many clients at once.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(1000);
    // The library takes ownership of the pool and deletes it when its listen loop ends.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http_->Post(R"(/api/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = endpoints_.handle(request.path, request.get_header_value("RequestId"),
                                                  request.get_header_value("Authorization"), request.body);
        // Only status 200 carries an envelope, which may itself report an error; any other status
        // has a plain text body.
        response.status = reply.status;
        response.set_content(reply.body, reply.status == 200 ? "text/json" : "text/plain");
    });
    http_->Post(std::string(devices::SocialTokenIssuer::kLogInPath),
                [this](const httplib::Request& request, httplib::Response& response) {
                    const HttpReply reply = identities_.logIn(request.body);
                    response.status = reply.status;
                    response.set_content(reply.body, "application/json");
                });
    // Both ways of binding report failure as a port of -1: bind_to_any_port returns it, and a
    // refused fixed port sets it on the next line. One check then covers both.
    port_ = options_.port == 0 ? http_->bind_to_any_port("127.0.0.1") : options_.port;
    if (options_.port != 0 && !http_->bind_to_port("127.0.0.1", options_.port)) port_ = -1;
    if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", options_.port));
    // A short backlog is no reason to fail, so it is only logged.
    if (!http_->widenBacklog()) engine::Log::warning("[GameServer] the listen backlog stays at the library's 5");
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the loop runs would be lost, so start returns only once it runs.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Log::log(fmt::format("[GameServer] listening on 127.0.0.1:{}{}", port_,
                                 options_.developmentMode ? " (development mode: cheat actions are applied)" : ""));
    return port_;
}

void GameServer::stop() {
    // Makes a second stop, or a stop without a start, do nothing.
    if (!http_) return;
    http_->stop();
    // When start() threw because the port could not be bound, http_ exists but no thread was
    // started, so there is nothing to join.
    if (listener_.joinable()) listener_.join();
    http_.reset();
}

}  // namespace bw::gameserver
