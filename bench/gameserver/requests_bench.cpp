// Requests per second of the local game server on loopback for "/api/authenticate/" and "/api/update-me/",
// with 1, 8, 32 and 64 concurrent clients (one benchmark thread each, every one with its own device and
// kept-alive connection). Log-in bodies are built once per client; each update-me carries one add-coins action
// of its own id, so the server deciphers, checks, applies, reads and writes the record in SQLite and enciphers
// its answer for every request. p50_ms and p99_ms are each client's latency percentiles from sending the body
// to reading the answer, averaged over clients.
#include "gameserver/game_server.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "record/api/device_token.h"
#include "record/api/endpoint_records.h"
#include "record/backend/backend_response.h"
#include "record/backend/body_codec.h"
#include "update_me_body.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace bw;

const std::string kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct Bench {
    Bench() {
        engine::Log::setThreshold(engine::LogLevel::Warning);
        engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / "settings.conf"});
        auto options = gameserver::GameServerOptions::fromSettings();
        database = std::filesystem::temp_directory_path() / "bellwick-requests-bench.db";
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
        options.databaseFile = database;
        passPhrase = options.passPhrase;
        salt = options.deviceSalt;
        server = std::make_unique<gameserver::GameServer>(options);
        port = server->start();
    }

    std::string authenticateBody(const std::string& deviceId) const {
        AuthenticateEndpointRequest request;
        request.authenticationInformation.emplace();
        SocialAuthData device;
        device.providerId = "device";
        device.userId = deviceId;
        device.token = deviceToken(deviceId, salt);
        request.authenticationInformation->providers.push_back(device);
        return *backend_body::encodeRequest(backendRequestBody(&request).ToString(), kRequestId, passPhrase);
    }

    std::string passPhrase;
    std::string salt;
    std::filesystem::path database;
    std::unique_ptr<gameserver::GameServer> server;
    int port = 0;
};

Bench& bench() {
    static Bench shared;
    return shared;
}

std::string accessTokenOf(const std::string& encodedAnswer) {
    const auto text = backend_body::decodeRequest(encodedAnswer, kRequestId, bench().passPhrase, 1 << 24);
    const auto answer = JSONObject::createFromString(*text);
    return answer.getObject("data")->getString("accessToken").value_or("");
}

httplib::Client benchClient() {
    httplib::Client client("127.0.0.1", bench().port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60);
    return client;
}

void post(benchmark::State& state, httplib::Client& client, const std::string& path, const std::string& body,
          const httplib::Headers& headers) {
    auto result = client.Post(path, headers, body, "text/json");
    // A kept-alive connection the server has just closed fails once; a real client reconnects.
    if (!result && result.error() == httplib::Error::Read) result = client.Post(path, headers, body, "text/json");
    if (!result)
        state.SkipWithError(("request failed: " + httplib::to_string(result.error())).c_str());
    else if (result->status != 200)
        state.SkipWithError(("request refused: " + std::to_string(result->status)).c_str());
}

void BM_Authenticate(benchmark::State& state) {
    httplib::Client client = benchClient();
    const std::string body = bench().authenticateBody("bench-auth-" + std::to_string(state.thread_index()));
    const httplib::Headers headers = {{"RequestId", kRequestId}};
    for (auto _ : state) post(state, client, "/api/authenticate/", body, headers);
    state.SetItemsProcessed(state.iterations());
}

void BM_UpdateMe(benchmark::State& state) {
    httplib::Client client = benchClient();
    const httplib::Headers login = {{"RequestId", kRequestId}};
    const auto answer =
        client.Post("/api/authenticate/", login,
                    bench().authenticateBody("bench-update-" + std::to_string(state.thread_index())), "text/json");
    if (!answer || answer->status != 200) {
        state.SkipWithError("log-in failed");
        return;
    }
    const httplib::Headers headers = {{"RequestId", kRequestId},
                                      {"Authorization", "Bearer " + accessTokenOf(answer->body)}};
    std::vector<double> latencies;
    for (auto _ : state) {
        const std::string body = updateMeBody(kRequestId, bench().passPhrase);
        const auto start = std::chrono::steady_clock::now();
        post(state, client, "/api/update-me/", body, headers);
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) {
        return latencies.empty() ? 0.0
                                 : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))];
    };
    state.counters["p50_ms"] = benchmark::Counter(percentile(0.50), benchmark::Counter::kAvgThreads);
    state.counters["p99_ms"] = benchmark::Counter(percentile(0.99), benchmark::Counter::kAvgThreads);
}

BENCHMARK(BM_Authenticate)->Threads(1)->Threads(8)->Threads(32)->Threads(64)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_UpdateMe)->Threads(1)->Threads(8)->Threads(32)->Threads(64)->UseRealTime()->MinTime(1.0);

}  // namespace
