#include <benchmark/benchmark.h>

#include <memory>

#include "platform/devices/social/social_network_stand_in.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_devtodev.h"
#include "services/analytics/providers/statistics2_engine_analytics.h"
#include "services/analytics/providers/statistics2_facebook.h"
#include "services/analytics/providers/statistics2_firebase.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"

namespace bw {
namespace {

// One event with six parameters through the providers of a release build (the log provider is a development
// build's), the device journal in memory.
void BM_LogEventThroughEveryProvider(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    NativePlugins::install(std::make_unique<NativePlugins>());
    NativePlugins& plugins = NativePlugins::current();
    devices::SocialNetworkStandIn::reset();
    devices::SocialNetworkStandIn::current().init(nullptr);
    Statistics2_Facebook::onSdkReady();

    Statistics2::resetForTests();
    Statistics2::addProvider(std::make_shared<Statistics2_Facebook>());
    Statistics2::addProvider(std::make_shared<Statistics2_DevToDev>("app-id", "app-secret"));
    Statistics2::addProvider(std::make_shared<Statistics2_Adjust>(
        Statistics2_Adjust::Config{false, "abcdefghijkl", {{"adjust:Task5", "tok005"}}}, plugins.adjust));
    Statistics2::addProvider(std::make_shared<Statistics2_EngineAnalytics>(plugins.engineAnalytics));
    Statistics2::addProvider(std::make_shared<Statistics2_Firebase>());
    Statistics2::setPlayerContext({"player-1", 3, 12});
    Statistics2::init();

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
    state.counters["journal_lines"] = static_cast<double>(plugins.journal.lines().size());
    Statistics2::resetForTests();
    NativePlugins::install(nullptr);
}
BENCHMARK(BM_LogEventThroughEveryProvider)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
