/*
 * Pins down how the tween manager plays chains of actions: when a step starts and ends, in which
 * order callbacks run, and how repeating, stopping, tagging and restarting behave. Tests build a
 * chain, hand it to the manager and step frames one by one, reading the node's position, its list
 * of actions and the recorded events. Durations such as 0.045 s fall between two frames on
 * purpose, so rounding can't shift the end: that one ends in the third step, 0.105 s in the
 * seventh and 0.505 s in the thirty-first.
 */
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action_list.h"
#include "tween_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw::test {
namespace {

using ::testing::ElementsAre;

// Sets the callback on the very action passed in and hands the same one back, so it can be nested
// in a builder call. A callback set earlier is replaced.
TweenActionPtr withCallback(TweenActionPtr action, CallbackVoid callback) {
    action->_callback = std::move(callback);
    return action;
}

TEST_F(TweenTest, AnActionOfDurationZeroFinishesInTheFirstFrameStepNotAtOnce) {
    manager->runAction(node, withCallback(UTweenAction::MoveTo(0.0f, {10.0f, 20.0f}), recorder("done")));
    // Starting the action doesn't apply its target; even with no duration the first step has to do
    // that.
    EXPECT_EQ(position(), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(events.empty());

    step();
    EXPECT_EQ(position(), (Vector2{10.0f, 20.0f}));
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, AnImmediateActionRunsInsideRunActionAndIsNeverListed) {
    manager->runAction(node, UTweenAction::CallFunc(recorder("called")));
    // No step was needed: the function has already run when runAction returns.
    EXPECT_THAT(events, ElementsAre("called"));
    EXPECT_EQ(manager->runningCount(), 0u);
    EXPECT_TRUE(node->actions().empty());
}

TEST_F(TweenTest, ACallFuncAfterADelayRunsWhileTheStepFinishesBeforeTheCollectedCallbacks) {
    UTweenable* other = addNode("other");
    manager->runAction(other, withCallback(UTweenAction::MoveTo(0.045f, {5.0f, 0.0f}), recorder("move finished")));
    manager->runAction(node, withCallback(UTweenAction::DelayTime(0.045f), recorder("delay finished"))
                                 ->then(UTweenAction::CallFunc(recorder("call func"))));
    step(2);
    EXPECT_TRUE(events.empty());

    step();
    // The call func is an immediate action, started as soon as the delay ends in the middle of the
    // step. The two callbacks are held back until the step has gone through its actions, and then
    // run in the order in which the actions were started.
    EXPECT_THAT(events, ElementsAre("call func", "move finished", "delay finished"));
}

TEST_F(TweenTest, TwoActionsEndingInOneFrameAreBothFinishedBeforeAnyCallback) {
    UTweenable* other = addNode("other");
    // Values the tween can't produce, so a callback that never ran would fail the checks.
    Vector2 otherPositionSeen{-1.0f, -1.0f};
    std::size_t otherStepsSeen = 0;
    manager->runAction(node, withCallback(UTweenAction::MoveTo(0.045f, {100.0f, 0.0f}), [&] {
                           otherPositionSeen = other->getPosition();
                           otherStepsSeen = other->actions().size();
                       }));
    manager->runAction(other,
                       UTweenAction::MoveTo(0.045f, {0.0f, 50.0f})->then(UTweenAction::MoveTo(1.0f, {0.0f, 0.0f})));
    step(3);

    // The first node's action was started first, yet its callback sees the other node already at
    // its target. Callbacks may thus rely on the finished state of everything that ended in the
    // same frame.
    EXPECT_EQ(otherPositionSeen, (Vector2{0.0f, 50.0f}));
    EXPECT_EQ(otherStepsSeen, 1u) << "the next step of the other chain had already started";
}

TEST_F(TweenTest, AStoppedActionKeepsItsInBetweenValueAndItsChainEnds) {
    TweenActionPtr move = withCallback(UTweenAction::MoveTo(0.505f, {60.0f, 0.0f}), recorder("callback"));
    manager->runAction(node, move->then(UTweenAction::CallFunc(recorder("next step"))));
    step(10);
    const Vector2 between = position();
    ASSERT_GT(between.x, 0.0f);
    ASSERT_LT(between.x, 60.0f);

    manager->stopAction(move, node);
    // Long enough for the rest of the move and the call behind it, had either survived the stop.
    step(60);
    EXPECT_EQ(position(), between);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(node->actions().empty());
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, EaseOutBackOvershootsTheTargetAndEndsExactlyOnIt) {
    manager->runAction(node, UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::MoveTo(0.505f, {100.0f, 0.0f})));
    float highest = 0.0f;
    // Thirty steps end just short of 0.505 s, so the position is still on its way back from the
    // overshoot; the one extra step below ends the move.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        highest = std::max(highest, position().x);
    }
    EXPECT_GT(highest, 103.0f);
    EXPECT_LT(position().x, highest);
    step();
    // Compared exactly: the last step sets the target itself and not an eased value close to it.
    EXPECT_EQ(position().x, 100.0f);
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, AChainedStepStartsWhereThePreviousEnded) {
    // then() gives back the head of the chain, so further links can be added and the result
    // started as a whole. MoveBy takes its start when its turn comes: the second one goes from
    // (10, 0) to (10, 10).
    manager->runAction(node, UTweenAction::MoveBy(0.045f, {10.0f, 0.0f})
                                 ->then(UTweenAction::MoveBy(0.045f, {0.0f, 10.0f}))
                                 ->then(UTweenAction::MoveTo(0.045f, {-5.0f, 10.0f})));
    step(3);
    EXPECT_EQ(position(), (Vector2{10.0f, 0.0f}));
    step(3);
    EXPECT_EQ(position(), (Vector2{10.0f, 10.0f}));
    step(3);
    EXPECT_EQ(position(), (Vector2{-5.0f, 10.0f}));
}

