/*
 * Runs the endless pulse and spin animations on bare engine objects and samples their transforms
 * while frames pass. The pulse tests cover its range, a restart with a new maximum, and stopping
 * it both during and before its run. The spin test measures the angle after given times.
 */
#include "shell/views/animation_pulse_big_small.h"
#include "shell/views/rotate_forever.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

class LoopsTest : public test::EngineFixture {
protected:
    float scale(const engine::GameObject& object) const { return object.transform().localScale().x; }
};

TEST_F(LoopsTest, ThePulseSwingsBetweenOneAndItsMaximum) {
    engine::GameObject* object = engine::GameObject::create("pulse");
    object->addComponent<AnimationPulseBigSmall>();
    // Both start values give way to real samples: the scale stays within 1 to 1.05, so a start of
    // 2 for the lowest cannot survive the first frame.
    float highest = 1.0f;
    float lowest = 2.0f;
    for (int frame = 0; frame < 240; ++frame) {
        step();
        highest = std::max(highest, scale(*object));
        lowest = std::min(lowest, scale(*object));
    }
    EXPECT_FLOAT_EQ(highest, 1.05f);
    EXPECT_FLOAT_EQ(lowest, 1.0f);
}

TEST_F(LoopsTest, ANewMaximumRestartsThePulseFromTheCurrentScale) {
    engine::GameObject* object = engine::GameObject::create("pulse");
    auto* pulse = object->addComponent<AnimationPulseBigSmall>();
    // This stops partway through a pulse, where the scale is above 1, so a restart from 1 would
    // differ from one that continues at the current scale.
    stepSeconds(0.45);
    const float current = scale(*object);
    ASSERT_GT(current, 1.0f);
    pulse->setMaxScale(1.5f);
    ASSERT_EQ(pulse->node().actions().size(), 1u);
    EXPECT_FLOAT_EQ(pulse->node().actions().front()->_start_value_vector.x, current);
    float highest = current;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        highest = std::max(highest, scale(*object));
    }
    EXPECT_FLOAT_EQ(highest, 1.5f) << "its new top";
}

TEST_F(LoopsTest, StoppingThePulsePutsTheScaleBackToOne) {
    engine::GameObject* object = engine::GameObject::create("pulse");
    auto* pulse = object->addComponent<AnimationPulseBigSmall>();
    stepSeconds(0.3);
    pulse->stopAnimation();
    EXPECT_EQ(scale(*object), 1.0f);
    EXPECT_TRUE(pulse->node().actions().empty());
    // More time passes so that an action left running would show itself by moving the scale again.
    stepSeconds(0.5);
    EXPECT_EQ(scale(*object), 1.0f);
}

TEST_F(LoopsTest, APulseStoppedBeforeItsStartNeverRuns) {
    engine::GameObject* object = engine::GameObject::create("pulse");
    auto* pulse = object->addComponent<AnimationPulseBigSmall>();
    // The flag is set before the first frame is stepped, so the pulse finds it when it would
    // start.
    pulse->isStopped = true;
    stepSeconds(0.5);
    EXPECT_EQ(scale(*object), 1.0f);
}

TEST_F(LoopsTest, RotateForeverTurnsAFullTurnEveryFourSeconds) {
    engine::GameObject* object = engine::GameObject::create("spinner");
    object->addComponent<RotateForever>();
    stepSeconds(2.0);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 180.0f, 2.0f);
    // Six seconds in all make one and a half turns, 360 + 180 = 540 degrees, so the angle adds up
    // instead of wrapping at 360.
    stepSeconds(4.0);
    // Each turn starts in the frame after the last one ended.
    EXPECT_NEAR(object->transform().localEulerAngles().z, 540.0f, 4.0f);
}

}  // namespace
}  // namespace bw
