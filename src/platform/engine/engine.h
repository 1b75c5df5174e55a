#pragma once

#include "platform/async/scheduler.h"
#include "platform/engine/application.h"
#include "platform/engine/device_clock.h"
#include "platform/engine/engine_time.h"
#include "platform/engine/object_lifecycle.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/random.h"
#include "platform/engine/repeating_calls.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene_manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace bw::engine {

// Where outer layers plug into the frame: Input (the window's events, before the updates) and Draw (after
// the flush).
enum class FramePhase { Input, Draw };

// The engine: owns the scenes and their objects, the clocks, the task scheduler and the frame loop. One at a
// time; it is the current engine from construction to destruction (tests make a fresh one per test).
//
// Each frame (runFrame) runs these phases in order:
//   1. Input hooks.
//   2. Updates: start for components that have not started, then update of every enabled component of an
//      active object, in the order they were enabled.
//   3. Routine phase: additive scene loads advance, repeating calls that are due, routine steps, then async
//      continuations (the scheduler's frame: posted work, canceled waits, nextFrame / delay waits).
//   4. Late updates.
//   5. Flush: objects and components asked to be destroyed this frame are destroyed.
//   6. Draw hooks.
class Engine {
public:
    // `clock` defaults to the operating system's clocks.
    explicit Engine(std::shared_ptr<DeviceClock> clock = nullptr);
    // Cancels pending async waits, then destroys every object (onDisable / onDestroy run).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine exists.
    static Engine& current();
    static Engine* tryCurrent();

    void runFrame(double unscaledDeltaSeconds);

    Time& time() { return time_; }
    Random& random() { return random_; }
    Application& application() { return application_; }
    SceneManager& scenes() { return scenes_; }
    ObjectTemplates& templates() { return templates_; }
    async::Scheduler& scheduler() { return scheduler_; }
    DeviceClock& deviceClock() const { return *clock_; }
    void setDeviceClock(std::shared_ptr<DeviceClock> clock);

    using HookId = std::uint64_t;
    HookId addPhaseHook(FramePhase phase, std::function<void()> hook);
    void removePhaseHook(HookId id);

    // Tells every enabled component of an active object (onApplicationPause) when the state changes.
    void setApplicationPaused(bool paused);
    bool isApplicationPaused() const { return paused_; }
    // Tells every enabled component of an active object (onApplicationQuit) once; the driver then stops.
    void quit();
    bool isQuitRequested() const { return quitRequested_; }

    ObjectLifecycle& lifecycle() { return lifecycle_; }
    RoutineRunner& routines() { return routines_; }
    RepeatingCalls& repeatingCalls() { return repeatingCalls_; }

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };

    void runHooks(FramePhase phase);
    double realtimeSinceStartup() const;

    // Declared first so that it is destroyed last: continuations may still run while objects go away.
    async::Scheduler scheduler_;
    async::UnhandledFailureHandler previousFailureHandler_;
    std::shared_ptr<DeviceClock> clock_;
    std::int64_t startSteadyMs_;
    Time time_;
    Random random_;
    Application application_;
    RoutineRunner routines_;
    RepeatingCalls repeatingCalls_;
    ObjectLifecycle lifecycle_{routines_, repeatingCalls_};
    SceneManager scenes_;
    ObjectTemplates templates_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace bw::engine
