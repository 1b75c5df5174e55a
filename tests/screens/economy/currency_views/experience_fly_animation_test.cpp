/*
 * Flies an experience label and a crystals label from one point to their targets and checks their
 * texts, timing and the single final callback. The fixture registers two label templates under the
 * names that the animation is given, so fly() can build the labels itself. The tests step the loop
 * to moments just before and just after a computed landing. A label that has landed disappears
 * from under the zone, which is how labels() tells landed from flying.
 */
#include "screens/economy/currency_views/experience_fly_animation.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "screens/economy/currency_views/crystals_labels.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tweenable.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// Labels fly from the centre of the prizes scene to two targets 900 units above it.
class ExperienceFlyAnimationTest : public test::ScreensFixture {
protected:
    ExperienceFlyAnimationTest() {
        loop.engine.templates().registerTemplate("Test.ExperienceLabel", [](engine::TemplateInstance& instance) {
            auto* label = instance.root->addComponent<ExperienceLabel>();
            label->label = &addLabel(*instance.root, "", 48, render::Color::white(), 20);
            label->label->setSize(200, 60);
        });
        loop.engine.templates().registerTemplate("Test.CrystalsLabel", [](engine::TemplateInstance& instance) {
            auto* label = instance.root->addComponent<CrystalsFlyingLabel>();
            label->label = &addLabel(*instance.root, "", 48, render::Color::white(), 20);
            label->label->setSize(200, 60);
        });
        scene = &openPrizesScene();
        engine::GameObject& zone = placeObject("Zone", scene->gameObject(), 0.0f, 0.0f);
        animation = zone.addComponent<ExperienceFlyAnimation>();
        animation->experienceLabelTemplate = "Test.ExperienceLabel";
        animation->crystalsLabelTemplate = "Test.CrystalsLabel";
        animation->tween = zone.addComponent<UTweenManager>();
        animation->experienceFlyTo = &placeObject("ExperienceTarget", zone, 0.0f, 900.0f);
        // Stands 300 units to the right of the experience target, so its way is longer and a
        // label's x tells which target it heads for.
        crystalsTarget = &placeObject("CrystalsTarget", zone, 300.0f, 900.0f);
        from = &placeObject("From", zone, 0.0f, 0.0f);
        loop.step();
    }

    // Collects the objects under the zone that carry a text label. The pointers last only as long
    // as the flights, so the tests ask again after stepping and keep no old list.
    std::vector<engine::GameObject*> labels() const {
        std::vector<engine::GameObject*> found;
        for (auto* label : animation->gameObject().getComponentsInChildren<ui::Label>()) {
            found.push_back(&label->gameObject());
        }
        return found;
    }

    test::PrizesScene* scene = nullptr;
    ExperienceFlyAnimation* animation = nullptr;
    engine::GameObject* crystalsTarget = nullptr;
    engine::GameObject* from = nullptr;
};

TEST_F(ExperienceFlyAnimationTest, TheLabelShowsThePrefixAndTheLongNumber) {
    engine::GameObject& object = placeObject("Label", scene->gameObject(), 0.0f, 0.0f);
    auto* label = object.addComponent<ExperienceLabel>();
    label->label = &addLabel(object, "", 40, render::Color::white(), 3);
    label->setExperience(12345);
    EXPECT_EQ(label->label->text(), "+12 345");
}

TEST_F(ExperienceFlyAnimationTest, BothLabelsFlyAndTheCallbackFollowsTheLastLanding) {
    animation->crystalsFlyTo = crystalsTarget;
    int calls = 0;
    animation->fly(from->transform(), 9, 5, [&calls] { ++calls; });
    loop.step(1);
    // Both labels exist after the first frame, although the crystals set off 0.3 s later; the
    // experience comes first in the list.
    ASSERT_EQ(labels().size(), 2u);
    EXPECT_EQ(labels()[0]->getComponent<ExperienceLabel>()->label->text(), "+9");
    EXPECT_EQ(labels()[1]->getComponent<CrystalsFlyingLabel>()->label->text(), "+5");
    stepSeconds(0.5);
    screenshot("experience_fly_animation.png");
    // 900 units at 900 a second after a 0.2 s pop: the experience lands at 1.2 s, the crystals at 0.3 s + 1.2 s
    // plus the longer way to their target.
    const double crystalsEnd = 0.3 + 0.2 + std::hypot(300.0, 900.0) / 900.0;
    // The way is hypot(300, 900), about 948.7 units or 1.054 s, so the crystals land at about
    // 1.554 s. With the 0.5 s already stepped this stops at about 1.454 s, after the experience
    // has landed at 1.2 s and before the crystals do; the next 0.2 s passes their landing.
    stepSeconds(crystalsEnd - 0.5 - 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(labels().size(), 1u) << "the experience has landed";
    stepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(labels().empty());
}

TEST_F(ExperienceFlyAnimationTest, CrystalsAloneStartAtOnceAndFallBackToTheExperienceTarget) {
    int calls = 0;
    // Zero experience makes no label and drops the 0.3 s delay, so the crystals land at 0.2 + 900
    // / 900 = 1.2 s. The checks stand at about 1.1 s and 1.3 s.
    animation->fly(from->transform(), 0, 5, [&calls] { ++calls; });
    loop.step(1);
    ASSERT_EQ(labels().size(), 1u);
    stepSeconds(1.2 - 0.1);
    EXPECT_EQ(calls, 0);
    const engine::Vector3 near = labels().front()->transform().localPosition();
    // crystalsFlyTo was left unset here. A flight to the crystals target would be far to the right
    // by now, as that one stands at x = 300.
    EXPECT_NEAR(near.x, 0.0f, 0.01f) << "towards the experience target";
    stepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExperienceFlyAnimationTest, NothingToFlyCallsBackAtOnce) {
    int calls = 0;
    // With both amounts at zero the callback must still come, since a caller waiting for the end
    // would otherwise hang.
    animation->fly(from->transform(), 0, 0, [&calls] { ++calls; });
    loop.step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(labels().empty());
}

}  // namespace
}  // namespace bw
