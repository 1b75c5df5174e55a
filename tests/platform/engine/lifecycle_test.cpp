/*
 * Fixes which component callbacks run, in what order and in which frame, as objects are created,
 * enabled, reparented and destroyed. A Recorder component writes its label and the callback name
 * into the fixture's trace, and the tests compare that trace after each change. Awake, enable and
 * disable callbacks run inside the call that causes them, while start, update, late update and
 * destruction wait for a stepped frame.
 */
#include "platform/engine/component.h"
#include "recorder.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bw::engine {
namespace {

using test::Recorder;
using Trace = std::vector<std::string>;

class Lifecycle : public test::EngineFixture {
protected:
    // Hands over the trace and leaves it empty, so each comparison covers only the callbacks since
    // the last one.
    Trace takeTrace() { return std::exchange(trace, {}); }
    Trace trace;
};

TEST_F(Lifecycle, CallbacksRunInTheDocumentedOrder) {
    GameObject* object = GameObject::create("Object");
    Recorder* recorder = object->addComponent<Recorder>(trace, "r");
    EXPECT_EQ(takeTrace(), (Trace{"r.awake", "r.onEnable"}));

    step();
    EXPECT_EQ(takeTrace(), (Trace{"r.start", "r.update", "r.lateUpdate"}));
    step();
    EXPECT_EQ(takeTrace(), (Trace{"r.update", "r.lateUpdate"}));

    recorder->setEnabled(false);
    // Stepped while disabled to show that no update runs. The start callback does not come a
    // second time after enabling either.
    step();
    recorder->setEnabled(true);
    EXPECT_EQ(takeTrace(), (Trace{"r.onDisable", "r.onEnable"}));

    destroy(object);
    EXPECT_TRUE(takeTrace().empty());  // deferred
    // The object lives through the whole frame, updates included, before it is disabled and
    // destroyed.
    step();
    EXPECT_EQ(takeTrace(), (Trace{"r.update", "r.lateUpdate", "r.onDisable", "r.onDestroy"}));
}

TEST_F(Lifecycle, AwakeWaitsForTheFirstActivation) {
    GameObject* parent = GameObject::create("Parent");
    parent->setActive(false);
    GameObject* child = GameObject::create("Child", parent);
    child->addComponent<Recorder>(trace, "c");
    step();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true. Only the flag combined with its ancestors is false, and
    // that one decides whether callbacks run.
    EXPECT_TRUE(child->activeSelf());

    parent->setActive(true);
    EXPECT_EQ(takeTrace(), (Trace{"c.awake", "c.onEnable"}));
    // A second round of deactivation and activation repeats the enable callbacks but not awake,
    // which comes once.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(takeTrace(), (Trace{"c.onDisable", "c.onEnable"}));
}

TEST_F(Lifecycle, ADisabledComponentAwakesButIsNotEnabledOrUpdated) {
    GameObject* object = GameObject::create("Object");
    // The object has to be inactive first, because adding to an active one would run awake and
    // onEnable before the component could be disabled.
    object->setActive(false);
    Recorder* recorder = object->addComponent<Recorder>(trace, "r");
    recorder->setEnabled(false);
    object->setActive(true);
    step();
    EXPECT_EQ(takeTrace(), Trace{"r.awake"});
    recorder->setEnabled(true);
    step();
    EXPECT_EQ(takeTrace(), (Trace{"r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
}

TEST_F(Lifecycle, AnObjectNeverActiveGetsNoDestroyCallback) {
    GameObject* object = GameObject::create("Object");
    object->setActive(false);
    object->addComponent<Recorder>(trace, "r");
    // Awake has not run, so there is nothing for onDestroy to pair with and the trace stays empty.
    destroy(object);
    step();
    EXPECT_TRUE(trace.empty());
}

// Adds a component from inside the update pass, once, to test changing the component set while it
// is being walked.
class Spawner : public Component {
public:
    Spawner(Trace& trace) : trace_(trace) {}

protected:
    void update() override {
        if (spawned_) return;
        spawned_ = true;
        gameObject().addComponent<Recorder>(trace_, "late");
    }

private:
    Trace& trace_;
    bool spawned_ = false;
};

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    GameObject::create("Object")->addComponent<Spawner>(trace);
    step();
    // Awake and onEnable run inside addComponent, but the newcomer gets neither update nor
    // lateUpdate in the frame that created it.
    EXPECT_EQ(takeTrace(), (Trace{"late.awake", "late.onEnable"}));
    step();
    EXPECT_EQ(takeTrace(), (Trace{"late.start", "late.update", "late.lateUpdate"}));
}

class Throwing : public Component {
protected:
    void update() override { throw std::runtime_error("update failed"); }
};

TEST_F(Lifecycle, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    GameObject* object = GameObject::create("Object");
    // Added ahead of the recorder, so the exception is thrown before the recorder's turn and must
    // not end the pass.
    object->addComponent<Throwing>();
    object->addComponent<Recorder>(trace, "r");
    step();
    EXPECT_EQ(takeTrace(), (Trace{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
    EXPECT_TRUE(logContains("update failed", LogLevel::Exception));
}

TEST_F(Lifecycle, DeactivationReachesDescendantsParentFirst) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("Child", parent);
    parent->addComponent<Recorder>(trace, "p");
    child->addComponent<Recorder>(trace, "c");
    // Drops the awake and onEnable entries so that only the deactivation is compared.
    takeTrace();
    parent->setActive(false);
    EXPECT_EQ(takeTrace(), (Trace{"p.onDisable", "c.onDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifecycle, MovingUnderAnInactiveParentDeactivates) {
    GameObject* inactive = GameObject::create("Inactive");
    inactive->setActive(false);
    GameObject* object = GameObject::create("Object");
    object->addComponent<Recorder>(trace, "r");
    takeTrace();
    // The object's own flag is untouched. Its new parent makes it inactive, and moving it back to
    // the root enables it again.
    object->setParent(inactive);
    EXPECT_EQ(takeTrace(), Trace{"r.onDisable"});
    object->setParent(nullptr);
    EXPECT_EQ(takeTrace(), Trace{"r.onEnable"});
}

TEST_F(Lifecycle, PauseResumeAndQuitReachEnabledComponentsOfActiveObjects) {
    GameObject::create("Active")->addComponent<Recorder>(trace, "a");
    GameObject* inactive = GameObject::create("Inactive");
    inactive->addComponent<Recorder>(trace, "i");
    inactive->setActive(false);
    takeTrace();

    engine().setApplicationPaused(true);
    // Pausing while paused and quitting twice are ignored, so one entry of each kind is expected.
    engine().setApplicationPaused(true);
    engine().setApplicationPaused(false);
    engine().quit();
    engine().quit();
    EXPECT_EQ(takeTrace(), (Trace{"a.pause", "a.resume", "a.quit"}));
    EXPECT_TRUE(engine().isQuitRequested());
}

TEST_F(Lifecycle, ComponentsAreMadeOnlyThroughAddComponent) {
    // Direct construction throws, so a component cannot exist without the object it belongs to.
    EXPECT_THROW(Recorder(trace, "x"), std::logic_error);
}

}  // namespace
}  // namespace bw::engine
