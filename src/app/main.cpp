#include "options.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"

#include <fmt/format.h>

#include <limits>

namespace {

// Runs the frame loop until the frame budget is spent or the game quits. The render layer replaces this with
// its window loop (events into the Input phase, drawing in the Draw phase) when a window is wanted.
int runFrames(bw::engine::Engine& engine, const bw::app::Options& options) {
    bw::engine::HeadlessDriver driver(engine);
    const int frames = options.frames.value_or(std::numeric_limits<int>::max());
    const int ran = driver.run(frames);
    engine.quit();
    bw::engine::Log::log(fmt::format("[Bellwick] Stopped after {} frames", ran));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using bw::engine::Log;
    bw::app::Options options;
    if (auto exitCode = bw::app::parseOptions(argc, argv, options)) return *exitCode;
    Log::setThreshold(options.logLevel);

    bw::engine::Engine engine;
    auto& application = engine.application();
    application.setDataPath(bw::app::findDataRoot(options));
    if (options.dataDir) application.setPersistentDataPath(*options.dataDir);
    Log::log(fmt::format("[Bellwick] Version {} on {}, data {}, user data {}", application.versionText(),
                         application.platformName(), application.dataPath().string(),
                         application.persistentDataPath().string()));

    using bw::engine::Settings;
    Settings::load({application.dataPath() / Settings::kFileName, application.persistentDataPath() / Settings::kFileName});
    using bw::engine::Preferences;
    Preferences::setCurrent(Preferences::openFile(application.persistentDataPath() / Preferences::kFileName));

    if (!options.headless) Log::log("[Bellwick] No window yet: running headless");
    if (options.screenshot) {
        Log::log(
            fmt::format("[Bellwick] Screenshots are not available yet; ignoring {}", options.screenshot->string()));
    }
    return runFrames(engine, options);
}
