/*
 * Pins down the order of work inside one engine frame by letting a component, a routine, a task
 * and two phase hooks write their names into one shared trace. Each test steps the engine a known
 * number of frames and compares the trace or the clock readings.
 */
#include "platform/async/scheduler.h"
#include "platform/engine/component.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::engine {
namespace {

using Trace = std::vector<std::string>;

class PhaseProbe : public Component {
public:
    explicit PhaseProbe(Trace& trace) : trace_(trace) {}

protected:
    void update() override { trace_.push_back("update"); }
    void lateUpdate() override { trace_.push_back("lateUpdate"); }
    // Destruction is deferred, so this callback marks the point in the frame where pending
    // destroys are carried out.
    void onDestroy() override { trace_.push_back("flush"); }

private:
    Trace& trace_;
};

// Loops for good, so it adds one entry for each frame it is resumed in.
Routine routineProbe(Trace& trace) {
    for (;;) {
        co_await WaitFrame{};
        trace.push_back("routine");
    }
}

async::Task<> continuationProbe(Trace& trace) {
    co_await async::nextFrame();
    trace.push_back("continuation");
}

class FramePhases : public test::EngineFixture {
protected:
    Trace trace;
};

TEST_F(FramePhases, RunInTheDocumentedOrder) {
    engine().addPhaseHook(FramePhase::Input, [this] { trace.push_back("input"); });
    engine().addPhaseHook(FramePhase::Draw, [this] { trace.push_back("draw"); });
    GameObject* object = GameObject::create("Probe");
    PhaseProbe* probe = object->addComponent<PhaseProbe>(trace);
    probe->startRoutine(routineProbe(trace));
    async::Task<> continuation = continuationProbe(trace);
    // Requested before the step, yet the object still gets its update, routine and lateUpdate in
    // that frame. Its onDestroy comes after them and before the draw hook.
    destroy(object);

    step();
    EXPECT_EQ(trace, (Trace{"input", "update", "routine", "continuation", "lateUpdate", "flush", "draw"}));
}

TEST_F(FramePhases, ARemovedHookNoLongerRuns) {
    auto id = engine().addPhaseHook(FramePhase::Draw, [this] { trace.push_back("draw"); });
    step();
    engine().removePhaseHook(id);
    step();
    EXPECT_EQ(trace, Trace{"draw"});
}

TEST_F(FramePhases, TimeAdvancesAtTheStartOfEachFrame) {
    EXPECT_EQ(engine().time().frameCount(), 0);
    // Neither -1 can come from the clock, so a hook that did not run would fail the checks.
    float seenDelta = -1.0f;
    std::int64_t seenFrame = -1;
    engine().addPhaseHook(FramePhase::Input, [&] {
        seenDelta = engine().time().deltaTime();
        seenFrame = engine().time().frameCount();
    });
    step();
    // The count goes from 0 to 1 before the input hooks run, so the first frame is number 1 for
    // all of them.
    EXPECT_EQ(seenFrame, 1);
    EXPECT_FLOAT_EQ(seenDelta, static_cast<float>(kFrameTime));
}

}  // namespace
}  // namespace bw::engine
