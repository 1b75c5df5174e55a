/*
 * Times two parts of start-up: running a tree of loading tasks under an engine, and storing and
 * reading a remote configuration. The task tree is built inside the timed loop, so its
 * construction counts in the figure, while the configuration text is generated before timing
 * begins. Both configuration benchmarks take their text from one generator with the same sizes, 20
 * sections of 50 lines.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/remote/remote_config_manager.h"
#include "core/json/json_object.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {
namespace {

// A start-up-sized tree: `lists` lists of `leaves` synchronous steps each, run to its end within one frame.
void BM_RunTreeOfSyncTasks(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Engine engine;
    const int lists = static_cast<int>(state.range(0));
    constexpr int leaves = 10;
    for (auto _ : state) {
        std::vector<ILoadingTaskV2Ptr> children;
        for (int i = 0; i < lists; ++i) {
            std::vector<ILoadingTaskV2Ptr> steps;
            for (int j = 0; j < leaves; ++j) steps.push_back(LoadingTaskV2::create("step", [] {}));
            children.push_back(LoadingTaskV2::create("list", steps));
        }
        LoadingTaskRunner runner("Bench", LoadingTaskV2::create("root", children));
        async::Task<> run = runner.execute();
        // Each run gets a fresh frame, so the loading budget never splits it.
        while (!run.isCompleted()) engine.runFrame(1.0 / 60.0);
        // This frame is timed too, so an iteration runs at least one frame even when the task is
        // complete straight after execute().
        engine.runFrame(1.0 / 60.0);
    }
    // The items are the leaves and the lists, without the root: 10 lists give 10 * (10 + 1) = 110
    // per iteration.
    state.SetItemsProcessed(state.iterations() * lists * (leaves + 1));
}
BENCHMARK(BM_RunTreeOfSyncTasks)->Arg(10)->Arg(100);

// A comma goes before each element but the first, so zero sections still give a valid empty array.
// Line l carries the value l + 1.
std::string remoteConfigText(int sections, int lines) {
    std::string entries;
    for (int s = 0; s < sections; ++s) {
        std::string configLines;
        for (int l = 0; l < lines; ++l) {
            if (l > 0) configLines += ",";
            configLines += "{\"key\":\"rv.all.line" + std::to_string(l) +
                           "\",\"dataType\":1,\"intValue\":" + std::to_string(l + 1) + "}";
        }
        if (s > 0) entries += ",";
        entries += "{\"key\":\"section" + std::to_string(s) + "\",\"configLines\":[" + configLines + "]}";
    }
    return "{\"entries\":[" + entries + "]}";
}

// The typed read a feature makes each time it checks a remote value.
void BM_RemoteConfigGetInt(benchmark::State& state) {
    RemoteConfigManager manager;
    manager.setRemoteConfig(JSONObject(std::string_view(remoteConfigText(20, 50))));
    // Both names exist in the generated text, where line25 holds 26, so the default of 0 is not
    // the expected answer.
    for (auto _ : state) benchmark::DoNotOptimize(manager.getInt("section7", "rv.all.line25", 0));
}
BENCHMARK(BM_RemoteConfigGetInt);

void BM_RemoteConfigReadPackage(benchmark::State& state) {
    // Parsed once, outside the loop, so the figure leaves out the JSON parsing.
    const JSONObject package(std::string_view(remoteConfigText(20, 50)));
    RemoteConfigManager manager;
    for (auto _ : state) manager.setRemoteConfig(package);
    state.SetItemsProcessed(state.iterations() * 20 * 50);
}
BENCHMARK(BM_RemoteConfigReadPackage);

}  // namespace
}  // namespace bw
