// Time from process start to the first scene shown and the peak resident memory by then: the game runs
// headless against a local game server started here, on a fresh user-data folder each time (a first launch),
// with the dummy sound driver unless SDL_AUDIODRIVER names another.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>

#include "gameserver/game_server.h"
#include "platform/engine/settings.h"

namespace {

struct FirstSceneFigures {
    double milliseconds = 0.0;
    double peakKibibytes = 0.0;
};

// Runs the game until its first scene and reads the figures it logs then.
std::optional<FirstSceneFigures> runGameOnce(const std::string& serverUrl, const std::filesystem::path& dataDir) {
    const std::string command = std::string("'") + BW_BELLWICK_PATH + "' --headless --until-first-scene --data-dir '" +
                                dataDir.string() + "' --server-url '" + serverUrl + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) return std::nullopt;
    static const std::regex line(R"(First scene \S+ after (\d+) ms, peak memory (\d+) KiB)");
    std::optional<FirstSceneFigures> figures;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output.get()) != nullptr) {
        std::cmatch match;
        if (std::regex_search(buffer, match, line)) {
            figures = FirstSceneFigures{std::stod(match[1].str()), std::stod(match[2].str())};
        }
    }
    return figures;
}

void BM_StartUpToFirstScene(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound device is opened unless one is asked for
    bw::engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / bw::engine::Settings::kFileName});
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bellwick-start-up-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto options = bw::gameserver::GameServerOptions::fromSettings();
    options.databaseFile = folder / "server.db";
    bw::gameserver::GameServer server(options);
    const std::string serverUrl = "http://127.0.0.1:" + std::to_string(server.start());
    double peak = 0.0;
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path dataDir = folder / ("user-" + std::to_string(run++));
        const std::optional<FirstSceneFigures> figures = runGameOnce(serverUrl, dataDir);
        if (!figures) {
            state.SkipWithError("the game did not report its first scene");
            break;
        }
        state.SetIterationTime(figures->milliseconds / 1000.0);
        peak = figures->peakKibibytes;
    }
    state.counters["peak_rss_KiB"] = peak;
    server.stop();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

}  // namespace