// The count asked for and the number of passes that should follow from it; they differ for counts
// below 1.
struct RepeatCase {
    int times;
    int passes;
};

class RepeatTest : public TweenTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatTest, ARepeatedChainPlaysItsCountButAtLeastOnce) {
    int passes = 0;
    // The callback sits on the last link, so it counts full passes of the chain and not single
    // moves.
    TweenActionPtr chain =
        UTweenAction::MoveTo(0.045f, {10.0f, 0.0f})->then(withCallback(UTweenAction::MoveTo(0.045f, {0.0f, 0.0f}), [&] {
            ++passes;
        }));
    manager->runAction(node, UTweenAction::Repeat(chain, GetParam().times));
    step(120);
    EXPECT_EQ(passes, GetParam().passes);
    EXPECT_EQ(manager->runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, RepeatTest,
                         ::testing::Values(RepeatCase{3, 3}, RepeatCase{2, 2}, RepeatCase{1, 1}, RepeatCase{0, 1},
                                           RepeatCase{-4, 1}));

// Repeating means going back to the head after the last step. A step linked behind takes that
// place, so the chain plays one pass instead of three and goes on to the new step.
TEST_F(TweenTest, AStepLinkedBehindARepeatedChainTakesPrecedence) {
    int passes = 0;
    TweenActionPtr chain =
        UTweenAction::Repeat(withCallback(UTweenAction::MoveBy(0.045f, {10.0f, 0.0f}), [&] { ++passes; }), 3);
    manager->runAction(node, chain->then(UTweenAction::CallFunc(recorder("after"))));
    step(30);
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(events, ElementsAre("after"));
}

TEST_F(TweenTest, MoveByRepeatedForeverDriftsByItsOffsetOnEveryPass) {
    std::vector<Vector2> ends;
    manager->runAction(node, UTweenAction::RepeatForever(withCallback(UTweenAction::MoveBy(0.105f, {10.0f, 5.0f}),
                                                                      [&] { ends.push_back(position()); })));
    // A pass takes seven steps, so 21 steps give three. Each pass reads its start anew, which is
    // why the ends add up to 10, 20 and 30 and don't fall back to the first start.
    step(21);
    EXPECT_THAT(ends, ElementsAre(Vector2{10.0f, 5.0f}, Vector2{20.0f, 10.0f}, Vector2{30.0f, 15.0f}));
    EXPECT_EQ(manager->runningCount(), 1u);
}

TEST_F(TweenTest, RotateByRepeatedForeverTurnsSteadilyPastAFullTurn) {
    manager->runAction(node, UTweenAction::RepeatForever(UTweenAction::RotateBy(4.0f, 360.0f)));
    // A turn in 4 s is 90 degrees a second, times the length of a frame.
    const float expectedPerFrame = 360.0f / 4.0f * kFrame;
    float previous = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        const float angle = nodeObject->transform().localEulerAngles().z;
        // The angle isn't wrapped: a jump from 360 back to 0 at the start of a new pass would fail
        // here.
        EXPECT_GE(angle, previous) << "frame " << frame;
        EXPECT_LE(angle - previous, expectedPerFrame + 0.01f) << "frame " << frame;
        previous = angle;
    }
    EXPECT_GT(previous, 360.0f);
}

