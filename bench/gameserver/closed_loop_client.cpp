// A closed-loop load client for a running game server, in a process of its own over real sockets: for each
// client count, that many threads log in with devices of their own, then each sends update-me requests with one
// add-coins action of a fresh id, the next as soon as the answer is in, for the given time. Every answer is
// deciphered and must be a success. Prints requests per second and the latency percentiles of all requests
// of the run together (from sending the body to reading the answer).
//
//   bench_gameserver_closed_loop --port 30003 --clients 1,8,32,64 --seconds 5
#include "platform/crypto/guid.h"
#include "platform/engine/settings.h"
#include "record/api/device_token.h"
#include "record/api/endpoint_records.h"
#include "record/backend/backend_response.h"
#include "record/backend/body_codec.h"
#include "update_me_body.h"

#include <fmt/format.h>
#include <httplib.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

const std::string kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr std::size_t kMaxAnswerBytes = 1 << 24;

struct Secrets {
    std::string passPhrase;
    std::string deviceSalt;
};

std::string authenticateBody(const Secrets& secrets, const std::string& deviceId) {
    AuthenticateEndpointRequest request;
    request.authenticationInformation.emplace();
    SocialAuthData device;
    device.providerId = "device";
    device.userId = deviceId;
    device.token = deviceToken(deviceId, secrets.deviceSalt);
    request.authenticationInformation->providers.push_back(device);
    return *backend_body::encodeRequest(backendRequestBody(&request).ToString(), kRequestId, secrets.passPhrase);
}

// The answer's envelope when it is a 200 that deciphers to a success; else none.
std::optional<JSONObject> successfulEnvelope(const httplib::Result& result, const Secrets& secrets) {
    if (!result || result->status != 200) return std::nullopt;
    const auto text = backend_body::decodeRequest(result->body, kRequestId, secrets.passPhrase, kMaxAnswerBytes);
    if (!text) return std::nullopt;
    const JSONObject envelope = JSONObject::createFromString(*text);
    if (!envelope.getBool("success")) return std::nullopt;
    return envelope;
}

struct ClientRun {
    std::vector<double> latenciesMs;
    std::size_t failures = 0;
    bool loggedIn = false;
};

void runClient(const std::string& host, int port, const Secrets& secrets, const std::string& deviceId,
               Clock::time_point measureFrom, Clock::time_point until, ClientRun& run) {
    httplib::Client client(host, port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60);
    const httplib::Headers login = {{"RequestId", kRequestId}};
    const auto loginAnswer = successfulEnvelope(
        client.Post("/api/authenticate/", login, authenticateBody(secrets, deviceId), "text/json"), secrets);
    if (!loginAnswer) return;
    run.loggedIn = true;
    const std::string token = loginAnswer->getObject("data")->getString("accessToken").value_or("");
    const httplib::Headers headers = {{"RequestId", kRequestId}, {"Authorization", "Bearer " + token}};
    while (true) {
        const std::string body = updateMeBody(kRequestId, secrets.passPhrase);
        const auto start = Clock::now();
        if (start >= until) break;
        auto result = client.Post("/api/update-me/", headers, body, "text/json");
        // A kept-alive connection the server has just closed fails once; a real client reconnects.
        if (!result && result.error() == httplib::Error::Read)
            result = client.Post("/api/update-me/", headers, body, "text/json");
        const auto end = Clock::now();
        const bool succeeded = successfulEnvelope(result, secrets).has_value();
        if (start < measureFrom) continue;
        if (!succeeded) ++run.failures;
        run.latenciesMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Closed-loop update-me load on a running Bellwick game server"};
    std::string host = "127.0.0.1";
    int port = 30003;
    std::vector<int> clientCounts = {1, 8, 32, 64};
    double seconds = 5;
    double warmUpSeconds = 1;
    app.add_option("--host", host, "the server's address");
    app.add_option("--port", port, "the server's port")->check(CLI::Range(1, 65535));
    app.add_option("--clients", clientCounts, "client counts, one run each")->delimiter(',');
    app.add_option("--seconds", seconds, "measured time of each run");
    app.add_option("--warm-up", warmUpSeconds, "time of each run before measuring starts");
    CLI11_PARSE(app, argc, argv);

    engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / "settings.conf"});
    const Secrets secrets{engine::Settings::get("server.passPhrase").value_or(""),
                          engine::Settings::get("device.salt").value_or("")};
    const std::string runId = crypto::Guid::newGuid().toString().substr(0, 8);

    fmt::print("{:>7} {:>9} {:>9} {:>8} {:>8} {:>8}\n", "clients", "requests", "req/s", "p50_ms", "p99_ms", "failed");
    bool allSucceeded = true;
    for (const int count : clientCounts) {
        std::vector<ClientRun> runs(static_cast<std::size_t>(count));
        std::vector<std::thread> threads;
        const auto measureFrom =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(warmUpSeconds));
        const auto until =
            measureFrom + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (int i = 0; i < count; ++i) {
            const std::string deviceId = fmt::format("closed-loop-{}-{}-{}", runId, count, i);
            threads.emplace_back(runClient, std::cref(host), port, std::cref(secrets), deviceId, measureFrom, until,
                                 std::ref(runs[static_cast<std::size_t>(i)]));
        }
        for (std::thread& thread : threads) thread.join();
        std::vector<double> latencies;
        std::size_t failures = 0;
        for (const ClientRun& run : runs) {
            if (!run.loggedIn) ++failures;
            failures += run.failures;
            latencies.insert(latencies.end(), run.latenciesMs.begin(), run.latenciesMs.end());
        }
        std::sort(latencies.begin(), latencies.end());
        fmt::print("{:>7} {:>9} {:>9.0f} {:>8.2f} {:>8.2f} {:>8}\n", count, latencies.size(),
                   static_cast<double>(latencies.size()) / seconds, percentile(latencies, 0.50),
                   percentile(latencies, 0.99), failures);
        std::fflush(stdout);
        allSucceeded = allSucceeded && failures == 0;
    }
    return allSucceeded ? 0 : 1;
}
