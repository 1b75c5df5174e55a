#include "app/composition/game_managers.h"
#include "app/composition/install_game.h"
#include "config/game_config.h"
#include "config/game_features.h"
#include "device_stand_ins.h"
#include "display.h"
#include "first_scene_watch.h"
#include "frame_loop.h"
#include "input_script.h"
#include "options.h"
#include "platform/audio/mixer_output.h"
#include "platform/debug_gui/fps_display.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/headless_driver.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "scene_option.h"
#include "session/api/api_v2.h"
#include "shell/entry/launcher.h"
#include "stop_signals.h"
#if BW_DEV_BUILD
#include "tools/devmenu/developer_menu.h"
#include "tools/devmenu/register_developer_widgets.h"
#endif
#include "ui_tree_dump.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Runs the frame loop until the frame budget is spent, the game quits or a stop signal comes: at a device's pace
// headless, in real time with a window.
int runFrames(bw::engine::Engine& engine, const bw::app::Options& options, const bw::app::StopSignals& signals) {
    int ran = 0;
    if (options.headless) {
        ran = bw::app::runHeadlessFrames(engine, options.frames.value_or(std::numeric_limits<int>::max()));
    } else {
        ran = bw::app::runRealtimeFrames(engine, options.frames);
    }
    engine.quit();
    if (const auto signal = signals.stoppedBy()) {
        bw::engine::Log::log(fmt::format("[Bellwick] Stopped by {} after {} frames", *signal, ran));
    } else {
        bw::engine::Log::log(fmt::format("[Bellwick] Stopped after {} frames", ran));
    }
    return 0;
}

// Steps frames until no game-server call is under way, for at most the longest call time-out: the engine must
// not shut down under one, whose cancelled answer would be resumed on the transfer thread.
void finishServerCalls(bw::engine::Engine& engine) {
    constexpr auto kLongest = std::chrono::seconds(30);
    const auto start = std::chrono::steady_clock::now();
    auto callsInFlight = [] { return bw::ApiV2::hasInstance() && bw::ApiV2::Instance().hasCallsInFlight(); };
    while (callsInFlight() && std::chrono::steady_clock::now() - start < kLongest) {
        engine.runFrame(bw::engine::HeadlessDriver::kDefaultFrameTime);
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define BW_LEAK_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BW_LEAK_CHECKED_BUILD 1
#endif
#endif

// Everything the game keeps is stored as it happens (a killed process loses nothing) and the teardown writes
// nothing, so the process ends here rather than releasing the game's objects one by one. Sanitizer builds
// return and tear down, so that leaks are still found.
int endProcess(int exitCode) {
#ifndef BW_LEAK_CHECKED_BUILD
    std::fflush(nullptr);
    std::_Exit(exitCode);
#endif
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    using bw::engine::Log;
    bw::app::Options options;
    if (auto exitCode = bw::app::parseOptions(argc, argv, options)) return *exitCode;
    Log::setThreshold(bw::engine::parseLogLevel(options.logLevel).value_or(bw::engine::LogLevel::Log));

    bw::engine::Engine engine;
    const bw::app::StopSignals stopSignals(engine);
    auto& application = engine.application();
    application.setDataPath(bw::app::findDataRoot(options));
    if (options.dataDir) application.setPersistentDataPath(*options.dataDir);
    Log::log(fmt::format("[Bellwick] Version {} on {}, data {}, user data {}", application.versionText(),
                         application.platformName(), application.dataPath().string(),
                         application.persistentDataPath().string()));

    using bw::engine::Settings;
    Settings::load(
        {application.dataPath() / Settings::kFileName, application.persistentDataPath() / Settings::kFileName});
    if (options.serverUrl) bw::GameConfig::setServerUrl(*options.serverUrl);
#if BW_DEV_BUILD
    bw::GameFeatures::applyDevelopmentSettings();
    bw::devices::FakeStore::applyDevelopmentSettings();
#endif
    using bw::engine::Preferences;
    Preferences::setCurrent(Preferences::openFile(application.persistentDataPath() / Preferences::kFileName));

    std::unique_ptr<bw::app::Display> display;
    try {
        display = std::make_unique<bw::app::Display>(engine, options, application.dataPath());
    } catch (const std::runtime_error& error) {
        Log::error(fmt::format("[Bellwick] No window ({}); --headless runs without one", error.what()));
        return 1;
    }
    // Sounds are found by clip name under data/sounds.
    auto mixer = std::make_unique<bw::audio::MixerOutput>(application.dataPath() / "sounds");
    bw::audio::MixerOutput& sound = *mixer;
    bw::audio::AudioOutput::setCurrent(std::move(mixer));
    bw::installGame(engine);
    if (!bw::app::setUpDeviceStandIns(options, application.dataPath(), application.isDevelopmentBuild())) return 1;
    bw::app::setUpNotificationStore(options, application.persistentDataPath());
    if (options.fireDueNotifications) {
        bw::app::finishDeviceJournal();
        return endProcess(0);
    }
    if (application.isDevelopmentBuild()) {
        // A development build refuses to start with a slot of the start-up left empty, naming each in one line.
        const auto missing = bw::GameManagers::verifyInstalled();
        if (!missing.empty()) {
            Log::error(fmt::format("[Bellwick] Not installed: {}", fmt::join(missing, ", ")));
            return 1;
        }
        bw::engine::GameObject::create("FPSDisplay")->addComponent<bw::debug_gui::FPSDisplay>();
#if BW_DEV_BUILD
        bw::registerDeveloperWidgets();
        bw::startDeveloperMenu();
#endif
    }
    std::optional<bw::app::InputScript> script;
    if ((options.inputScript || options.uiTree) && !application.isDevelopmentBuild()) {
        Log::error("[Bellwick] --input-script and --ui-tree need a development build");
        return 1;
    }
    if (options.inputScript) {
        try {
            script.emplace(bw::app::InputScript::load(*options.inputScript));
        } catch (const bw::app::InputScriptError& error) {
            Log::error(std::string("[Bellwick] ") + error.what());
            return 1;
        }
        script->attach(engine, display->ui(),
                       [&display](const std::filesystem::path& file) { return display->saveScreenshot(file); });
        display->readFramesFor([&script](std::int64_t frame) { return script->readsFrame(frame); });
    }
    bw::app::FirstSceneWatch firstSceneWatch(engine, processStart, options.untilFirstScene);
    if (options.scene && !bw::app::openSceneOption(*options.scene)) return 1;
    if (!options.scene) bw::engine::GameObject::create("Launcher")->addComponent<bw::Launcher>();
    const int exitCode = runFrames(engine, options, stopSignals);
    if (options.uiTree && !bw::app::writeUiTree(*options.uiTree)) return 1;
    finishServerCalls(engine);
    // The endpoints' HTTP client stops here, while the clocks it reads still exist.
    bw::ApiV2::relogin();
    // What the answers of the last calls stored after the quit's flush.
    Preferences::current().flush();
    bw::app::finishDeviceJournal();
    sound.leaveDeviceOpenAtExit();
    bw::audio::AudioOutput::setCurrent(nullptr);
    return endProcess(display->screenshotOk() ? exitCode : 1);
}
