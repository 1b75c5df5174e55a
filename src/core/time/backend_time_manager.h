#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/subjects/behavior_subject.h"
#include "platform/engine/ref.h"

namespace bw {

class BackendTimeTracker;
class GameTestReaderBool;

// Keeps the offset between the device clock and the game server's clock and decides whether game time is
// valid: not before the first server time, not while the application is paused, not after it was away longer
// than the threshold or the device clock went back (then an update from the server is required), and not
// after an explicit invalidation.
class BackendTimeManager {
public:
    static constexpr std::int64_t kDefaultMinPauseTime = 300'000;
    static constexpr std::string_view kImmediateReloadSwitch = "BackendTimeManager.immediateReload";
    static constexpr std::string_view kFocusDebugSwitch = "BackendTimeManager.focusDebug";

    // Creates the manager and its tracker object (each only once).
    static void start();
    // None until start.
    static BackendTimeManager* Instance();
    // Drops the manager and its tracker, as before start.
    static void dropInstance();

    static std::int64_t minimumPauseTimeTillBackendUpdate();
    // Stores the milliseconds, or 0 while the immediate-reload developer switch is on.
    static void setMinimumPauseTimeTillBackendUpdate(std::int64_t ms);
    static GameTestReaderBool& debugImmediateReload();
    static GameTestReaderBool& debugViaGameFocus();

    bool isTimeValid() const;
    // Takes the server time of a log-in answer: time becomes valid and the offset is device now minus it.
    void setBackendTime(std::int64_t backendTime);
    // Valid clears the manual and pause invalidity; the update-required flag becomes the opposite.
    void setTimeValidity(bool isValid);
    // Invalid until the next setBackendTime.
    void markTimeAsInvalid();

    // Suspensions of the away-time check (purchases, videos, interactive loading); each pause is balanced by a
    // resume. Without a manager (before start) they do nothing.
    static void pauseTimeChecks();
    static void resumeTimeChecks();
    // The next pause is not recorded and the next resume does no check.
    static void doNotCheckTimeNextResume();

    // Device time minus server time, in milliseconds.
    BehaviorSubject<std::int64_t>& backendTimeToDeviceTime() { return backendTimeToDeviceTime_; }
    const BehaviorSubject<std::int64_t>& backendTimeToDeviceTime() const { return backendTimeToDeviceTime_; }
    BehaviorSubject<bool>& isBackendTimeUpdateRequired() { return isBackendTimeUpdateRequired_; }
    const BehaviorSubject<bool>& isBackendTimeUpdateRequired() const { return isBackendTimeUpdateRequired_; }

    bool isGamePaused() const { return isGamePaused_; }
    std::int32_t pausedTimeChecks() const { return pausedTimeChecks_; }
    BackendTimeTracker* timeTracker() const { return timeTracker_.get(); }

    // The application's pause and resume, from the tracker.
    void onGamePaused();
    void onGameResumed();

private:
    void checkTime(std::int64_t savedTime);

    bool skipTimeCheck_ = false;
    std::int32_t pausedTimeChecks_ = 0;
    BehaviorSubject<std::int64_t> backendTimeToDeviceTime_{0};
    BehaviorSubject<bool> isBackendTimeUpdateRequired_{true};
    engine::Ref<BackendTimeTracker> timeTracker_;
    bool isTimeManuallyInvalid_ = false;
    bool isGamePaused_ = false;
    std::int64_t gamePauseTime_ = 0;
};

}  // namespace bw
