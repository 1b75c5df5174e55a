/*
 * Runs the named actions of the cast, mainly Alice and Granny, and checks where they end up, what
 * they hold and which remarks are shown. Characters are made from templates registered by the
 * fixture and driven through runHeroActionByName with a recording callback. Alice also plays a
 * welcome shortly after she first appears, which would interfere with other actions, so several
 * tests let half a second pass first. Whether the welcome has been played is remembered across
 * characters and has to be reset for a new run.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/cast/family_heroes.h"
#include "town/characters/cast/supporting_heroes.h"
#include "town/characters/hero/character_look.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

using Result = IHeroAction::Result;

class CastTest : public TownCharactersFixture {
protected:
    CastTest() {
        // The welcome state outlives a single character, so without this reset the outcome would
        // depend on which tests ran before.
        AliceHero3D::resetWelcomeForNewRun();
        registerHeroTemplate("Alice", [](engine::GameObject& root) {
            // Two materials to begin with, so that the costume test can tell replacing the whole
            // list from changing one entry.
            root.addComponent<CharacterLook>()->materials = {"a", "b"};
            return root.addComponent<AliceHero3D>();
        });
        registerHeroTemplate("Granny", [](engine::GameObject& root) { return root.addComponent<GrannyHero3D>(); });
    }
    IHeroAction::Callback record() {
        return [this](Result result) { results.push_back(result); };
    }
    // The bench on the edge (3, 4), 0.4 off the path.
    SerObjectPtr bench(ClickActionCategory category) { return view.addObject(category, {2.5f, 0.3f, 0.4f}, 11, 3, 4); }

    std::vector<Result> results;
};

TEST_F(CastTest, ABenchSeatsTheMainCharacterByItsSide) {
    struct Case {
        ClickActionCategory category;
        engine::Vector3 seat;
        float angle;
    };
    // The bench stands at {2.5, 0.3, 0.4}. The left variant seats her at an offset of -0.01 in x
    // and -0.1 in z, the right one at -0.1 and -0.01. In both cases the bench's height of 0.3 is
    // not taken over and y is 0.
    for (const Case& c : {Case{ClickActionCategory::Bench_Left, {2.49f, 0.0f, 0.3f}, 180.0f},
                          Case{ClickActionCategory::Bench_Right, {2.4f, 0.0f, 0.39f}, 270.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.category));
        results.clear();
        // Removes the previous bench, which would otherwise stay at the same place with the same
        // id.
        view.objects.clear();
        Hero3D* alice = makeHero("Alice");
        stepSeconds(0.5);  // past the welcome, which would replace the action
        alice->runHeroActionByName("StartSittingIdle", {bench(c.category)}, record());
        stepUntil([&] { return !results.empty(); }, 1200);
        ASSERT_EQ(results, std::vector<Result>{Result::Success});
        const engine::Vector3 at = alice->walkContorller->position();
        EXPECT_NEAR(at.x, c.seat.x, 1e-4f);
        EXPECT_NEAR(at.y, c.seat.y, 1e-4f);
        EXPECT_NEAR(at.z, c.seat.z, 1e-4f);
        EXPECT_FLOAT_EQ(alice->walkContorller->getTargetRotation(), c.angle);
        // The action has already reported its success; the steps give the animator time to make
        // the sitting state active.
        step(2);
        EXPECT_TRUE(alice->isStateActive(anim::Animator::StringToHash("sitting_idle")));
        engine::destroy(&alice->gameObject());
        // Lets the destruction take effect before the next round makes another Alice.
        step();
    }
}

TEST_F(CastTest, TheBenchVariantFollowsTheRandomValue) {
    // Values up to some point between 0.1 and 0.3 give Idle. Tea covers 0.3 to just below 0.6, and
    // 0.6 itself already belongs to Reading.
    EXPECT_EQ(AliceHero3D::sittingVariant(0.1f), AliceHero3D::SittingSubAction::Idle);
    EXPECT_EQ(AliceHero3D::sittingVariant(0.3f), AliceHero3D::SittingSubAction::DrinkingTea);
    EXPECT_EQ(AliceHero3D::sittingVariant(0.59f), AliceHero3D::SittingSubAction::DrinkingTea);
    EXPECT_EQ(AliceHero3D::sittingVariant(0.6f), AliceHero3D::SittingSubAction::Reading);
}

TEST_F(CastTest, CostumesPutOneMaterialInPlaceOfAll) {
    Hero3D* alice = makeHero("Alice");
    auto* look = alice->getComponent<CharacterLook>();
    alice->runHeroActionByName("MakePinkDress", {}, record());
    EXPECT_EQ(look->materials, std::vector<std::string>{"alice_pink_dress"});
    alice->runHeroActionByName("MakeNormal", {}, record());
    // The second costume replaces the first instead of being added to it.
    EXPECT_EQ(look->materials, std::vector<std::string>{"alice_normal"});
    EXPECT_EQ(results, (std::vector<Result>{Result::Success, Result::Success}));
}

TEST_F(CastTest, TheWelcomeRunsOnTheFirstAppearanceOfARunOnly) {
    // Both remarks are on offer, so the one shown tells which was chosen: the first appearance
    // takes the day 1 remark, while the welcome on day 3 takes the general one.
    remarks->batches = {"hero_welcome", "hero_welcome_day1"};
    Hero3D* first = makeHero("Alice");
    stepSeconds(0.35);
    EXPECT_EQ(remarks->shown, std::vector<std::string>{"hero_welcome_day1"});
    EXPECT_FLOAT_EQ(first->walkContorller->getTargetRotation(), -135.0f);
    engine::destroy(&first->gameObject());
    step();
    view.day = 3;
    // A new character in the same run gets no second welcome, although the day has changed.
    makeHero("Alice");
    stepSeconds(0.5);
    EXPECT_EQ(remarks->shown.size(), 1u);

    // Only this reset allows another welcome; creating a new Alice is not enough.
    AliceHero3D::resetWelcomeForNewRun();
    makeHero("Alice");
    stepSeconds(0.5);
    EXPECT_EQ(remarks->shown.back(), "hero_welcome");
}

TEST_F(CastTest, TheMainCharacterFollowsBigDialoguesOnceAndLetsGoWhenDestroyed) {
    Hero3D* alice = makeHero("Alice");
    stepSeconds(0.5);
    // The count proves that she has subscribed, which gives the check for 0 after her destruction
    // its meaning. A listener left behind would be called for a character that no longer exists.
    EXPECT_EQ(remarks->listenerCount(), 2u);
    alice->runHeroActionByName("Applause", {}, record());
    // The start of a dialogue cancels the running action within the same call, keeps her idle and
    // empties the list of actions she may begin by herself. The end of the dialogue lifts the idle
    // state.
    remarks->startDialog();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
    EXPECT_TRUE(alice->isShouldBeIdle());
    EXPECT_TRUE(alice->getSelfPerformingActions().empty());
    remarks->finishDialog();
    EXPECT_FALSE(alice->isShouldBeIdle());
    engine::destroy(&alice->gameObject());
    step();
    EXPECT_EQ(remarks->listenerCount(), 0u);
}

TEST_F(CastTest, AProgressPhoneEndsWithItsStatePlayingAndThePropInHand) {
    Hero3D* alice = makeHero("Alice");
    stepSeconds(0.5);
    alice->runHeroActionByName("ProgressPhone", {}, record());
    stepSeconds(3.2);
    // Success does not clean up here: the phone state keeps playing and the prop stays in hand
    // until the Reset action below.
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(alice->isStateActive(anim::Animator::StringToHash("phone_progress")));
    EXPECT_EQ(alice->propInHand(), "CharacterProp.phone");
    alice->runHeroActionByName("Reset", {}, record());
    stepSeconds(0.2);
    EXPECT_EQ(alice->propInHand(), "");
    EXPECT_TRUE(alice->isStateActive(alice->defaultState()));
}

TEST_F(CastTest, WateringWithoutAnObjectFailsAtOnce) {
    Hero3D* alice = makeHero("Alice");
    // Without an object the action reports its failure inside the call, so the caller is not left
    // waiting.
    alice->runHeroActionByName("Watering", {}, record());
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

TEST_F(CastTest, ACardGameHoldsForTwoMinutesUnlessCancelled) {
    Hero3D* granny = makeHero("Granny");
    granny->runHeroActionByName("PlayCards", {bench(ClickActionCategory::None)}, record());
    // Still short of the two minutes, so the game must not have reported anything; the cancel then
    // gives the only result.
    stepSeconds(100.0);
    EXPECT_TRUE(results.empty());
    granny->cancelActiveAction();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

TEST_F(CastTest, TheRegistriesFollowTheCharacters) {
    Hero3D* alice = makeHero("Alice");
    EXPECT_TRUE(alice->canReactToAction(ClickActionCategory::Bench_Left));
    EXPECT_TRUE(alice->canReactToAction(ClickActionCategory::Fountain));
    // The chair is accepted by Granny below but not by Alice, so each character answers from her
    // own set of actions.
    EXPECT_FALSE(alice->canReactToAction(ClickActionCategory::ChairForGrannyTeaing));
    EXPECT_EQ(alice->getSelfPerformingActions(), (std::vector<std::string>{"Phone", "Sweeping", "Reading"}));
    EXPECT_EQ(alice->getDialogBatch(ClickActionCategory::Flowers), "hero_flowers");
    Hero3D* granny = makeHero("Granny");
    EXPECT_TRUE(granny->canReactToAction(ClickActionCategory::ChairForGrannyTeaing));
    EXPECT_EQ(granny->getSelfPerformingActions(), (std::vector<std::string>{"SmallThink", "Delight"}));
    // A bare object is enough, as addHeroByClassName puts the component for the given name on it.
    // An unknown name gives null.
    engine::GameObject* object = engine::GameObject::create("cast");
    for (const char* name : {"AliceHero3D", "GrandpaHero3D", "GrannyHero3D", "MomHero3D", "LinHero3D", "MarieHero3D"}) {
        EXPECT_NE(addHeroByClassName(*object, name), nullptr) << name;
    }
    EXPECT_EQ(addHeroByClassName(*object, "Unknown"), nullptr);
}

}  // namespace
}  // namespace bw::test
