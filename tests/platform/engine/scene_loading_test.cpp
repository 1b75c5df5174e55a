/*
 * Checks how scenes are registered, loaded, activated and unloaded. A registered builder fills a
 * root object; an async load advances with the steps, while loadScene builds the scene before it
 * returns. Recorder entries from "Town" show when callbacks run, and Ref handles show when objects
 * vanish, which happens at the flush inside step(). Activation can be held back, which has to be
 * set before the load gets that far.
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

class Scenes : public test::EngineFixture {
protected:
    void SetUp() override {
        // Registering only stores the builder, so the trace stays empty until a test loads "Town".
        engine().scenes().registerScene("Town", [this](GameObject& root) {
            root.addComponent<Recorder>(trace, "town");
            GameObject::create("Sky");  // a further root of the same scene
            GameObject::create("House", &root);
        });
    }
    SceneManager& scenes() { return engine().scenes(); }
    Trace trace;
};

TEST_F(Scenes, AnAdditiveLoadWaitsAtNineTenthsUntilActivationIsAllowed) {
    auto load = scenes().loadSceneAsync("Town");
    load->setAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        step();
        progress.push_back(load->progress());
    }
    // Each step adds 0.3 until the load stops at 0.9. While it is held there, no callback has run
    // and the scene can't be found by name.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(scenes().sceneByName("Town"), nullptr);

    load->setAllowSceneActivation(true);
    step();
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    // No "town.start" yet: the step that activates the scene ends after awake and onEnable.
    EXPECT_EQ(trace, (Trace{"town.awake", "town.onEnable"}));
    EXPECT_TRUE(load->completion().isCompleted());

    Scene* town = load->scene();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(scenes().sceneByName("Town"), town);
    ASSERT_EQ(town->rootCount(), 2u);
    EXPECT_EQ(town->rootObjects()[0]->name(), "Town");
    EXPECT_EQ(town->rootObjects()[1]->name(), "Sky");
    EXPECT_NE(town->rootObjects()[0]->find("House"), nullptr);
    EXPECT_NE(&scenes().activeScene(), town);  // additive: the active scene stays
}

TEST_F(Scenes, ComponentsOfTheBuiltSceneAwakeOnlyAfterTheBuilderIsDone) {
    bool sawChildDuringAwake = false;
    class Probe : public Component {
    public:
        explicit Probe(bool& saw) : saw_(saw) {}

    protected:
        // Probe is added before "Later", so finding the child shows that awake was put off until
        // the builder returned.
        void awake() override { saw_ = gameObject().find("Later") != nullptr; }

    private:
        bool& saw_;
    };
    scenes().registerScene("Probe", [&](GameObject& root) {
        root.addComponent<Probe>(sawChildDuringAwake);
        GameObject::create("Later", &root);
    });
    ASSERT_NE(scenes().loadScene("Probe"), nullptr);
    EXPECT_TRUE(sawChildDuringAwake);
}

TEST_F(Scenes, LoadingAnUnknownSceneFailsCleanly) {
    auto load = scenes().loadSceneAsync("Nowhere");
    // An unknown name is settled inside the call, so no step is needed to see the failure.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(load->scene(), nullptr);
    EXPECT_TRUE(load->completion().isFaulted());
    EXPECT_TRUE(logContains("Scene 'Nowhere' can't be loaded", LogLevel::Error));
    EXPECT_EQ(scenes().loadScene("Nowhere"), nullptr);
}

TEST_F(Scenes, AFailingBuilderFailsTheLoadAndLeavesNoObjects) {
    scenes().registerScene("Broken", [](GameObject& root) {
        GameObject::create("Part", &root);
        // Thrown with the root and one part already built, so the failure meets a half-built
        // scene.
        throw std::runtime_error("no walls");
    });
    auto load = scenes().loadSceneAsync("Broken");
    step(4);
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(logContains("no walls", LogLevel::Exception));
    EXPECT_EQ(scenes().sceneByName("Broken"), nullptr);
}

TEST_F(Scenes, LoadingDirectlyReplacesTheLoadedScenesButNotTheSurvivors) {
    GameObject* survivor = GameObject::create("Ticker");
    survivor->dontDestroyOnLoad();
    Ref<GameObject> loose = GameObject::create("Loose");
    Scene* town = scenes().loadScene("Town");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(&scenes().activeScene(), town);
    step();
    // "Loose" belonged to the replaced scene and goes at the flush; the survivor had left for the
    // persistent scene beforehand.
    EXPECT_FALSE(loose);
    EXPECT_TRUE(survivor->survivesSceneChanges());
    EXPECT_EQ(survivor->scene().name(), "DontDestroyOnLoad");

    scenes().registerScene("Board", [](GameObject&) {});
    scenes().loadScene("Board");
    step();
    EXPECT_EQ(trace.back(), "town.onDestroy");
    EXPECT_EQ(scenes().sceneByName("Town"), nullptr);
    EXPECT_EQ(scenes().persistentScene().rootCount(), 1u);
}

TEST_F(Scenes, UnloadingDestroysTheScenesObjectsAtTheFlush) {
    auto load = scenes().loadSceneAsync("Town");
    step(3);
    ASSERT_TRUE(load->isDone());
    Ref<GameObject> root = load->scene()->rootObjects()[0];
    EXPECT_TRUE(scenes().unloadScene(*load->scene()));
    // The first call has already claimed the unload, so a repeat returns false even though the
    // objects stay until the flush. The persistent scene can't be unloaded at all.
    EXPECT_FALSE(scenes().unloadScene(*load->scene()));
    EXPECT_FALSE(scenes().unloadScene(scenes().persistentScene()));
    EXPECT_TRUE(root);
    step();
    EXPECT_FALSE(root);
}

TEST_F(Scenes, ObjectsCreatedWithoutAParentJoinTheActiveScene) {
    Scene* town = scenes().loadScene("Town");
    GameObject* object = GameObject::create("Later");
    EXPECT_EQ(&object->scene(), town);
    GameObject* child = GameObject::create("Child", object);
    EXPECT_EQ(&child->scene(), town);
    // Only a root object can move to the persistent scene; on a child the call logs a warning and
    // changes nothing.
    child->dontDestroyOnLoad();
    EXPECT_TRUE(logContains("dontDestroyOnLoad only works for root objects", LogLevel::Warning));
    EXPECT_FALSE(child->survivesSceneChanges());
}

async::Task<> openScene(SceneManager& scenes, std::vector<float>& reported) {
    auto load = scenes.loadSceneAsync("Town");
    load->setAllowSceneActivation(false);
    while (!load->isDone()) {
        // For a load that works, this break is what ends the loop: with activation held back
        // isDone() stays false, so waiting for it alone would go on without end.
        if (load->progress() >= 0.9f) break;
        reported.push_back(load->progress() / 0.9f);
        co_await async::nextFrame();
    }
    load->setAllowSceneActivation(true);
    co_await load->completion();
}

TEST_F(Scenes, ATaskCanDriveALoadWithHeldBackActivation) {
    std::vector<float> reported;
    async::Task<> task = openScene(scenes(), reported);
    stepUntilCompleted(task);
    // The reports are 0 / 0.9, 0.3 / 0.9 and 0.6 / 0.9, so 0, 1/3 and 2/3; at 0.9 the loop leaves
    // before reporting.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported[0], 0.0f);
    EXPECT_NEAR(reported[2], 2.0f / 3.0f, 1e-6);
    EXPECT_NE(scenes().sceneByName("Town"), nullptr);
}

}  // namespace
}  // namespace bw::engine
