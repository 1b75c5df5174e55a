#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

#include <string_view>
#include <vector>

namespace bw {

// The game's ticker: one persistent scene object, made on first use, that raises a signal each second of
// scaled game time and each frame, runs callbacks queued for the next frame, hosts routines for code without
// an object of its own, and raises the application's pause, resume and quit. Main thread only.
class EachSecond : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "[EachSecond]";

    EachSecond() = default;

    // The ticker; a new one when there is none or its object was destroyed.
    static EachSecond& Instance();

    // Starts a routine hosted by the ticker.
    static engine::RoutineId startRoutine(engine::Routine routine);
    // Runs the callback in the routine phase of the next frame, after the ones queued before it. A failing
    // callback is logged and the others still run.
    static void onNextFrame(CallbackVoid callback);
    // Calls back after afterSeconds of scaled game time, on the ticker, so also after the caller is gone.
    static void waitSeconds(double afterSeconds, CallbackVoid callback);
    // The same wait hosted by obj: no call when its object is destroyed or deactivated first.
    static void waitSecondsInObject(engine::Component& obj, double afterSeconds, CallbackVoid callback);
    // There is no splash screen: calls back at once.
    static void onSplashScreenGone(const CallbackVoid& callback);

    SignalVoid signalEachSecond;
    SignalVoid signalOnPause;
    SignalVoid signalOnResume;
    // Raised in the routine phase of every frame, after the next-frame callbacks.
    SignalVoid signalEachFrame;
    // Raised once when the application is asked to quit.
    SignalVoid signalOnQuit;

protected:
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void onEachSecond();
    engine::Routine everyFrame();
    void runNextFrameTasks();
    static engine::Routine callAfter(double afterSeconds, CallbackVoid callback);

    std::vector<CallbackVoid> nextFrameTasks_;
    std::vector<CallbackVoid> thisFrameTasks_;
    bool everyFrameIsRunning_ = false;
};

}  // namespace bw