TEST_F(TweenTest, ATaggedChainIsFoundByItsTagOnlyWhileItsHeadRuns) {
    TweenActionPtr head = UTweenAction::DelayTime(0.045f);
    TweenActionPtr move = UTweenAction::MoveTo(0.105f, {30.0f, 0.0f});
    // The tag goes to the head alone; the move keeps its 0. Stopping by tag therefore finds the
    // chain only while the head is the running step.
    manager->runAction(node, UTweenAction::RepeatForever(head->then(move)), 7);
    EXPECT_EQ(head->tag, 7);
    EXPECT_EQ(move->tag, 0);

    // The delay ended in the third step, so the tag now matches nothing and the chain survives the
    // stop.
    step(4);  // the move runs now
    manager->stopAllActionsByTag(node, 7);
    EXPECT_EQ(node->actions().size(), 1u);

    step(7);  // the repetition has started the head again
    ASSERT_EQ(node->actions().size(), 1u);
    ASSERT_EQ(node->actions().front(), head);
    manager->stopAllActionsByTag(node, 7);
    EXPECT_TRUE(node->actions().empty());
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, StoppingByFieldLeavesTheOtherFields) {
    manager->runAction(node, UTweenAction::MoveTo(0.505f, {10.0f, 0.0f}));
    manager->runAction(node, UTweenAction::ScaleTo(0.505f, 2.0f));
    manager->stopAllActionsByField(node, UTweenAction::Field::Position);
    ASSERT_EQ(node->actions().size(), 1u);
    EXPECT_EQ(node->actions().front()->_field, UTweenAction::Field::Scale);
}

TEST_F(TweenTest, AFinishedChainStartedAgainRereadsItsStartAndPlaysOnceWhenItsCountIsUsedUp) {
    int passes = 0;
    TweenActionPtr chain =
        UTweenAction::Repeat(withCallback(UTweenAction::MoveBy(0.045f, {10.0f, 0.0f}), [&] { ++passes; }), 2);
    manager->runAction(node, chain);
    step(20);
    ASSERT_EQ(passes, 2);
    ASSERT_EQ(position().x, 20.0f);

    // Both passes of the count are spent, but a start still plays one. It begins at the current
    // 20, so the node ends at 30.
    manager->runAction(node, chain);
    step(20);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(position().x, 30.0f);
}

TEST_F(TweenTest, RemoveFromParentDestroysTheNodesObject) {
    // nodeObject itself would be a dangling pointer after the removal; the reference turns false
    // when its object is gone.
    const engine::Ref<engine::GameObject> object(nodeObject);
    manager->runAction(node, UTweenAction::DelayTime(0.045f)->then(UTweenAction::RemoveFromParent()));
    step(3);
    EXPECT_FALSE(object);
}

