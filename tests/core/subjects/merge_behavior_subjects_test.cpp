/*
 * Checks subjects derived from several sources: merge combines two values through a function, and
 * mergeToSubject passes on a bare signal from a list of sources. Subscribing to a merged subject
 * subscribes to each source through the given context, so deliveries, recomputing and release all
 * follow from those source subscriptions. The tests count deliveries and calls of the merging
 * function to pin this down. In particular, the merged value does not follow its sources while
 * nobody is subscribed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/behavior_subject_not_null.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/manual_subject_context.h"
#include "core/subjects/merge_behavior_subjects.h"
#include "core/subjects/subject.h"

namespace bw {
namespace {

bool both(bool a, bool b) {
    return a && b;
}

class MergeBehaviorSubjectsTest : public ::testing::Test {
protected:
    BehaviorSubjectRepeat<bool> enabled{true};
    BehaviorSubject<bool> available{false};
    // Members are initialized in the order they are declared, so both sources must stay above this
    // line to exist when merge reads them.
    std::unique_ptr<IBehaviorSubjectReadonly<bool>> clickable = MergeBehaviorSubjects::merge(enabled, available, both);
    ManualSubjectContext context;
    std::vector<bool> delivered;

    void subscribe(bool skipInitial) {
        clickable->subscribe(&context, SubjectHandler<bool>([this](bool v) { delivered.push_back(v); }), skipInitial);
    }
};

TEST_F(MergeBehaviorSubjectsTest, CombinedValueIsDeliveredOncePerSourceDelivery) {
    EXPECT_FALSE(clickable->value());
    subscribe(false);
    // One subscription brings two initial deliveries, one from each source, and both carry true &&
    // false, which is false.
    EXPECT_EQ(delivered, (std::vector<bool>{false, false}));

    available.setValue(true);
    EXPECT_EQ(delivered, (std::vector<bool>{false, false, true}));
    enabled.setValue(true);  // a repeating source delivers an unchanged value again
    EXPECT_EQ(delivered, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(clickable->value());
}

TEST_F(MergeBehaviorSubjectsTest, SkipInitialSkipsBothSourceDeliveries) {
    subscribe(true);
    EXPECT_TRUE(delivered.empty());
    available.setValue(true);
    EXPECT_EQ(delivered, (std::vector<bool>{true}));
}

TEST_F(MergeBehaviorSubjectsTest, ValueIsOnlyRecomputedForSubscriptions) {
    available.setValue(true);
    // The value was computed when the subjects were merged. With no subscription nothing
    // recomputes it, so it stays false although both sources are now true.
    EXPECT_FALSE(clickable->value());
    subscribe(true);
    // Subscribing with the initial deliveries skipped does not recompute either; the value waits
    // for the next source delivery.
    EXPECT_FALSE(clickable->value());
    // The repeating source delivers its unchanged true, and that is enough to recompute the value
    // from the current state of both sources.
    enabled.setValue(true);
    EXPECT_TRUE(clickable->value());
}

TEST_F(MergeBehaviorSubjectsTest, ReleasedContextReachesNeitherTheSubscriberNorTheValue) {
    subscribe(true);
    context.unsubscribeAll();
    available.setValue(true);
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(clickable->value());
}

TEST_F(MergeBehaviorSubjectsTest, SubscriptionsStaySoundWhenTheMergedSubjectIsGone) {
    subscribe(true);
    // The subscriptions live on in the sources, so the handler must keep working without the
    // merged subject. The change below still delivers true.
    clickable.reset();
    available.setValue(true);
    EXPECT_EQ(delivered, (std::vector<bool>{true}));
}

TEST(MergeBehaviorSubjectsCountTest, MergerRunsOncePerSubscriberOnEachSourceChange) {
    BehaviorSubject<int> seconds(10);
    BehaviorSubject<bool> full(false);
    int merges = 0;
    auto tick = MergeBehaviorSubjects::merge(seconds, full, [&merges](int s, bool f) {
        ++merges;
        return f ? 0 : s;
    });
    EXPECT_EQ(merges, 1);
    ManualSubjectContext context;
    std::vector<int> first;
    std::vector<int> second;
    tick->subscribe(&context, SubjectHandler<int>([&](int v) { first.push_back(v); }), true);
    tick->subscribe(&context, SubjectHandler<int>([&](int v) { second.push_back(v); }), true);

    seconds.setValue(9);
    // One merge ran at creation and one for each of the two subscribers on this change, 1 + 2 = 3.
    // The function's cost therefore grows with the number of subscribers.
    EXPECT_EQ(merges, 3);
    full.setValue(true);
    EXPECT_EQ(first, (std::vector<int>{9, 0}));
    EXPECT_EQ(second, (std::vector<int>{9, 0}));
}

TEST(MergeBehaviorSubjectsCountTest, SourceWithNothingToDeliverAddsNoInitialDelivery) {
    BehaviorSubjectNotNull<int> object;
    BehaviorSubject<bool> flag(true);
    auto merged = MergeBehaviorSubjects::merge(object, flag,
                                               [](const std::shared_ptr<int>& o, bool f) { return o != nullptr && f; });
    ManualSubjectContext context;
    int deliveries = 0;
    merged->subscribe(&context, SubjectHandler<>([&] { ++deliveries; }), false);
    // The null object makes no initial delivery, so the single one comes from flag, where two
    // ordinary sources would give two.
    EXPECT_EQ(deliveries, 1);
}

TEST(MergeToSubjectTest, HandlerRunsForEveryDeliveryOfEverySource) {
    BehaviorSubject<int> level(1);
    Subject<> tasksChanged;
    auto rebuild = MergeBehaviorSubjects::mergeToSubject({&level, &tasksChanged});
    ManualSubjectContext context;
    int rebuilds = 0;
    rebuild->subscribe(&context, SubjectHandler<>([&] { ++rebuilds; }), false);
    // Subject<> holds no value to hand out on subscribing, so this first run comes from level
    // alone.
    EXPECT_EQ(rebuilds, 1);

    level.setValue(2);
    level.setValue(2);
    tasksChanged.emit();
    // The first setValue(2) adds one run, the second is refused as unchanged, and emit adds one: 1
    // + 1 + 1 = 3.
    EXPECT_EQ(rebuilds, 3);

    context.unsubscribeAll();
    tasksChanged.emit();
    EXPECT_EQ(rebuilds, 3);
}

class RefusingSubject : public ISubject<> {
public:
    // Throwing here makes the subscription fail partway through the list of sources.
    void subscribe(ISubjectContext*, SubjectHandler<>, bool) override { throw std::runtime_error("refused"); }
};

TEST(MergeToSubjectTest, FailedSubscriptionStopsTheLoopAndKeepsTheOnesMadeBeforeIt) {
    BehaviorSubject<int> before(0);
    RefusingSubject refusing;
    BehaviorSubject<int> after(0);
    // The order of the list decides the outcome: sources are subscribed from left to right, so the
    // failure comes after "before" and ahead of "after".
    auto merged = MergeBehaviorSubjects::mergeToSubject({&before, &refusing, &after});
    ManualSubjectContext context;
    int calls = 0;
    EXPECT_THROW(merged->subscribe(&context, SubjectHandler<>([&] { ++calls; }), true), std::runtime_error);

    before.setValue(1);
    after.setValue(1);
    // The one call comes from "before", whose subscription is not undone by the exception; "after"
    // was never reached.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace bw
