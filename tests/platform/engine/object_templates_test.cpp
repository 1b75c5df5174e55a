/*
 * Checks that a registered builder can be instantiated by name into a complete subtree with named
 * parts. The builder receives an instance whose root already exists, adds components and children
 * to it, and records parts for the caller. Component callbacks are held back until the builder is
 * done, so the shared trace shows the order of building and waking.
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

class Templates : public test::EngineFixture {
protected:
    void SetUp() override {
        engine().templates().registerTemplate("Button", [this](TemplateInstance& instance) {
            instance.root->addComponent<Recorder>(trace, "button");
            GameObject* label = GameObject::create("Label", instance.root);
            instance.parts["label"] = label;
            trace.push_back("built");
        });
    }
    Trace trace;
};

TEST_F(Templates, InstantiateMakesTheSubtreeUnderTheParentAndHandsBackItsParts) {
    GameObject* panel = GameObject::create("Panel");
    auto instance = engine().templates().instantiate("Button", panel);
    ASSERT_TRUE(instance.has_value());
    EXPECT_EQ(instance->root->name(), "Button");
    EXPECT_EQ(instance->root->parent(), panel);
    ASSERT_NE(instance->part("label"), nullptr);
    EXPECT_EQ(instance->part("label")->name(), "Label");
    EXPECT_EQ(instance->part("missing"), nullptr);
    // The builder adds the recorder first, yet awake comes after its last line. A component's
    // awake can therefore rely on the whole subtree.
    EXPECT_EQ(trace, (Trace{"built", "button.awake", "button.onEnable"}));
}

TEST_F(Templates, UnderAnInactiveParentTheCallbacksWaitForActivation) {
    GameObject* panel = GameObject::create("Panel");
    panel->setActive(false);
    engine().templates().instantiate("Button", panel);
    // Building is not put off by an inactive parent, only the callbacks are.
    EXPECT_EQ(trace, Trace{"built"});
    panel->setActive(true);
    EXPECT_EQ(trace.back(), "button.onEnable");
}

TEST_F(Templates, AnUnknownNameGivesNothing) {
    EXPECT_FALSE(engine().templates().hasTemplate("Nope"));
    EXPECT_FALSE(engine().templates().instantiate("Nope").has_value());
}

TEST_F(Templates, AFailingBuilderLeavesNoPartialSubtree) {
    engine().templates().registerTemplate("Broken", [](TemplateInstance& instance) {
        // Makes a child before throwing so that there is something to clean up.
        GameObject::create("Half", instance.root);
        throw std::runtime_error("broken template");
    });
    GameObject* panel = GameObject::create("Panel");
    EXPECT_THROW(engine().templates().instantiate("Broken", panel), std::runtime_error);
    // Read without stepping a frame, so the failed root must already have left its parent by the
    // time the exception arrives.
    EXPECT_EQ(panel->childCount(), 0u);
}

}  // namespace
}  // namespace bw::engine
