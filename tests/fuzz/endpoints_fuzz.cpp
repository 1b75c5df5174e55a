// The game server's request handling, in-process over a database of its own. The first byte picks the
// endpoint (an unknown path among them) and whether the rest is sent as the body itself or as a request text
// enciphered as a client does; in a request text "$DEVICE_TOKEN" stands for the log-in token of the device
// "fuzz-device", and every request carries the access token of that device's player.
#include "gameserver/game_endpoints.h"
#include "platform/engine/log.h"
#include "record/api/device_token.h"
#include "record/backend/backend_response.h"
#include "record/backend/body_codec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace bw {
namespace {

constexpr std::string_view kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr std::string_view kDeviceUser = "fuzz-device";
constexpr std::array<std::string_view, 6> kPaths = {"/api/authenticate/",  "/api/update-me/",   "/api/reset-progress/",
                                                    "/api/merge-profile/", "/api/apple-token/", "/api/unknown/"};

gameserver::EndpointSettings fuzzSettings() {
    gameserver::EndpointSettings settings;
    settings.passPhrase = "fuzz pass phrase";
    settings.deviceSalt = "fuzz device salt";
    settings.socialTokenSecret = "fuzz social secret";
    settings.maxRequestTextBytes = 1 << 20;
    settings.clock = [] { return std::int64_t{1'700'000'000'000}; };
    return settings;
}

struct Server {
    Server() : folder(makeFolder()), database(folder / "server.db"), endpoints(database, fuzzSettings()) {}
    ~Server() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static std::filesystem::path makeFolder() {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "bellwick-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }

    std::string encipher(std::string_view text) const {
        const auto body = backend_body::encodeRequest(text, kRequestId, fuzzSettings().passPhrase);
        if (!body) std::abort();
        return *body;
    }

    // The access token of the fuzz device's player, from a log-in through the endpoint itself.
    std::string logIn() {
        SocialAuthData device;
        device.providerId = std::string(SocialAuthData::ID_DEVICE);
        device.userId = std::string(kDeviceUser);
        device.token = deviceToken(kDeviceUser, fuzzSettings().deviceSalt);
        AuthenticateEndpointRequest request;
        request.authenticationInformation.emplace();
        request.authenticationInformation->providers.push_back(device);
        const auto reply =
            endpoints.handle(kPaths[0], kRequestId, "", encipher(backendRequestBody(&request).ToString()));
        const auto text = backend_body::decodeRequest(reply.body, kRequestId, fuzzSettings().passPhrase, 1 << 24);
        if (reply.status != 200 || !text) std::abort();
        const auto data = JSONObject::createFromString(*text).getObject("data");
        const auto token = data ? data->getString("accessToken") : std::nullopt;
        if (!token) std::abort();
        return *token;
    }

    std::filesystem::path folder;
    gameserver::PlayerDatabase database;
    gameserver::GameEndpoints endpoints;
    std::string authorization;
};

// A fresh server now and then, so that records grown by earlier inputs do not slow every later one.
constexpr int kInputsPerServer = 20000;

std::unique_ptr<Server> server;
int inputsOnServer = 0;

void startServer() {
    server.reset();
    server = std::make_unique<Server>();
    server->authorization = "Bearer " + server->logIn();
    inputsOnServer = 0;
}

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace bw;
    engine::Log::setStderrEnabled(false);
    startServer();
    std::atexit([] { server.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bw;
    if (size == 0) return 0;
    if (++inputsOnServer > kInputsPerServer) startServer();
    const std::string_view path = kPaths[data[0] % kPaths.size()];
    const bool rawBody = (data[0] & 0x80) != 0;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string body;
    if (rawBody) {
        body = std::move(rest);
    } else {
        replaceAll(rest, "$DEVICE_TOKEN", deviceToken(kDeviceUser, fuzzSettings().deviceSalt));
        body = server->encipher(rest);
    }
    const gameserver::HttpReply reply = server->endpoints.handle(path, kRequestId, server->authorization, body);
    if (reply.status == 200 &&
        !backend_body::decodeRequest(reply.body, kRequestId, fuzzSettings().passPhrase, 1 << 26)) {
        std::fprintf(stderr, "an answer does not decode\n");
        std::abort();
    }
    return 0;
}
