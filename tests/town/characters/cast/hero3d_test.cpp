/*
 * Runs a Hero3D through requests by name, object clicks, state changes, hiding and destruction.
 * SetUp registers a template whose character is a ReactingHero and places one on vertex 1 of the
 * fixture's fake map; the tests then make requests and advance the engine with step or
 * stepSeconds. Where a check follows a request with no step in between, the outcome must arrive
 * inside the request itself. Callbacks gather outcomes in lists, which show their order and number
 * as well as their values.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/hero/character_look.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

using Result = IHeroAction::Result;

// A character with one reaction that needs its object and one that does not, and a long-running action.
class ReactingHero : public Hero3D {
protected:
    void initSupportedActions() override {
        // The object requirement has two effects below: a request without an object fails, and the
        // reaction is offered only for an object close to the graph.
        standardAction("Sit", "sitting", "", 0.1f, 2.0f, HeroActionType::WorldObjectRequired);
        standardAction("Clap", "applause", "", 0.1f, 2.0f);
        standardAction("Dance", "dance", "", 0.1f, 5.0f);
        reaction(ClickActionCategory::Bench_Left, "Sit");
        reaction(ClickActionCategory::Flowers, "Clap");
        selfPerforming("Dance");
    }
};

class Hero3DTest : public TownCharactersFixture {
protected:
    void SetUp() override {
        // The warnings expected below contain this template name, so the two must change together.
        registerHeroTemplate("Reacting", [](engine::GameObject& root) { return root.addComponent<ReactingHero>(); });
        hero = makeHero("Reacting");
    }
    // The callback writes to a fixture member, so one that runs as late as TearDown still has a
    // live list to write to.
    IHeroAction::Callback record() {
        return [this](Result result) { results.push_back(result); };
    }

    // Not owned: the character lives on a game object, so the pointer must not be used once that
    // object is destroyed and a frame has passed.
    Hero3D* hero = nullptr;
    std::vector<Result> results;
};

TEST_F(Hero3DTest, TheBaseActionsAreRegisteredAndTheIdleStateIsTheDefault) {
    EXPECT_TRUE(hero->hasAction("Reset"));
    EXPECT_TRUE(hero->hasAction("ReturnToTrack"));
    EXPECT_TRUE(hero->isStateActive(anim::Animator::StringToHash("locomotion")));
    EXPECT_FALSE(hero->isBusy());
}

TEST_F(Hero3DTest, RequestsByNameFailWithAWarningForBadNamesAndMissingObjects) {
    hero->runHeroActionByName(std::nullopt, {}, record());
    hero->runHeroActionByName("Fly", {}, record());
    // Sit is registered, so this request gets past the name lookup and fails on its missing object
    // alone.
    hero->runHeroActionByName("Sit", {}, record());
    EXPECT_EQ(results, (std::vector<Result>{Result::Failed, Result::Failed, Result::Failed}));
    EXPECT_TRUE(logContains("Starting action which is NULL. Please fix"));
    EXPECT_TRUE(logContains("The action Fly is missing for hero Reacting"));
    EXPECT_TRUE(logContains("The action Sit do not have object to interact with. Hero: Reacting"));
}

// A registered creator that returns a null action gives Canceled, while an unknown name gives
// Failed.
TEST_F(Hero3DTest, ACreatorThatMakesNothingCancels) {
    hero->action(
        "Nothing", [](const HeroActionParameter&) { return HeroActionPtr(); }, HeroActionType::NoRequirements);
    hero->runHeroActionByName("Nothing", {}, record());
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

// The Clap from initSupportedActions takes time, so a Success with no step run can only come from
// the immediate action registered here.
TEST_F(Hero3DTest, ASecondRegistrationReplacesTheFirst) {
    hero->action(
        "Clap", [](const HeroActionParameter&) { return std::make_shared<HeroAction_ImmediateAction>([] {}); },
        HeroActionType::NoRequirements);
    hero->runHeroActionByName("Clap", {}, record());
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_FALSE(hero->isBusy());
}

TEST_F(Hero3DTest, ObjectReactionsAreOfferedOnlyNearTheWalkingGraph) {
    // All three objects are on the edge between vertices 2 and 3, which runs along z = 0, so z is
    // the distance from the graph: 0.5 is near enough for Sit and 1.0 is not. Flowers at 3.0 still
    // offer Clap, which needs no object.
    const SerObjectPtr nearBench = view.addObject(ClickActionCategory::Bench_Left, {2.0f, 0.0f, 0.5f}, 1, 2, 3);
    const SerObjectPtr farBench = view.addObject(ClickActionCategory::Bench_Left, {2.0f, 0.0f, 1.0f}, 2, 2, 3);
    const SerObjectPtr flowers = view.addObject(ClickActionCategory::Flowers, {2.0f, 0.0f, 3.0f}, 3, 2, 3);
    EXPECT_EQ(hero->getReactionsAbleToPerform(nearBench.get(), ClickActionCategory::Bench_Left),
              std::vector<std::string>{"Sit"});
    EXPECT_TRUE(hero->getReactionsAbleToPerform(farBench.get(), ClickActionCategory::Bench_Left).empty());
    EXPECT_EQ(hero->getReactionsAbleToPerform(flowers.get(), ClickActionCategory::Flowers),
              std::vector<std::string>{"Clap"});
    EXPECT_TRUE(hero->getReactionsAbleToPerform(nullptr, ClickActionCategory::Fountain).empty());
}

TEST_F(Hero3DTest, AnIdleLockedCharacterOrOneWithoutReactionsAnswersAClickWithFalse) {
    const SerObjectPtr flowers = view.addObject(ClickActionCategory::Flowers, {2.0f, 0.0f, 0.5f}, 1, 2, 3);
    std::vector<bool> answers;
    hero->setShouldBeIdle(true);
    hero->onWorldObjectClick(flowers, ClickActionCategory::Flowers, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(hero->getSelfPerformingActions().empty());
    EXPECT_FALSE(hero->canReactToAction(ClickActionCategory::Flowers));
    // The lock is lifted before the second click, so that its false comes only from Fountain
    // having no reaction.
    hero->setShouldBeIdle(false);
    hero->onWorldObjectClick(flowers, ClickActionCategory::Fountain, [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(hero->activeAction());
    EXPECT_EQ(hero->getSelfPerformingActions(), std::vector<std::string>{"Dance"});
}

TEST_F(Hero3DTest, ANewActionCancelsTheRunningOneFirst) {
    std::vector<std::string> order;
    // The strings hold the numeric values of Result, so reordering that enum changes the expected
    // texts.
    hero->runHeroActionByName("Dance", {}, [&](Result r) { order.push_back("dance " + std::to_string(int(r))); });
    step(2);
    EXPECT_TRUE(hero->isBusy());
    hero->runHeroActionByName("Clap", {}, [&](Result r) { order.push_back("clap " + std::to_string(int(r))); });
    // No step has run since the Clap request: the dance's callback is called within it, before the
    // clap can report.
    EXPECT_EQ(order, std::vector<std::string>{"dance 2"});
    stepSeconds(2.5);
    EXPECT_EQ(order, (std::vector<std::string>{"dance 2", "clap 0"}));
    EXPECT_FALSE(hero->activeAction());
}

TEST_F(Hero3DTest, PlayingAnAnimationWithoutTransitionWaitsForTheRunningCrossFade) {
    anim::Animator& states = *hero->animator();
    const int locomotion = anim::Animator::StringToHash("locomotion");
    hero->playAnimation("locomotion", 0.2f);
    EXPECT_FALSE(states.isInTransition()) << "the current state is not played again";
    hero->playAnimation("dance", 0.2f);
    EXPECT_TRUE(states.isInTransition());
    // The fade to dance lasts 0.2 s, so applause is still pending after one step and current after
    // a further 0.25 s.
    hero->playAnimation("applause", 0.0f);
    step();
    EXPECT_FALSE(states.isCurrent(anim::Animator::StringToHash("applause")));
    stepSeconds(0.25);
    EXPECT_TRUE(states.isCurrent(anim::Animator::StringToHash("applause")));
    // No action was started here; playing a state other than the default is enough to make the
    // character busy.
    EXPECT_TRUE(hero->isBusy());
    hero->resetActions();
    stepSeconds(0.2);
    EXPECT_TRUE(states.isCurrent(locomotion));
}

TEST_F(Hero3DTest, AResetDropsAStateStillWaitingForItsFrame) {
    hero->playAnimation("dance", 0.2f);
    hero->playAnimation("applause", 0.0f);
    // No frame has run, so applause is still pending. If the reset left it so, it would start once
    // the fade ended, well within the 0.5 s below.
    hero->resetActions();
    stepSeconds(0.5);
    EXPECT_TRUE(hero->isStateActive(hero->defaultState()));
    EXPECT_FALSE(hero->isBusy());
}

TEST_F(Hero3DTest, HidingAndShowingHappenOnce) {
    hero->runHeroActionByName("Dance", {}, record());
    hero->hideTemporary();
    EXPECT_FALSE(hero->gameObject().activeSelf());
    EXPECT_TRUE(hero->isTemporaryHiddenNow());
    hero->hideTemporary();
    // Two hides are undone by one cancel, so hiding is a flag and not a count.
    hero->cancelTemporaryHidden();
    EXPECT_TRUE(hero->gameObject().activeSelf());
    hero->cancelTemporaryHidden();
    EXPECT_FALSE(hero->isTemporaryHiddenNow());
    EXPECT_TRUE(hero->gameObject().activeSelf());
}

TEST_F(Hero3DTest, DestroyingACharacterMidActionCancelsItOnceAndFreesItsWalk) {
    auto list = std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{
        std::make_shared<HeroAction_MoveTo>(engine::Vector3{5.0f, 0.0f, 0.0f}, WalkTargetAction::Auto, true),
        std::make_shared<HeroAction_Wait>(1.0f)});
    hero->runHeroAction(list, record());
    // Five frames leave the walk to vertex 6 unfinished, so the list is destroyed in its first
    // action, with path vertices still marked.
    step(5);
    engine::destroy(&hero->gameObject());
    step(2);
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
    // The graph belongs to the view and outlives the character, so marks left behind would stay on
    // its vertices.
    for (const GraphVertexPtr& vertex : view.graph->getAllVertex()) EXPECT_FALSE(vertex->isOnActiveWalkingPath);
}

TEST_F(Hero3DTest, TimersOfADestroyedCharacterDoNothing) {
    class Appearing : public Hero3D {
    public:
        int* appeared = nullptr;

    protected:
        void onAppear() override { ++*appeared; }
    };
    int appeared = 0;
    // The template keeps a reference to the local counter, so it may be instantiated only while
    // this test body runs.
    registerHeroTemplate("Appearing", [&](engine::GameObject& root) {
        auto* made = root.addComponent<Appearing>();
        made->appeared = &appeared;
        return made;
    });
    Hero3D* first = makeHero("Appearing");
    Hero3D* second = makeHero("Appearing");
    second->runHeroAction(std::make_shared<HeroAction_Wait>(0.5f), record());
    engine::destroy(&first->gameObject());
    engine::destroy(&second->gameObject());
    // Longer than the 0.5 s wait, so a timer that survived would have added a second result by
    // now.
    stepSeconds(1.0);
    EXPECT_EQ(appeared, 0);
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

}  // namespace
}  // namespace bw::test
