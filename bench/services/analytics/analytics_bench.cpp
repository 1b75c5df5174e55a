#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "release_providers.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"

namespace bw {
namespace {

// One event with six parameters through the providers of a release build (the log provider is a development
// build's), the device journal in memory.
void BM_LogEventThroughEveryProvider(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    bench::installReleaseProviders();

    for (auto _ : state) {
        auto parameters = std::make_shared<StatisticsParameters>();
        parameters->setString("item", "flower_3");
        parameters->setInt("level", 12);
        parameters->setInt("coins", 150);
        parameters->setString("source", "board");
        parameters->setBool("first", true);
        parameters->setString("live_op", "spring");
        Statistics2::logEvent("Merge Item", parameters);
        benchmark::DoNotOptimize(parameters);
    }
    state.counters["journal_lines"] = static_cast<double>(NativePlugins::current().journal.lines().size());
    Statistics2::resetForTests();
    NativePlugins::install(nullptr);
}
BENCHMARK(BM_LogEventThroughEveryProvider)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
