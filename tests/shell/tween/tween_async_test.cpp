/*
 * Checks the tasks that stand for a running tween chain: when they complete and what cancels them.
 * A chain is started through the async extensions, frames are stepped by hand, and the task's
 * state or the recorded events are read in between. A chain that plays to its end completes its
 * task, while one that is stopped, or that loses its node or manager, ends it as canceled.
 */
#include "shell/tween/u_tween_async_extensions.h"
#include "tween_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bw::test {
namespace {

using ::testing::ElementsAre;

// Turns the outcome of a chain into an event, so that it can be ordered against the callbacks. The
// task is taken by value and lives in the coroutine, but events is a reference and must outlive
// the wait. An exception other than a cancellation is not caught here.
async::Task<> awaitAndRecord(async::Task<> chain, std::vector<std::string>& events) {
    try {
        co_await chain;
        events.push_back("chain ended");
    } catch (const async::OperationCanceled&) {
        events.push_back("chain canceled");
    }
}

TEST_F(TweenTest, TheAwaitableCompletesWhenTheLastStepFinishesBeforeItsCallbacks) {
    TweenActionPtr move = UTweenAction::MoveTo(0.045f, {10.0f, 0.0f});
    move->_callback = recorder("last step callback");
    const async::Task<> waiting = awaitAndRecord(UTweenAsyncExtensions::runActionAsync(*manager, node, move), events);
    step(2);
    EXPECT_TRUE(events.empty());
    // The third step passes 0.045 s. The waiting coroutine resumes inside that step, ahead of the
    // callback of the same action.
    step();
    EXPECT_THAT(events, ElementsAre("chain ended", "last step callback"));
    EXPECT_TRUE(waiting.isCompleted());
}

TEST_F(TweenTest, AnAwaitedRepeatingChainPlaysOnceAndThenCompletes) {
    int passes = 0;
    TweenActionPtr move = UTweenAction::MoveBy(0.045f, {10.0f, 0.0f});
    move->_callback = [&] { ++passes; };
    const async::Task<> chain =
        UTweenAsyncExtensions::runActionAndWait(*manager, node, UTweenAction::RepeatForever(move));
    // Thirty steps would be enough for ten passes of three steps, so a repetition still at work
    // would show in the count.
    step(30);
    EXPECT_TRUE(chain.isCompleted());
    EXPECT_FALSE(chain.isFaulted());
    EXPECT_EQ(passes, 1);
}

TEST_F(TweenTest, AnAwaitedChainThatIsStoppedIsCanceled) {
    TweenActionPtr move = UTweenAction::MoveTo(0.505f, {10.0f, 0.0f});
    const async::Task<> waiting = awaitAndRecord(
        UTweenAsyncExtensions::runActionAsync(*manager, node, move->then(UTweenAction::DelayTime(0.2f))), events);
    step(5);
    manager->stopAllActions(node);
    // No step lies between the stop and this check: the waiting coroutine is resumed from within
    // stopAllActions.
    EXPECT_THAT(events, ElementsAre("chain canceled"));
    EXPECT_TRUE(waiting.isCompleted());
}

TEST_F(TweenTest, AnAwaitedChainWhoseNodeIsDestroyedIsCanceled) {
    const async::Task<> chain =
        UTweenAsyncExtensions::runActionAsync(*manager, node, UTweenAction::MoveTo(0.505f, {10.0f, 0.0f}));
    step();
    engine::destroy(nodeObject);
    step();
    EXPECT_TRUE(chain.isCanceled());
}

TEST_F(TweenTest, AnAwaitedChainWhoseManagerIsDestroyedIsCanceled) {
    const async::Task<> chain =
        UTweenAsyncExtensions::runActionAsync(*manager, node, UTweenAction::MoveTo(0.505f, {10.0f, 0.0f}));
    step();
    engine::destroy(host);
    step();
    EXPECT_TRUE(chain.isCanceled());
}

// With no node there is nothing to step, so the task must not be left pending; it is canceled
// before runActionAsync returns.
TEST_F(TweenTest, AnAwaitedChainStartedWithoutANodeIsCanceledAtOnce) {
    const async::Task<> chain =
        UTweenAsyncExtensions::runActionAsync(*manager, nullptr, UTweenAction::MoveTo(0.5f, {10.0f, 0.0f}));
    EXPECT_TRUE(chain.isCanceled());
}

TEST_F(TweenTest, AStepThatStartsOnANodeGoneMeanwhileCancelsTheAwaitable) {
    UTweenable* other = addNode("other");
    auto* second = engine::GameObject::create("second host")->addComponent<UTweenManager>();
    // The node moves to the second manager; the first keeps running its step with the node gone.
    const async::Task<> chain = UTweenAsyncExtensions::runActionAsync(
        *manager, other, UTweenAction::DelayTime(0.105f)->then(UTweenAction::MoveTo(0.1f, {1.0f, 0.0f})));
    // Takes the node over from the first manager, so destroying the node's object no longer ends
    // the chain there. The first manager notices the loss only when the delay is over and the move
    // has to start, in the seventh step.
    second->runAction(other, UTweenAction::DelayTime(1.0f));
    engine::destroy(&other->gameObject());
    step(10);
    EXPECT_TRUE(chain.isCanceled());
}

TEST_F(TweenTest, TheTweenNodeOfAnObjectIsMadeOnceAndFoundAfterwards) {
    UTweenable& first = UTweenAsyncExtensions::getTweenNode(*manager);
    UTweenable& again = UTweenAsyncExtensions::getTweenNode(*manager);
    // The second call finds the component that the first one added to the host, so an object
    // doesn't collect several tween nodes.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(&first.gameObject(), host);
    EXPECT_EQ(&UTweenAsyncExtensions::getTweenNode(*node), node);
}

}  // namespace
}  // namespace bw::test
