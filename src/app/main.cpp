#include "display.h"
#include "frame_loop.h"
#include "options.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/headless_driver.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "sample_screen.h"

#include <fmt/format.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Runs the frame loop until the frame budget is spent or the game quits: back to back headless, in real time
// with a window.
int runFrames(bw::engine::Engine& engine, const bw::app::Options& options) {
    int ran = 0;
    if (options.headless) {
        bw::engine::HeadlessDriver driver(engine);
        ran = driver.run(options.frames.value_or(std::numeric_limits<int>::max()));
    } else {
        ran = bw::app::runRealtimeFrames(engine, options.frames);
    }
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

    std::unique_ptr<bw::app::Display> display;
    try {
        display = std::make_unique<bw::app::Display>(engine, options, application.dataPath());
    } catch (const std::runtime_error& error) {
        Log::error(fmt::format("[Bellwick] No window ({}); --headless runs without one", error.what()));
        return 1;
    }
    bw::app::buildSampleScreen(*bw::engine::GameObject::create("Sample"));
    const int exitCode = runFrames(engine, options);
    return display->screenshotOk() ? exitCode : 1;
}
