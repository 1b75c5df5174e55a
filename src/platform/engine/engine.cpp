#include "platform/engine/engine.h"

#include "platform/engine/guarded_call.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <stdexcept>

namespace bw::engine {
namespace {

Engine*& currentEngine() {
    static Engine* engine = nullptr;  // current(): the one alive, from its construction to its destruction.
    return engine;
}

}  // namespace

Engine::Engine(std::shared_ptr<DeviceClock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<SystemDeviceClock>()), startSteadyMs_(clock_->steadyMs()) {
    if (currentEngine()) throw std::logic_error("Only one engine may exist at a time.");
    if (async::Scheduler::current() != &scheduler_) {
        throw std::logic_error("Another task scheduler is current; the engine needs its own.");
    }
    currentEngine() = this;
    previousFailureHandler_ = async::setUnhandledFailureHandler(
        [](std::exception_ptr error) { Log::exception(async::describeException(error)); });
}

Engine::~Engine() {
    scheduler_.shutdown();
    scenes_.destroyAll();
    lifecycle_.flush();
    routines_.stopEverything();
    scheduler_.shutdown();
    async::setUnhandledFailureHandler(std::move(previousFailureHandler_));
    currentEngine() = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine()) throw std::logic_error("There is no engine.");
    return *currentEngine();
}

Engine* Engine::tryCurrent() {
    return currentEngine();
}

double Engine::realtimeSinceStartup() const {
    return static_cast<double>(clock_->steadyMs() - startSteadyMs_) / 1000.0;
}

void Engine::setDeviceClock(std::shared_ptr<DeviceClock> clock) {
    if (!clock) return;
    const double realtime = realtimeSinceStartup();
    clock_ = std::move(clock);
    startSteadyMs_ = clock_->steadyMs() - static_cast<std::int64_t>(realtime * 1000.0);
}

void Engine::runFrame(double unscaledDeltaSeconds) {
    time_.beginFrame(unscaledDeltaSeconds, realtimeSinceStartup());
    scheduler_.beginFrame(time_.deltaTimeSeconds());

    runHooks(FramePhase::Input);

    lifecycle_.runStarts();
    lifecycle_.runUpdates();

    scenes_.advanceLoads(time_.frameCount());
    repeatingCalls_.run();
    routines_.run();
    scheduler_.runFrame();

    lifecycle_.runLateUpdates();
    lifecycle_.flush();

    runHooks(FramePhase::Draw);
}

Engine::HookId Engine::addPhaseHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Engine::removePhaseHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::runHooks(FramePhase phase) {
    std::vector<std::function<void()>> due;
    for (const auto& hook : hooks_) {
        if (hook.phase == phase) due.push_back(hook.run);
    }
    for (auto& run : due) callGuarded(run);
}

void Engine::setApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    lifecycle_.broadcastApplicationPause(paused);
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    lifecycle_.broadcastApplicationQuit();
}

}  // namespace bw::engine
