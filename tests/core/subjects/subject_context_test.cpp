#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/global_subject_context.h"
#include "core/subjects/manual_subject_context.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using Calls = std::vector<std::string>;

TEST(ManualSubjectContextTest, ReleaseRunsActionsInRegistrationOrderOnce) {
    ManualSubjectContext context;
    Calls calls;
    for (const char* name : {"A", "B", "C"}) context.registerSubscription([&calls, name] { calls.push_back(name); });

    context.unsubscribeAll();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
    context.unsubscribeAll();
    EXPECT_EQ(calls.size(), 3u);

    context.registerSubscription([&calls] { calls.push_back("D"); });
    context.unsubscribeAll();
    EXPECT_EQ(calls, (Calls{"A", "B", "C", "D"}));
}

TEST(ManualSubjectContextTest, ActionRegisteredDuringReleaseWaitsForTheNextRelease) {
    ManualSubjectContext context;
    Calls calls;
    context.registerSubscription([&] {
        calls.push_back("first");
        context.registerSubscription([&calls] { calls.push_back("added"); });
    });
    context.unsubscribeAll();
    EXPECT_EQ(calls, (Calls{"first"}));
    context.unsubscribeAll();
    EXPECT_EQ(calls, (Calls{"first", "added"}));
}

TEST(ManualSubjectContextTest, FailingActionIsLoggedAndTheOthersStillRun) {
    test::LogCapture log;
    ManualSubjectContext context;
    Calls calls;
    context.registerSubscription([&calls] { calls.push_back("A"); });
    context.registerSubscription([] { throw std::runtime_error("broken"); });
    context.registerSubscription([] { throw 42; });
    context.registerSubscription([&calls] { calls.push_back("D"); });

    EXPECT_NO_THROW(context.unsubscribeAll());
    EXPECT_EQ(calls, (Calls{"A", "D"}));
    EXPECT_EQ(log.linesWithLevels(),
              (Calls{"exception [SubjectContext] Unsubscribe action failed: broken",
                     "exception [SubjectContext] Unsubscribe action failed: unknown exception"}));
    context.unsubscribeAll();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(ManualSubjectContextTest, ReleaseRemovesSubscriptionsOfEverySubject) {
    ManualSubjectContext context;
    BehaviorSubject<int> first(0);
    BehaviorSubject<int> second(0);
    int deliveries = 0;
    first.subscribe(&context, SubjectHandler<>([&] { ++deliveries; }), true);
    second.subscribe(&context, SubjectHandler<>([&] { ++deliveries; }), true);
    context.unsubscribeAll();
    first.setValue(1);
    second.setValue(1);
    EXPECT_EQ(deliveries, 0);
}

TEST(GlobalSubjectContextTest, SubscriptionsLastAsLongAsTheirSubjects) {
    GlobalSubjectContext context;
    EXPECT_TRUE(context.isRoot());
    BehaviorSubject<int> subject(0);
    int deliveries = 0;
    subject.subscribe(&context, SubjectHandler<>([&] { ++deliveries; }), true);
    context.unsubscribeAll();
    subject.setValue(1);
    EXPECT_EQ(deliveries, 1);
}

}  // namespace
}  // namespace bw
