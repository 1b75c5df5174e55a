/*
 * Runs the one-time process set-up when the launcher component wakes, then starts the loading
 * tree. awake sets the camera flag and starts a routine, which calls initGame and removes the
 * launcher object. Flags kept for the whole process make a second launcher skip the set-up.
 */
#include "shell/entry/launcher.h"

#include <locale>

#include "core/time/backend_time_manager.h"
#include "core/time/time_utils_ms.h"
#include "core/translation/device_locale.h"
#include "platform/crypto/guid.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/entry/start_up_services.h"

namespace bw {

namespace {

struct LauncherFlags {
    bool gameInitialised = false;
    bool disableCameras = false;
};

LauncherFlags& flags() {
    // Per-run state of the launch.
    static LauncherFlags state;
    return state;
}

engine::Routine launch(engine::GameObject& launcherObject) {
    if (const auto& setShowDebug = StartUpServices::current().setAnrShowDebug) setShowDebug(false);
    Launcher::initGame();
    engine::destroy(&launcherObject);
    // The co_await also makes this function a coroutine, which its return type requires.
    co_await engine::WaitFrame{};
}

}  // namespace

void Launcher::initGame() {
    if (flags().gameInitialised) return;
    // Set before the work, so a nested or later call returns at once.
    flags().gameInitialised = true;
    const std::string culture = cultureName();
    engine::Log::log("[Launcher] Culture " + culture);
    // Stream formatting that uses the global locale then no longer varies by device; the culture
    // is kept only for the log and crash data.
    std::locale::global(std::locale::classic());
    engine::Log::setCrashMetadata("SessionId", crypto::Guid::newGuid().toString());
    engine::Log::setCrashMetadata("Culture", culture);
    TimeUtilsMS::setDebugAdjustTime(0);
    TimeUtilsMS::setBackendTimeOnly(true);
    BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(kMinPauseTimeTillBackendUpdateMs);
    // Started after the time settings above, so it begins with them in force.
    BackendTimeManager::start();
    InitialGameLoader::startInitialLoading();
}

bool Launcher::disableCameras() {
    return flags().disableCameras;
}

std::string Launcher::cultureName() {
    const std::optional<DeviceLocale> locale = DeviceLocale::current();
    if (!locale || locale->language.empty()) return "";
    // Language "en" with region "US" gives "en-US"; without a region it gives "en".
    return locale->region.empty() ? locale->language : locale->language + "-" + locale->region;
}

void Launcher::awake() {
    // Set before the routine starts, so it already holds while initGame runs.
    flags().disableCameras = true;
    startRoutine(launch(gameObject()));
}

}  // namespace bw
