// Queueing actions one by one: each addAction applies the action, stores its parcel and flushes. Arg 0 is the
// queue's length before the measured 100 actions, so the time per action shows whether the cost grows with
// the length. Every action saves a board of its own, so every queued parcel is one of the kind a new action
// may replace; the record is fresh again before the measured actions, so that only the queue's length
// differs between the sizes, and each round is torn down outside the timing. "Memory" measures the queue's
// own work (building and printing the JSON); "SecuredStore" adds enciphering the parcel and writing the
// preferences database on every action.
#include "core/secure/secured_key_value.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/actions/merge_record_saves.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/secured_server_storage.h"
#include "record/services/server_storage.h"
#include "record/services/server_time.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace bw;

constexpr int kMeasured = 100;

PendingActionPtr boardSave(int index) {
    JSONObject board;
    board.set("id", "board-" + std::to_string(index));
    board.set("revisionId", "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    JSONObject table;
    table.set("width", 7);
    table.set("height", 9);
    board.set("table", table);
    return MergeRecordSaveAction::ofBoard(RawJsonRecord(board));
}

// The record holders and the queue over one store, referencing one another.
struct Holders {
    Holders(IServerStorage& storage, IServerTime& time)
        : localApi(storage, pending), api(localApi), pending(api, storage, time, "bench-device") {}

    LocalApi localApi;
    Api api;
    ApiPendingActions pending;
};

template <typename Storage>
void queueActions(benchmark::State& state, const std::function<std::unique_ptr<Storage>()>& makeStorage) {
    engine::Log::setThreshold(engine::LogLevel::Warning);
    async::Scheduler scheduler;
    const int before = static_cast<int>(state.range(0));
    OffsetServerTime time;
    time.setBackendTime(1);
    // Each round's queue and store, dropped while the timing is paused.
    std::unique_ptr<Holders> holders;
    std::unique_ptr<Storage> storage;
    for (auto _ : state) {
        state.PauseTiming();
        holders.reset();
        storage = makeStorage();
        holders = std::make_unique<Holders>(*storage, time);
        holders->api.setPlayerFromBackend(std::make_shared<Player>());
        ApiPendingActions& pending = holders->pending;
        pending.prepareForUse().result();
        for (int i = 0; i < before; ++i) pending.addAction(boardSave(i), PendingActionMode::SaveLater);
        holders->api.setPlayerFromBackend(std::make_shared<Player>());
        state.ResumeTiming();
        for (int i = 0; i < kMeasured; ++i) pending.addAction(boardSave(before + i), PendingActionMode::SaveLater);
    }
    holders.reset();
    state.SetItemsProcessed(state.iterations() * kMeasured);
    state.counters["perAction_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kMeasured),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_QueueActionMemory(benchmark::State& state) {
    queueActions<MemoryServerStorage>(state, [] { return std::make_unique<MemoryServerStorage>(); });
}

void BM_QueueActionSecuredStore(benchmark::State& state) {
    engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / "settings.conf"});
    SecuredKeyValue::init("bench-device");
    const auto file = std::filesystem::temp_directory_path() / "bellwick-queue-bench.db";
    queueActions<SecuredServerStorage>(state, [&] {
        engine::Preferences::setCurrent(nullptr);
        std::filesystem::remove(file);
        engine::Preferences::setCurrent(engine::Preferences::openFile(file));
        return std::make_unique<SecuredServerStorage>();
    });
    engine::Preferences::setCurrent(nullptr);
    std::filesystem::remove(file);
}

BENCHMARK(BM_QueueActionMemory)->Arg(0)->Arg(900)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueActionSecuredStore)->Arg(0)->Arg(900)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
