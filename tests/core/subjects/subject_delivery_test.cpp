#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject.h"

namespace bw {
namespace {

using Calls = std::vector<std::string>;

// A handler that records "<name>:<value>".
SubjectHandler<int> recorder(Calls& calls, const std::string& name) {
    return [&calls, name](int value) { calls.push_back(name + ":" + std::to_string(value)); };
}

class SubjectDeliveryTest : public ::testing::Test {
protected:
    ManualSubjectContext context;
    Calls calls;
};

TEST_F(SubjectDeliveryTest, AcceptedValueReachesEveryHandlerInSubscriptionOrder) {
    BehaviorSubject<int> subject(5);
    for (const char* name : {"a", "b", "c"}) subject.subscribe(&context, recorder(calls, name), true);

    EXPECT_FALSE(subject.setValue(5));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(subject.setValue(6));
    EXPECT_EQ(calls, (Calls{"a:6", "b:6", "c:6"}));
}

TEST_F(SubjectDeliveryTest, CurrentValueIsDeliveredOnSubscribeUnlessSkipped) {
    BehaviorSubject<int> subject(5);
    subject.subscribe(&context, recorder(calls, "initial"), false);
    EXPECT_EQ(calls, (Calls{"initial:5"}));

    subject.subscribe(&context, recorder(calls, "skipped"), true);
    EXPECT_EQ(calls.size(), 1u);
    subject.setValue(7);
    EXPECT_EQ(calls, (Calls{"initial:5", "initial:7", "skipped:7"}));
}

TEST_F(SubjectDeliveryTest, EventSubjectDeliversNothingOnSubscribe) {
    Subject<int> subject;
    subject.subscribe(&context, recorder(calls, "a"), false);
    subject.subscribe(&context, recorder(calls, "b"), true);
    EXPECT_TRUE(calls.empty());
    subject.emit(3);
    EXPECT_EQ(calls, (Calls{"a:3", "b:3"}));
}

TEST_F(SubjectDeliveryTest, ValuelessHandlersAreIndependentWrappers) {
    Subject<> subject;
    int count = 0;
    const SubjectHandler<> handler = [&count] { ++count; };
    subject.subscribe(&context, handler);
    subject.subscribe(&context, handler, false);
    subject.subscribe(&context, SubjectHandler<>(), false);  // an empty handler does nothing
    subject.emit();
    EXPECT_EQ(count, 2);
}

TEST_F(SubjectDeliveryTest, HandlerReadingTheValueDuringDeliverySeesTheNewValue) {
    BehaviorSubject<int> subject(1);
    int seen = 0;
    subject.subscribe(&context, SubjectHandler<>([&] { seen = subject.value(); }), true);
    subject.setValue(2);
    EXPECT_EQ(seen, 2);
}

TEST_F(SubjectDeliveryTest, HandlerAddedDuringDeliveryIsFirstCalledByTheNextDelivery) {
    BehaviorSubject<int> subject(0);
    bool added = false;
    subject.subscribe(&context, SubjectHandler<int>([&](int) {
        if (added) return;
        added = true;
        subject.subscribe(&context, recorder(calls, "late"), false);
    }),
                      true);
    subject.setValue(1);
    EXPECT_EQ(calls, (Calls{"late:1"}));  // its own initial delivery only
    subject.setValue(2);
    EXPECT_EQ(calls, (Calls{"late:1", "late:2"}));
}

TEST_F(SubjectDeliveryTest, HandlerRemovedDuringDeliveryIsStillCalledByThatDelivery) {
    Subject<int> subject;
    ManualSubjectContext laterContext;
    subject.subscribe(&context, SubjectHandler<int>([&](int) { laterContext.unsubscribeAll(); }), true);
    subject.subscribe(&laterContext, recorder(calls, "later"), true);

    subject.emit(1);
    EXPECT_EQ(calls, (Calls{"later:1"}));
    subject.emit(2);
    EXPECT_EQ(calls, (Calls{"later:1"}));
}

TEST_F(SubjectDeliveryTest, NestedSetValueCompletesBeforeTheOuterDeliveryGoesOn) {
    BehaviorSubject<int> subject(0);
    subject.subscribe(&context, SubjectHandler<int>([&](int value) {
        calls.push_back("a:" + std::to_string(value));
        if (value == 1) subject.setValue(2);
    }),
                      true);
    subject.subscribe(&context, recorder(calls, "b"), true);
    subject.subscribe(&context, recorder(calls, "c"), true);

    subject.setValue(1);
    EXPECT_EQ(calls, (Calls{"a:1", "a:2", "b:2", "c:2", "b:1", "c:1"}));
    EXPECT_EQ(subject.value(), 2);
}

TEST_F(SubjectDeliveryTest, ValueChangedDuringTheInitialDeliveryAlsoReachesTheNewHandler) {
    BehaviorSubject<int> subject(1);
    subject.subscribe(&context, SubjectHandler<int>([&](int value) {
        calls.push_back("h:" + std::to_string(value));
        if (value == 1) subject.setValue(2);
    }),
                      false);
    EXPECT_EQ(calls, (Calls{"h:1", "h:2"}));
}

TEST_F(SubjectDeliveryTest, ThrowingHandlerEndsTheDeliveryAndReachesTheCaller) {
    BehaviorSubject<int> subject(0);
    subject.subscribe(&context, recorder(calls, "first"), true);
    subject.subscribe(&context, SubjectHandler<int>([](int) { throw std::runtime_error("handler failed"); }), true);
    subject.subscribe(&context, recorder(calls, "third"), true);

    EXPECT_THROW(subject.setValue(4), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"first:4"}));
    EXPECT_EQ(subject.value(), 4);
}

