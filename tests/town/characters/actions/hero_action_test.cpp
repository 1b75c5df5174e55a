/*
 * Runs hero actions on a test character and records every Result they report. An action gets its
 * target, is started with a callback and later reports through finish, either inside the start
 * call itself or after some engine steps. Scripted steps stand in for real ones where only the
 * order, the number of starts or the cancelling matters. The other tests run waits, remarks, walks
 * and animations on the character and check its state as well as the results.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/characters/actions/hero_action.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

using Result = IHeroAction::Result;

class HeroActionTest : public TownCharactersFixture {
protected:
    void SetUp() override { hero = makeHero(); }

    // Results add up across runs in one test, so a test either clears them in between or compares
    // the whole sequence.
    IHeroAction::Callback record() {
        return [this](Result result) { results.push_back(result); };
    }
    // Runs the action on the test character.
    void run(const HeroActionPtr& action) {
        // The target has to be set before the start, because an action may do its work and finish
        // inside start.
        action->setTargetHero(hero);
        action->start(record());
    }

    Hero3D* hero = nullptr;
    std::vector<Result> results;
};

// A step that counts its starts and reports what it is told to.
class ScriptedStep : public IHeroAction {
public:
    // With std::nullopt the step stays running after its start until it is cancelled.
    explicit ScriptedStep(std::optional<Result> result) : result(result) {}
    std::optional<Result> result;
    int starts = 0;
    int cancels = 0;

protected:
    void onActionStart() override {
        ++starts;
        if (result) finish(*result);
    }
    void onActionCancel() override {
        ++cancels;
        // The step reports its own cancellation here; without this call a list waiting for it
        // would get no answer.
        finish(Result::Canceled);
    }
};

TEST_F(HeroActionTest, StartWithoutACallbackLeavesTheActionUnstarted) {
    auto step = std::make_shared<ScriptedStep>(Result::Success);
    // The step would finish with Success at once if it were started, so zero starts and an
    // unfinished state show that it was refused before onActionStart.
    step->start(nullptr);
    EXPECT_EQ(step->starts, 0);
    EXPECT_FALSE(step->isFinished());
}

TEST_F(HeroActionTest, ACancelledWaitReportsCanceledOnceAndItsTimerStaysSilent) {
    auto wait = std::make_shared<HeroAction_Wait>(1.0f);
    run(wait);
    stepSeconds(0.5);
    wait->cancel();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
    // The total reaches 1.5 seconds, past the 1.0 at which the wait would have succeeded, so a
    // timer left running would add a second result.
    stepSeconds(1.0);
    wait->cancel();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

TEST_F(HeroActionTest, AWaitSucceedsAfterItsTime) {
    const auto wait = std::make_shared<HeroAction_Wait>(0.5f);
    run(wait);
    stepSeconds(0.4);
    EXPECT_TRUE(results.empty());
    // Now 0.6 seconds have passed in total, just beyond the wait of 0.5.
    stepSeconds(0.2);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
}

TEST_F(HeroActionTest, ListsRunTheirStepsInOrderAndStopAtTheFirstFailure) {
    // An empty list has nothing to wait for and succeeds within the start call.
    run(std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{}));
    EXPECT_EQ(results, std::vector<Result>{Result::Success});

    results.clear();
    auto first = std::make_shared<ScriptedStep>(Result::Success);
    auto second = std::make_shared<ScriptedStep>(Result::Failed);
    auto third = std::make_shared<ScriptedStep>(Result::Success);
    run(std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{first, second, third}));
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(third->starts, 0);
}

TEST_F(HeroActionTest, CancellingAListCancelsItsRunningStepAndEndsOnce) {
    // This step gives no result, which holds the list at its first entry so that the cancel meets
    // a running step.
    auto running = std::make_shared<ScriptedStep>(std::nullopt);
    auto after = std::make_shared<ScriptedStep>(Result::Success);
    auto list = std::make_shared<HeroAction_List>(std::vector<HeroActionPtr>{running, after});
    run(list);
    list->cancel();
    EXPECT_EQ(running->cancels, 1);
    EXPECT_EQ(after->starts, 0);
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
    list->cancel();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HeroActionTest, TheRemarkOrTheWaitIsChosenByProbability) {
    // Names the steps of the built list that matter. The scripted step matches neither cast and is
    // left out, so only the remark and the wait with its seconds appear.
    const auto kinds = [](const HeroActionPtr& action) {
        std::vector<std::string> names;
        for (const HeroActionPtr& step : static_cast<HeroAction_List&>(*action).actions) {
            if (dynamic_cast<HeroAction_DialogBatch*>(step.get())) names.push_back("remark");
            if (auto* wait = dynamic_cast<HeroAction_Wait*>(step.get())) names.push_back(std::to_string(wait->seconds));
        }
        return names;
    };
    // The choice is random, so the two extreme probabilities are tried ten times. At 1 the list
    // has the remark followed by the wait of 1.0; at 0 it has only the wait of 6.0.
    for (int draw = 0; draw < 10; ++draw) {
        const auto always = HeroAction::appendDialogOrWaitTime(std::make_shared<ScriptedStep>(Result::Success), 6.0f,
                                                               "batch", 1.0f, 1.0f);
        EXPECT_EQ(kinds(always), (std::vector<std::string>{"remark", std::to_string(1.0f)}));
        const auto never = HeroAction::appendDialogOrWaitTime(std::make_shared<ScriptedStep>(Result::Success), 6.0f,
                                                              "batch", 0.0f, 1.0f);
        EXPECT_EQ(kinds(never), (std::vector<std::string>{std::to_string(6.0f)}));
    }
}

TEST_F(HeroActionTest, AnUnknownRemarkBatchIsNoFailureAndAShownRemarkReportsItsAnswer) {
    // The batch is not among the known ones yet, so nothing is shown and the action still
    // succeeds. A list holding such a remark can therefore go on.
    run(std::make_shared<HeroAction_DialogBatch>("unknown"));
    remarks->batches = {"hero_bench"};
    run(std::make_shared<HeroAction_DialogBatch>("hero_bench"));
    // The next remark is shown just as the one before, but its answer of false turns the result
    // into Failed.
    remarks->answer = false;
    run(std::make_shared<HeroAction_DialogBatch>("hero_bench"));
    EXPECT_EQ(results, (std::vector<Result>{Result::Success, Result::Success, Result::Failed}));
    EXPECT_EQ(remarks->shown, (std::vector<std::string>{"hero_bench", "hero_bench"}));
}

TEST_F(HeroActionTest, AMoveToWithAFinalPositionPlacesTheCharacterOnlyAfterASuccessfulWalk) {
    auto move = std::make_shared<HeroAction_MoveTo>(engine::Vector3{3.0f, 0.0f, 0.0f}, WalkTargetAction::Auto, true);
    // The final position lies slightly off the walk target of {3, 0, 0}. The exact comparison
    // below therefore proves that the character was placed there after the walk and did not merely
    // arrive nearby.
    move->setFinalPosition({3.05f, -0.3f, 0.1f});
    run(move);
    stepUntil([&] { return !results.empty(); }, 1200);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_EQ(hero->walkContorller->position(), (engine::Vector3{3.05f, -0.3f, 0.1f}));

    results.clear();
    // This target cannot be reached. The failure is reported within the start call, with no step
    // in between, and the final position must not be applied.
    auto far = std::make_shared<HeroAction_MoveTo>(engine::Vector3{0.0f, 0.0f, 40.0f}, WalkTargetAction::Auto, true);
    far->setFinalPosition({9.0f, 9.0f, 9.0f});
    run(far);
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
    EXPECT_NE(hero->walkContorller->position(), (engine::Vector3{9.0f, 9.0f, 9.0f}));
}

TEST_F(HeroActionTest, CancellingAWalkReportsCanceled) {
    auto move = std::make_shared<HeroAction_MoveTo>(engine::Vector3{5.0f, 0.0f, 0.0f}, WalkTargetAction::Auto, true);
    run(move);
    // A few steps get the walk under way, so the cancel has to stop a moving character and report
    // in the same call.
    step(5);
    move->cancel();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
    EXPECT_FALSE(hero->isWalking());

    results.clear();
    // Moves the character 0.4 off the track, which gives the return a distance to cover and keeps
    // it running when it is cancelled two steps later.
    hero->walkContorller->setPosition({2.5f, 0.0f, 0.4f});
    auto back = std::make_shared<HeroAction_ReturnToTrack>();
    run(back);
    step(2);
    back->cancel();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

TEST_F(HeroActionTest, AnInstantMoveToAPointGoesToItsNearestGraphPoint) {
    // The last argument turns walking off, so the move ends within the start call. The point {3.3,
    // 0, 0.5} is brought onto the graph: x stays 3.3 and z falls from 0.5 to 0.
    run(std::make_shared<HeroAction_MoveTo>(engine::Vector3{3.3f, 0.0f, 0.5f}, WalkTargetAction::Angle180, false));
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_NEAR(hero->walkContorller->position().x, 3.3f, 1e-4f);
    EXPECT_NEAR(hero->walkContorller->position().z, 0.0f, 1e-4f);
}

TEST_F(HeroActionTest, AMoveToAMissingObjectFails) {
    run(std::make_shared<HeroAction_MoveTo>(static_cast<IsoTransform*>(nullptr), WalkTargetAction::FaceTarget, true));
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

TEST_F(HeroActionTest, APropAnimationPutsThePropInTheHandAndAResetTakesItAway) {
    run(std::make_shared<HeroAction_PlayAnimationWithObject>("phone", "CharacterProp.phone", 0.2f, false));
    // The recorded prop name and the real child on the hook point are checked together, since they
    // have to agree both when the prop is taken and when it goes.
    EXPECT_EQ(hero->propInHand(), "CharacterProp.phone");
    EXPECT_EQ(hero->hookPoint->childCount(), 1u);
    // Passing no animation name makes this action a reset, which also clears the hand.
    run(std::make_shared<HeroAction_PlayAnimation>(std::nullopt, 0.0f, false));
    step();
    EXPECT_EQ(hero->propInHand(), "");
    EXPECT_EQ(hero->hookPoint->childCount(), 0u);
    EXPECT_EQ(results, (std::vector<Result>{Result::Success, Result::Success}));
}

TEST_F(HeroActionTest, AnEndlessAnimationEndsOnlyWhenCancelled) {
    auto endless = std::make_shared<HeroAction_PlayAnimation>("dance", 0.1f, true);
    run(endless);
    stepSeconds(2.0);
    EXPECT_TRUE(results.empty());
    endless->cancel();
    EXPECT_EQ(results, std::vector<Result>{Result::Canceled});
}

TEST_F(HeroActionTest, ACustomWalkAnimationKeepsItsStateThroughWalks) {
    auto custom = std::make_shared<HeroAction_CustomWalkAnimation>(true, "phone", "CharacterProp.phone");
    // The speed is applied when the action starts, so it must be set before the run.
    custom->speed = 2.0f;
    run(custom);
    // The action succeeds at once, but the prop, the walk mode and the speed stay on the character
    // afterwards.
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_FALSE(hero->resetActionsOnWalkStart);
    EXPECT_EQ(hero->whenToWalk, Hero3D::WalkMode::WalkAllTheTime);
    EXPECT_FLOAT_EQ(hero->walkContorller->getWalkingSpeed(), 2.0f);
    // Starting a walk would normally be a chance to reset the actions; with
    // resetActionsOnWalkStart off, the phone stays in the hand.
    hero->walkContorller->walkToGraphVertex(view.vertex(4), WalkTargetAction::Auto, nullptr);
    EXPECT_EQ(hero->propInHand(), "CharacterProp.phone");
    // An explicit reset ends the custom walk and brings back the WhenNotBusy mode and a speed of
    // 1.
    hero->resetActions();
    EXPECT_EQ(hero->whenToWalk, Hero3D::WalkMode::WhenNotBusy);
    EXPECT_FLOAT_EQ(hero->walkContorller->getWalkingSpeed(), 1.0f);
}

}  // namespace
}  // namespace bw::test
