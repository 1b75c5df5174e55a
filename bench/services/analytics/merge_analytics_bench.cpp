#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/log.h"
#include "release_providers.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_sdk.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

async::Task<> awaitRoutine(engine::Routine routine) {
    co_await std::move(routine);
}

// One merge's analytics: the counter, the item event through the layer to the shipped build's providers (the
// journal in memory) and the whole-record save queued, over the game's holders with a fresh record.
void BM_MergeAnalytics(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    test::FrameLoop loop;
    test::QueueFixture queue;
    test::GameHoldersScope holders(queue);
    loop.run(queue.pending.prepareForUse());
    queue.publishFreshRecord();
    bench::installReleaseProviders();
    DeltaDnaSdk::resetForTests();
    AnalyticsManager::relogin();
    loop.run(awaitRoutine(AnalyticsManager::Instance().init()));

    MergeItem item;
    item.groupId = "flower";
    item.level = 3;
    item.displayName = "Rose";
    const InGameEventInfo event{"spring", "Spring Fair"};
    AnalyticsManager& manager = AnalyticsManager::Instance();
    for (auto _ : state) manager.logMergeItem(item, event);
    state.counters["merges"] = static_cast<double>(manager.userInfo()->mergedItems);
    queue.localApi.ManagersContext().unsubscribeAll();
    AnalyticsManager::relogin();
    Statistics2::resetForTests();
    NativePlugins::install(nullptr);
}
BENCHMARK(BM_MergeAnalytics)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