TEST_F(SubjectDeliveryTest, SubscribingWithoutAContextFailsAndKeepsNothing) {
    Subject<int> subject;
    try {
        subject.subscribe(nullptr, recorder(calls, "lost"), false);
        FAIL() << "subscribe without a context succeeded";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "SubjectBase: no context provided");
    }
    subject.emit(1);
    EXPECT_TRUE(calls.empty());
}

class RefusingContext : public ISubjectContext {
public:
    bool isRoot() const override { return true; }
    void registerSubscription(std::function<void()>) override { throw std::runtime_error("refused"); }
    void unsubscribeAll() override {}
};

TEST_F(SubjectDeliveryTest, SubscriptionWhoseRegistrationFailsIsTakenBack) {
    BehaviorSubject<int> subject(1);
    RefusingContext refusing;
    EXPECT_THROW(subject.subscribe(&refusing, recorder(calls, "orphan"), false), std::runtime_error);
    subject.setValue(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SubjectDeliveryTest, ReleasedContextNoLongerReachesItsHandlers) {
    BehaviorSubject<int> subject(0);
    ManualSubjectContext other;
    subject.subscribe(&context, recorder(calls, "released"), true);
    subject.subscribe(&other, recorder(calls, "kept"), true);
    context.unsubscribeAll();
    subject.setValue(1);
    EXPECT_EQ(calls, (Calls{"kept:1"}));
}

TEST_F(SubjectDeliveryTest, ReleasingOneOfTwoContextsOfTheSameHandlerLeavesOneCall) {
    Subject<int> subject;
    ManualSubjectContext other;
    const SubjectHandler<int> handler = recorder(calls, "h");
    subject.subscribe(&context, handler, false);
    subject.subscribe(&other, handler, false);
    other.unsubscribeAll();
    subject.emit(1);
    EXPECT_EQ(calls, (Calls{"h:1"}));
}

TEST_F(SubjectDeliveryTest, ReleasingAfterTheSubjectIsGoneIsHarmless) {
    {
        Subject<int> subject;
        subject.subscribe(&context, recorder(calls, "h"), false);
    }
    context.unsubscribeAll();
    Subject<int> later;
    later.subscribe(&context, recorder(calls, "later"), false);
    later.emit(2);
    context.unsubscribeAll();
    later.emit(3);
    EXPECT_EQ(calls, (Calls{"later:2"})) << "the context stays usable, and its next release still works";
}

TEST(SubjectConcurrencyTest, HandlersAddedAndRemovedFromManyThreadsAreNeitherLostNorDoubled) {
    Subject<int> subject;
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    std::atomic<int> kept{0};
    std::vector<ManualSubjectContext> keptContexts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ManualSubjectContext churn;
            for (int i = 0; i < kRounds; ++i) {
                subject.subscribe(&churn, SubjectHandler<>([] {}), true);
                subject.subscribe(&keptContexts[t], SubjectHandler<>([&kept] { ++kept; }), true);
                churn.unsubscribeAll();
            }
        });
    }
    for (auto& thread : threads) thread.join();

    subject.emit(0);
    EXPECT_EQ(kept.load(), kThreads * kRounds);
}

}  // namespace
}  // namespace bw
