/*
 * Tests the butterflies at two levels. WorldButterflies decides how many are wanted and spawns
 * them from a template onto free flower and bush spots supplied by the view. A ButterflyController
 * then moves through its states: it takes a direction, flies, rests at the spot and becomes ready
 * again. The controller tests call step with a chosen time, so that movement and rest can be
 * computed exactly.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/characters/butterflies/butterfly_controller.h"
#include "town/characters/butterflies/world_butterflies.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::test {
namespace {

class ButterfliesTest : public TownCharactersFixture {
protected:
    ButterfliesTest() {
        // Registering the template is not enough for a spawn. A test must also map "Butterfly" to
        // this name in view.templates, and the test without a butterfly relies on that mapping
        // being absent.
        engine().templates().registerTemplate("TestButterfly", [](engine::TemplateInstance& instance) {
            instance.root->addComponent<IsoTransform3D>();
            instance.root->addComponent<anim::Animator>()->addState({.name = "fly"});
            instance.root->addComponent<ButterflyController>();
        });
        controller = std::make_unique<WorldHerosController>(view);
    }
    void TearDown() override {
        // The controller was built on the fixture's view, so it is released before the base
        // fixture is torn down.
        controller.reset();
        TownCharactersFixture::TearDown();
    }
    void addSpots(int count) {
        // Even indexes give flowers and odd ones bushes, 0.5 apart along x, with ids counting up
        // from 100.
        for (int i = 0; i < count; ++i) {
            view.addObject(i % 2 ? ClickActionCategory::Bush : ClickActionCategory::Flowers,
                           {0.5f * static_cast<float>(i), 0.0f, 0.3f}, 100 + i, 1, 2);
        }
    }

    std::unique_ptr<WorldHerosController> controller;
};

TEST_F(ButterfliesTest, EnoughButterfliesDependsOnTheFreeSpots) {
    // The arguments are the wanted number, the present number and the free spots. It is enough
    // when the number still missing is at least half the spots, or when none is missing: 3 >= 4 /
    // 2 holds, 3 >= 8 / 2 does not, and 3 wanted with 3 present is enough for any spots.
    EXPECT_TRUE(WorldButterflies::isEnoughButterflies(3, 0, 4));
    EXPECT_FALSE(WorldButterflies::isEnoughButterflies(3, 0, 8));
    EXPECT_TRUE(WorldButterflies::isEnoughButterflies(3, 3, 8));
    EXPECT_FALSE(WorldButterflies::isEnoughButterflies(2, 1, 8));
}

TEST_F(ButterfliesTest, WithoutATemplateNoButterflyIsEverMade) {
    addSpots(8);
    WorldButterflies butterflies(*controller);
    // The error is already logged by the constructor; giving directions afterwards must still work
    // and make nothing.
    EXPECT_TRUE(logContains("Butterfly id is wrong", engine::LogLevel::Error));
    butterflies.giveDirections();
    EXPECT_TRUE(butterflies.butterflies().empty());
}

TEST_F(ButterfliesTest, ButterfliesSpawnOnFreeSpotsUpToTheWantedNumber) {
    view.templates["Butterfly"] = "TestButterfly";
    addSpots(8);
    for (int round = 0; round < 5; ++round) {
        WorldButterflies butterflies(*controller);
        EXPECT_GE(butterflies.wanted(), 1);
        EXPECT_LE(butterflies.wanted(), 3);
        // Half of the 8 spots is 4 and at most 3 are wanted, so the expected number here is the
        // wanted number itself.
        const int expected = butterflies.wanted() - 0 >= 8 / 2 ? 0 : butterflies.wanted();
        EXPECT_EQ(static_cast<int>(butterflies.butterflies().size()), expected);
        for (ButterflyController* butterfly : butterflies.butterflies()) {
            EXPECT_EQ(butterfly->_current_state, ButterflyController::State::FlyingToDestination);
        }
        // Each butterfly takes one spot, so with 2 of them 6 spots remain free.
        EXPECT_EQ(butterflies.getFreeSpots().size(), 8u - butterflies.butterflies().size());
        butterflies.destroyButterflies();
        EXPECT_TRUE(butterflies.butterflies().empty());
        step();
    }
}

TEST_F(ButterfliesTest, NearItsSpotAButterflySlowsAndDescends) {
    auto* iso = engine::GameObject::create("b", view.root)->addComponent<IsoTransform3D>();
    auto* butterfly = iso->gameObject().addComponent<ButterflyController>();
    iso->setPosition({0.0f, 1.0f, 0.0f});
    auto spot = std::make_shared<SerObject>();
    spot->position = {0.0f, 0.0f, 0.3f};
    ASSERT_TRUE(butterfly->takeDirection(spot));
    EXPECT_FALSE(butterfly->takeDirection(spot)) << "a flying butterfly takes no new direction";
    EXPECT_FLOAT_EQ(butterfly->targetHeight, 1.6f);
    butterfly->step(0.1f);
    const engine::Vector3 moved = iso->Position();
    const float forward = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // At a distance of 0.3 the forward speed is scaled by (0.3 + 0.1) / 0.6, about 0.67. With
    // speed 0.4 and a step of 0.1 seconds it moves about 0.027, while the height drops by the
    // unscaled 0.4 * 0.1 = 0.04.
    EXPECT_NEAR(forward, (0.3f + 0.1f) / 0.6f * 0.4f * 0.1f, 1e-4f);
    EXPECT_NEAR(moved.y, 1.0f - 0.04f, 1e-5f);
}

TEST_F(ButterfliesTest, AButterflyRestsAtItsSpotThenWaits) {
    auto* iso = engine::GameObject::create("b", view.root)->addComponent<IsoTransform3D>();
    auto* butterfly = iso->gameObject().addComponent<ButterflyController>();
    auto spot = std::make_shared<SerObject>();
    // Only 0.02 away, so a single short step is enough to arrive and start the rest.
    spot->position = {0.02f, 0.0f, 0.0f};
    butterfly->takeDirection(spot);
    butterfly->step(0.01f);
    EXPECT_EQ(butterfly->_current_state, ButterflyController::State::Resting);
    EXPECT_GE(butterfly->restTime, 3.0f);
    EXPECT_LE(butterfly->restTime, 7.0f);
    // Longer than the longest possible rest of 7 seconds, so one step ends it whatever rest time
    // was drawn.
    butterfly->step(7.1f);
    EXPECT_EQ(butterfly->_current_state, ButterflyController::State::ReadyToGetDirection);
    // The butterfly is ready for a direction now, so the missing spot is the only reason for the
    // refusal.
    EXPECT_FALSE(butterfly->takeDirection(nullptr));
}

}  // namespace
}  // namespace bw::test
