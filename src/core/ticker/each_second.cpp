/*
 * Drives the periodic signals and the next-frame queue from one engine component, which the static
 * calls reach through Instance(). Its start() sets up the repeating second tick, the endless frame
 * routine and the UI thread queue. In a frame the routine runs the queued callbacks first and
 * raises the frame signal after them, which is also what sets the UI thread queue going.
 */
#include "core/ticker/each_second.h"

#include "core/ticker/logged_call.h"
#include "core/ticker/ui_thread.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

#include <string>
#include <utility>

namespace bw {
namespace {

constexpr double kSecond = 1.0;

engine::Ref<EachSecond>& instance() {
    static engine::Ref<EachSecond> ticker;  // Instance storage (core/runtime/singleton.h).
    return ticker;
}

}  // namespace

EachSecond& EachSecond::Instance() {
    if (EachSecond* ticker = instance().get()) return *ticker;
    engine::GameObject* object = engine::GameObject::create(std::string(kObjectName));
    EachSecond* ticker = object->addComponent<EachSecond>();
    object->dontDestroyOnLoad();
    instance() = ticker;
    return *ticker;
}

engine::RoutineId EachSecond::startRoutine(engine::Routine routine) {
    // Qualified with Component, because the static startRoutine of this class hides the inherited
    // one of the same name.
    return Instance().Component::startRoutine(std::move(routine));
}

void EachSecond::onNextFrame(CallbackVoid callback) {
    Instance().nextFrameTasks_.push_back(std::move(callback));
}

void EachSecond::waitSeconds(double afterSeconds, CallbackVoid callback) {
    startRoutine(callAfter(afterSeconds, std::move(callback)));
}

void EachSecond::waitSecondsInObject(engine::Component& obj, double afterSeconds, CallbackVoid callback) {
    obj.startRoutine(callAfter(afterSeconds, std::move(callback)));
}

void EachSecond::onSplashScreenGone(const CallbackVoid& callback) {
    callback();
}

// Both parameters are taken by value, so the routine keeps its own copies across the wait, when
// the caller's arguments may be gone.
engine::Routine EachSecond::callAfter(double afterSeconds, CallbackVoid callback) {
    const engine::WaitSeconds wait{afterSeconds};
    co_await wait;
    callback();
}

void EachSecond::start() {
    invokeRepeating([this] { onEachSecond(); }, kSecond, kSecond);
    Component::startRoutine(everyFrame());
    UIThread::init(*this);
}

void EachSecond::onEachSecond() {
    signalEachSecond.invoke();
}

void EachSecond::onApplicationPause(bool paused) {
    if (paused) {
        signalOnPause.invoke();
    } else {
        signalOnResume.invoke();
    }
}

void EachSecond::onApplicationQuit() {
    signalOnQuit.invoke();
}

engine::Routine EachSecond::everyFrame() {
    // A second routine ends here; otherwise the frame signal would be raised twice per frame.
    if (everyFrameIsRunning_) co_return;
    everyFrameIsRunning_ = true;
    for (;;) {
        co_await engine::WaitFrame{};
        runNextFrameTasks();
        // A failing listener is logged, so that it cannot stop the ticker.
        callLogged([this] { signalEachFrame.invoke(); });
    }
}

// Callbacks queued while these run go to the other list, for the next frame.
void EachSecond::runNextFrameTasks() {
    // After the swap, nextFrameTasks_ is the list emptied last time, so a callback that queues
    // another cannot invalidate the loop below. The two vectors trade places and keep their
    // capacity from frame to frame.
    std::swap(nextFrameTasks_, thisFrameTasks_);
    if (thisFrameTasks_.empty()) return;
    for (const CallbackVoid& task : thisFrameTasks_) callLogged(task);
    // Without this the next swap would bring the same callbacks back and run them again.
    thisFrameTasks_.clear();
}

}  // namespace bw
