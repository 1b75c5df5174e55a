// Server CPU of one update-me request carrying a batch of parcels, by action kind and batch size: the request
// is handled in-process (decipher, check, apply, store in SQLite, encipher the answer) and the CPU time is the
// process's, the database's threads included. Every parcel has a fresh id and distinct parameters, so each one grows
// the part it changes: a balance of its own name, a task or decor of its own id. "alternating" mixes two kinds one by
// one. Each iteration plays a fresh player; "refused" is 1 where the server refuses the batch (over its cap).
#include "gameserver/game_endpoints.h"
#include "gameserver/game_server.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "record/api/device_token.h"
#include "record/backend/backend_response.h"
#include "record/backend/body_codec.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace bw;

const std::string kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct Server {
    Server() {
        engine::Log::setThreshold(engine::LogLevel::Error);
        engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / "settings.conf"});
        options = gameserver::GameServerOptions::fromSettings();
        databaseFile = std::filesystem::temp_directory_path() / "bellwick-batch-bench.db";
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(databaseFile.string() + suffix);
        database = std::make_unique<gameserver::PlayerDatabase>(databaseFile);
        gameserver::EndpointSettings settings;
        settings.passPhrase = options.passPhrase;
        settings.deviceSalt = options.deviceSalt;
        settings.priceList = gameserver::readDataFile(options.dataRoot / "price_list.json");
        settings.clock = [] { return std::int64_t{1'700'000'000'000}; };
        endpoints = std::make_unique<gameserver::GameEndpoints>(*database, settings);
    }

    JSONObject answer(std::string_view path, const std::string& text, const std::string& authorization = {}) {
        const auto body = *backend_body::encodeRequest(text, kRequestId, options.passPhrase);
        const auto reply = endpoints->handle(path, kRequestId, authorization, body);
        return JSONObject::createFromString(
            *backend_body::decodeRequest(reply.body, kRequestId, options.passPhrase, 1 << 26));
    }

    // The access token of a new device's player.
    std::string logIn() {
        AuthenticateEndpointRequest request;
        request.authenticationInformation.emplace();
        SocialAuthData device;
        device.providerId = "device";
        device.userId = "batch-" + crypto::Guid::newGuid().toString();
        device.token = deviceToken(*device.userId, options.deviceSalt);
        request.authenticationInformation->providers.push_back(device);
        const auto envelope = answer("/api/authenticate/", backendRequestBody(&request).ToString());
        return "Bearer " + envelope.getObject("data")->getString("accessToken").value_or("");
    }

    gameserver::GameServerOptions options;
    std::filesystem::path databaseFile;
    std::unique_ptr<gameserver::PlayerDatabase> database;
    std::unique_ptr<gameserver::GameEndpoints> endpoints;
};

Server& server() {
    static Server shared;  // Instance storage of the benchmark's server.
    return shared;
}

JSONObject parcel(std::string_view actionType, JSONObject data) {
    JSONObject parcel;
    parcel.set("actionType", actionType);
    parcel.set("apiVersion", "1.0");
    parcel.set("id", crypto::Guid::newGuid().toString());
    parcel.set("time", std::int64_t{1});
    parcel.set("data", data);
    return parcel;
}

JSONObject balancesAdd(int i) {
    JSONObject data;
    data.set("currency", fmt::format("currency-{}", i));
    data.set("amount", 1);
    return parcel("economics.balances.add", data);
}

JSONObject approveTask(int i) {
    JSONObject data;
    data.set("worldId", "world1");
    data.set("taskId", i);
    data.set("serverId", 1);
    data.set("isEdit", false);
    return parcel("world.tasks.approve-task", data);
}

JSONObject buyNewDecor(int i) {
    JSONObject data;
    data.set("worldId", "world1");
    data.set("taskId", i);
    data.set("serverId", 1);
    return parcel("world.tasks.buy-new-decor", data);
}

JSONObject addCoins(int) {
    JSONObject data;
    data.set("coins", 1);
    return parcel("economics.coins.add-coins", data);
}

JSONObject alternating(int i) {
    return i % 2 == 0 ? balancesAdd(i) : approveTask(i);
}

void BM_UpdateBatch(benchmark::State& state, const std::function<JSONObject(int)>& make) {
    const int size = static_cast<int>(state.range(0));
    bool succeeded = true;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string authorization = server().logIn();
        JSONArray parcels;
        for (int i = 0; i < size; ++i) parcels.Add(make(i));
        JSONObject data;
        data.set("pendingActions", parcels);
        JSONObject body;
        body.set("data", data);
        const std::string text = body.ToString();
        const auto encoded = *backend_body::encodeRequest(text, kRequestId, server().options.passPhrase);
        state.ResumeTiming();
        const auto reply = server().endpoints->handle("/api/update-me/", kRequestId, authorization, encoded);
        state.PauseTiming();
        const auto answer = JSONObject::createFromString(
            *backend_body::decodeRequest(reply.body, kRequestId, server().options.passPhrase, 1 << 26));
        succeeded = succeeded && answer.getBool("success");
        state.ResumeTiming();
    }
    state.counters["refused"] = succeeded ? 0 : 1;
    state.SetItemsProcessed(state.iterations() * size);
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Arg(4000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_UpdateBatch, balances_add, balancesAdd)->Apply(sizes);
BENCHMARK_CAPTURE(BM_UpdateBatch, approve_task, approveTask)->Apply(sizes);
BENCHMARK_CAPTURE(BM_UpdateBatch, buy_new_decor, buyNewDecor)->Apply(sizes);
BENCHMARK_CAPTURE(BM_UpdateBatch, add_coins, addCoins)->Apply(sizes);
BENCHMARK_CAPTURE(BM_UpdateBatch, alternating, alternating)->Apply(sizes);

}  // namespace