TEST_F(TweenTest, ANodeLessTimerCallsBackOnceItsDelayHasPassed) {
    manager->delayTime(0.105f, recorder("timer"));
    step(6);
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_THAT(events, ElementsAre("timer"));
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, ANaNDurationIsLoggedAndTheActionStillEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    manager->runAction(node, withCallback(UTweenAction::MoveTo(nan, {4.0f, 0.0f}), recorder("move")));
    EXPECT_TRUE(logContains("UTweenable: NaN time passed", engine::LogLevel::Exception));
    // Empties the log so that the first two lines below belong to the timer.
    clearLog();
    manager->delayTime(nan, recorder("timer"));
    ASSERT_GE(logLines().size(), 2u);
    EXPECT_EQ(logLines()[0].text, "UTweenManager: NaN time passed");
    EXPECT_EQ(logLines()[1].text, "UTweenable: NaN time passed");

    // A NaN duration is treated like one that is over: a single step ends both actions, and the
    // move still reaches its target.
    step();
    EXPECT_THAT(events, ElementsAre("move", "timer"));
    EXPECT_EQ(position().x, 4.0f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    // Both actions end in the same step, with the failing callback first in line, so the second
    // one runs only if the exception is caught per callback.
    manager->runAction(node, withCallback(UTweenAction::DelayTime(0.0f), [] { throw std::runtime_error("boom"); }));
    manager->runAction(node, withCallback(UTweenAction::DelayTime(0.0f), recorder("second")));
    step();
    EXPECT_THAT(events, ElementsAre("second"));
    EXPECT_TRUE(logContains("boom", engine::LogLevel::Exception));
}

TEST_F(TweenTest, AnInactiveManagerDoesNotAdvance) {
    manager->runAction(node, UTweenAction::MoveTo(0.045f, {10.0f, 0.0f}));
    host->setActive(false);
    // More than three times the length of the move, so time that was still counted would have
    // finished it.
    step(10);
    EXPECT_EQ(position().x, 0.0f);
    host->setActive(true);
    step(3);
    EXPECT_EQ(position().x, 10.0f);
}

TEST_F(TweenTest, AnActionListLinksWhatIsAddedInOrder) {
    UTweenActionList list;
    list.Add(UTweenAction::CallFunc(recorder("first")));
    list.Add(UTweenAction::DelayTime(0.045f)->then(UTweenAction::CallFunc(recorder("second"))));
    // The list links behind the end of what was added before, not behind its head, so "third"
    // waits for the delay and for "second".
    list.Add(UTweenAction::CallFunc(recorder("third")));
    manager->runAction(node, list.Head());
    EXPECT_THAT(events, ElementsAre("first"));
    step(3);
    EXPECT_THAT(events, ElementsAre("first", "second", "third"));
}

TEST_F(TweenTest, ABezierMovePassesItsHighPointHalfwayAndEndsOnItsTarget) {
    manager->runAction(node, UTweenAction::MoveToBezier(1.0f, {50.0f, 80.0f}, {100.0f, 0.0f}));
    stepSeconds(0.5);
    EXPECT_NEAR(position().x, 50.0f, 2.0f);
    // The middle point lies on the curve. Taken as the control point of a quadratic curve it would
    // give a height of only 40 halfway, half of its 80.
    EXPECT_NEAR(position().y, 80.0f, 1.0f);
    stepSeconds(0.55);
    EXPECT_EQ(position(), (Vector2{100.0f, 0.0f}));
}

TEST_F(TweenTest, LinkingAChainBehindItselfIsRefused) {
    TweenActionPtr a = UTweenAction::DelayTime(1.0f);
    TweenActionPtr b = UTweenAction::DelayTime(1.0f);
    a->then(b);
    // A loop made this way would have no last step, so then() throws for a step the chain already
    // holds, be it the head, a later link or the action itself.
    EXPECT_THROW(b->then(a), std::logic_error);
    EXPECT_THROW(a->then(b), std::logic_error);
    EXPECT_THROW(a->then(a), std::logic_error);
}

}  // namespace
}  // namespace bw::test
