/*
 * Runs coroutines on a host component and checks when they start, resume, end and fail.
 * startRoutine executes the body up to its first suspension, and step() then resumes it in the
 * routine phase of the frame. The counting tests use an int that the coroutine holds by reference,
 * so the expected value is one for the start plus one for each resumed frame. Others nest routines
 * or mix them with tasks in both directions.
 */
#include "platform/engine/routine.h"
#include "platform/async/completion_source.h"
#include "platform/engine/component.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bw::engine {
namespace {

class Host : public Component {};

// Has no end of its own, so it runs until something stops it. After n resumed frames steps is n +
// 1, because the increment precedes the wait.
Routine countFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitFrame{};
    }
}

Routine waitThenMark(double seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

class Routines : public test::EngineFixture {
protected:
    Host* makeHost(GameObject* parent = nullptr) { return GameObject::create("Host", parent)->addComponent<Host>(); }
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndOneStepPerFrameAfter) {
    int steps = 0;
    makeHost()->startRoutine(countFrames(steps));
    EXPECT_EQ(steps, 1);
    step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(Routines, WaitSecondsCountsScaledTime) {
    bool done = false;
    makeHost()->startRoutine(waitThenMark(1.0, done));
    // At 60 frames per second one second is up on frame 60, so 59 frames must not be enough.
    step(59);
    EXPECT_FALSE(done);
    step();
    EXPECT_TRUE(done);

    bool slow = false;
    engine().time().setTimeScale(0.5f);
    makeHost()->startRoutine(waitThenMark(1.0, slow));
    // At half scale a frame adds 1/120 s, so the same second takes 120 frames.
    step(119);
    EXPECT_FALSE(slow);
    step();
    EXPECT_TRUE(slow);
}

TEST_F(Routines, EndsWithoutResumingWhenItsHostIsDestroyed) {
    int steps = 0;
    Host* host = makeHost();
    host->startRoutine(countFrames(steps));
    step(2);
    destroy(host);
    step();  // the update/routine phases of this frame still run, the flush ends it
    const int atDestruction = steps;
    step(5);
    EXPECT_EQ(steps, atDestruction);
    EXPECT_EQ(engine().routines().runningCount(), 0u);
}

TEST_F(Routines, EndsWhenItsObjectOrAnAncestorIsDeactivated) {
    int steps = 0;
    GameObject* ancestor = GameObject::create("Ancestor");
    Host* host = makeHost(ancestor);
    host->startRoutine(countFrames(steps));
    ancestor->setActive(false);
    // Switching back on doesn't revive the routine: deactivation ended it for good, so steps keeps
    // the 1 from the start.
    ancestor->setActive(true);
    step(5);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine().routines().runningCount(), 0u);
}

TEST_F(Routines, DisablingTheHostComponentDoesNotStopIt) {
    int steps = 0;
    Host* host = makeHost();
    host->startRoutine(countFrames(steps));
    host->setEnabled(false);
    step(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    int steps = 0;
    Host* host = makeHost();
    host->gameObject().setActive(false);
    // The body hasn't run when it is handed over, so a refused start leaves steps at 0 and returns
    // an id that tests false.
    EXPECT_FALSE(host->startRoutine(countFrames(steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(logContains("inactive", LogLevel::Error));
}

TEST_F(Routines, StopRoutineAndStopAllRoutines) {
    int first = 0;
    int second = 0;
    Host* host = makeHost();
    RoutineId id = host->startRoutine(countFrames(first));
    host->startRoutine(countFrames(second));
    host->stopRoutine(id);
    step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    host->stopAllRoutines();
    step();
    EXPECT_EQ(second, 2);
}

Routine stopsItself(Component& host, int& steps) {
    ++steps;
    co_await WaitFrame{};
    ++steps;
    // Stopping doesn't cut the running step short; the routine just isn't resumed after its next
    // co_await, so steps ends at 2 and the third increment is not reached.
    host.stopAllRoutines();
    co_await WaitFrame{};
    ++steps;
}

TEST_F(Routines, ARoutineMayStopItself) {
    int steps = 0;
    Host* host = makeHost();
    host->startRoutine(stopsItself(*host, steps));
    step(3);
    EXPECT_EQ(steps, 2);
}

Routine child(std::vector<std::string>& trace) {
    trace.push_back("child 1");
    co_await WaitFrame{};
    trace.push_back("child 2");
}

Routine parent(std::vector<std::string>& trace) {
    trace.push_back("parent 1");
    // The child's first part runs inside this await, without a frame passing, and its end resumes
    // the parent in the same frame: one step adds both "child 2" and "parent 2".
    co_await child(trace);
    trace.push_back("parent 2");
    co_await WaitFrame{};
    trace.push_back("parent 3");
}

TEST_F(Routines, ANestedRoutineRunsInPlaceAndTheParentGoesOnWhenItEnds) {
    std::vector<std::string> trace;
    makeHost()->startRoutine(parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent 1", "child 1"}));
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
    step();
    EXPECT_EQ(trace.back(), "parent 3");
}

Routine failingChild() {
    // Waits first so that the exception arises in a resumed frame, not inside startRoutine.
    co_await WaitFrame{};
    throw std::runtime_error("child failed");
}

Routine catchingParent(std::string& caught) {
    try {
        co_await failingChild();
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
}

Routine failing() {
    co_await WaitFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(Routines, FailuresReachTheParentOrTheLog) {
    std::string caught;
    makeHost()->startRoutine(catchingParent(caught));
    makeHost()->startRoutine(failing());
    step();
    EXPECT_EQ(caught, "child failed");
    EXPECT_TRUE(logContains("routine failed", LogLevel::Exception));
}

Routine awaitTask(async::Task<int> task, int& got) {
    got = co_await task;
}

TEST_F(Routines, AwaitsATaskAndResumesInTheRoutinePhaseAfterItCompletes) {
    async::CompletionSource<int> source;
    int got = 0;
    makeHost()->startRoutine(awaitTask(source.task(), got));
    step(3);
    // Completing the task doesn't resume the routine on the spot; got changes only in the next
    // step.
    source.setResult(9);
    EXPECT_EQ(got, 0);
    step();
    EXPECT_EQ(got, 9);
}

Routine twoFrames(int& steps) {
    ++steps;
    co_await WaitFrame{};
    ++steps;
    co_await WaitFrame{};
    ++steps;
}

async::Task<int> awaitRoutine(int& steps) {
    co_await twoFrames(steps);
    co_return steps;
}

TEST_F(Routines, ATaskMayAwaitARoutine) {
    int steps = 0;
    async::Task<int> task = awaitRoutine(steps);
    // The task runs at once up to the routine's first wait. The two waits then take two frames,
    // giving three increments.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(stepUntilCompleted(task), 3);
    EXPECT_EQ(engine().time().frameCount(), 2);
}

}  // namespace
}  // namespace bw::engine
