/*
 * Holds the clock offset and a validity verdict made of three flags: paused, update required and
 * manually invalid. The tracker created by start reports pause and resume; a resume measures the
 * time away in checkTime, and an absence that is too long or negative raises the update-required
 * flag. setBackendTime ends all three kinds of invalidity and stores a new offset.
 */
#include "core/time/backend_time_manager.h"

#include <fmt/format.h>

#include "core/storage/key_value_reader.h"
#include "core/time/backend_time_tracker.h"
#include "core/time/time_utils_ms.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bw {
namespace {

// The threshold and the switches live outside the manager, so they can be used before start and
// keep their values through dropInstance.
struct ManagerState {
    std::unique_ptr<BackendTimeManager> instance;
    std::int64_t minPauseTime = BackendTimeManager::kDefaultMinPauseTime;
    std::unique_ptr<GameTestReaderBool> immediateReload;
    std::unique_ptr<GameTestReaderBool> focusDebug;
};

ManagerState& state() {
    static ManagerState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

GameTestReaderBool& developerSwitch(std::unique_ptr<GameTestReaderBool>& reader, std::string_view name) {
    if (!reader) reader = std::make_unique<GameTestReaderBool>(std::string(name));
    return *reader;
}

}  // namespace

void BackendTimeManager::start() {
    auto& instance = state().instance;
    if (!instance) instance = std::make_unique<BackendTimeManager>();
    // An existing tracker means an earlier call did the work, so a repeated start adds no second
    // object.
    if (instance->timeTracker_) return;
    engine::GameObject* object = engine::GameObject::create("BackendTimeTracker");
    object->dontDestroyOnLoad();
    instance->timeTracker_ = object->addComponent<BackendTimeTracker>();
}

BackendTimeManager* BackendTimeManager::Instance() {
    return state().instance.get();
}

void BackendTimeManager::dropInstance() {
    if (BackendTimeManager* manager = Instance()) {
        // The object is reached through the manager's reference, so it has to be destroyed before
        // the manager is reset.
        if (BackendTimeTracker* tracker = manager->timeTracker()) engine::destroy(&tracker->gameObject());
    }
    state().instance.reset();
}

std::int64_t BackendTimeManager::minimumPauseTimeTillBackendUpdate() {
    return state().minPauseTime;
}

void BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(std::int64_t ms) {
    // The switch is consulted at this moment only; flipping it later leaves the stored threshold
    // alone until the next call.
    state().minPauseTime = debugImmediateReload().value() ? 0 : ms;
}

GameTestReaderBool& BackendTimeManager::debugImmediateReload() {
    return developerSwitch(state().immediateReload, kImmediateReloadSwitch);
}

GameTestReaderBool& BackendTimeManager::debugViaGameFocus() {
    return developerSwitch(state().focusDebug, kFocusDebugSwitch);
}

bool BackendTimeManager::isTimeValid() const {
    return !isGamePaused_ && !isBackendTimeUpdateRequired_.value() && !isTimeManuallyInvalid_;
}

void BackendTimeManager::setBackendTime(std::int64_t backendTime) {
    // The device clock is read first, so time spent in setTimeValidity does not enter the offset.
    // Device 105000 and server 100000 give 5000.
    const std::int64_t deviceNow = TimeUtilsMS::DeviceNow();
    setTimeValidity(true);
    backendTimeToDeviceTime_.setValue(deviceNow - backendTime);
    gamePauseTime_ = 0;
}

void BackendTimeManager::setTimeValidity(bool isValid) {
    if (isValid) {
        isTimeManuallyInvalid_ = false;
        isGamePaused_ = false;
    }
    // Passing false raises this flag only; the pause and manual flags keep their values.
    isBackendTimeUpdateRequired_.setValue(!isValid);
}

void BackendTimeManager::markTimeAsInvalid() {
    isTimeManuallyInvalid_ = true;
}

void BackendTimeManager::pauseTimeChecks() {
    if (BackendTimeManager* manager = Instance()) ++manager->pausedTimeChecks_;
}

void BackendTimeManager::resumeTimeChecks() {
    BackendTimeManager* manager = Instance();
    if (!manager) return;
    // A resume without its pause takes the count to -1; it goes back to 0 so that the next pause
    // still counts as one.
    if (--manager->pausedTimeChecks_ < 0) {
        engine::Log::exception("Wrong time resume");
        manager->pausedTimeChecks_ = 0;
    }
}

void BackendTimeManager::doNotCheckTimeNextResume() {
    if (BackendTimeManager* manager = Instance()) manager->skipTimeCheck_ = true;
}

void BackendTimeManager::onGamePaused() {
    // Neither the flag nor the pause time is set here, so the matching resume finds no pause and
    // runs no check.
    if (skipTimeCheck_ || pausedTimeChecks_ > 0) {
        engine::Log::warning("[BackendTimeManager] skipping time check");
        return;
    }
    // A repeated pause keeps the first start time, so the whole absence is measured.
    if (isGamePaused_) return;
    engine::Log::warning("[BackendTimeManager] Game Pause. Time Frozen");
    isGamePaused_ = true;
    gamePauseTime_ = TimeUtilsMS::DeviceNow();
}

void BackendTimeManager::onGameResumed() {
    if (isGamePaused_) {
        isGamePaused_ = false;
        // Checks were suspended after this pause was recorded, so it ends without one.
        if (pausedTimeChecks_ > 0) return;
        if (!skipTimeCheck_) checkTime(gamePauseTime_);
    }
    skipTimeCheck_ = false;
}

void BackendTimeManager::checkTime(std::int64_t savedTime) {
    const std::int64_t elapsed = TimeUtilsMS::DeviceNow() - savedTime;
    // With the default threshold, 300000 ms away still passes and 300001 does not. A negative
    // value means the device clock went back, so the stored offset no longer fits it.
    const bool outdated = elapsed > state().minPauseTime || elapsed < 0;
    // An update that is already required stays required even after a short absence; the result is
    // only logged.
    if (isBackendTimeUpdateRequired_.value()) {
        engine::Log::warning(fmt::format("[BackendTimeManager] Backend refresh in progress. UpdateNeeded: {}",
                                         outdated ? "True" : "False"));
        return;
    }
    if (outdated) {
        engine::Log::warning("[BackendTimeManager] Time Outdated. Sending backend refresh.");
        setTimeValidity(false);
    } else {
        engine::Log::warning("[BackendTimeManager] Time is OK.");
        // Valid again, except that a manual invalidation lasts until the next server time.
        isGamePaused_ = false;
        isBackendTimeUpdateRequired_.setValue(false);
    }
}

}  // namespace bw
