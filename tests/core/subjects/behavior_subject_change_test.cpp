/*
 * Checks the rule by which each kind of behavior subject decides whether a new value counts as a
 * change. A subject is given an initial value, a handler is subscribed with the initial delivery
 * skipped, and setValue is called. Its answer must agree with the value then held and with the
 * number of deliveries. Kinds whose values compare plainly share one helper and a table of cases,
 * while floats and lists have their own loops because their checks differ. Further tests cover
 * objects changed in place and null at construction or on subscribing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/behavior_subject_enum.h"
#include "core/subjects/behavior_subject_list.h"
#include "core/subjects/behavior_subject_not_null.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/manual_subject_context.h"

namespace bw {
namespace {

// Sets next on a subject holding initial and checks the answer, the stored value and the deliveries:
// exactly one delivery of next when accepted, none and an unchanged value when refused.
template <typename Subject, typename T>
void expectChangeTest(const T& initial, const T& next, bool accepted) {
    Subject subject(initial);
    ManualSubjectContext context;
    std::vector<T> delivered;
    // The final true skips the delivery made on subscribing, so the vector records just what
    // setValue causes.
    subject.subscribe(&context, SubjectHandler<T>([&](const T& v) { delivered.push_back(v); }), true);

    EXPECT_EQ(subject.setValue(next), accepted);
    if (accepted) {
        EXPECT_EQ(subject.value(), next);
        // Comparing the whole vector also catches repeated deliveries: for a change from 5 to 6,
        // {6} passes and {6, 6} fails.
        EXPECT_EQ(delivered, std::vector<T>{next});
    } else {
        EXPECT_EQ(subject.value(), initial);
        EXPECT_TRUE(delivered.empty());
    }
}

template <typename T>
struct ChangeCase {
    std::string name;
    T initial;
    T next;
    bool accepted;
};

TEST(BehaviorSubjectChangeTest, WholeNumbersAndBooleansNotifyOnlyOnChange) {
    const std::vector<ChangeCase<std::int32_t>> ints = {
        {.name = "same", .initial = 5, .next = 5, .accepted = false},
        {.name = "different", .initial = 5, .next = 6, .accepted = true},
        {.name = "negative", .initial = 0, .next = -1, .accepted = true}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubject<std::int32_t>>(c.initial, c.next, c.accepted);
    }
    // Both values lie beyond the 32-bit range, and the accepted pair differs by one: 1099511627776
    // against 1099511627777. A comparison made in float would round them to the same number and
    // miss the change.
    const std::vector<ChangeCase<std::int64_t>> longs = {
        {.name = "same", .initial = 1LL << 40, .next = 1LL << 40, .accepted = false},
        {.name = "high bits differ", .initial = 1LL << 40, .next = (1LL << 40) + 1, .accepted = true}};
    for (const auto& c : longs) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubject<std::int64_t>>(c.initial, c.next, c.accepted);
    }
    const std::vector<ChangeCase<bool>> flags = {{.name = "same", .initial = true, .next = true, .accepted = false},
                                                 {.name = "flipped", .initial = true, .next = false, .accepted = true}};
    for (const auto& c : flags) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubject<bool>>(c.initial, c.next, c.accepted);
    }
}

TEST(BehaviorSubjectChangeTest, FloatsCountNanAsEqualToNanAndZeroAsEqualToNegativeZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct FloatCase {
        std::string name;
        float initial;
        float next;
        bool accepted;
    };
    // The cases differ from plain == in one place: NaN is unequal to itself under ==, yet setting
    // NaN over NaN is refused, so a subject stuck at NaN does not notify again and again. Zero and
    // negative zero are already equal under ==.
    const std::vector<FloatCase> cases = {
        {.name = "nan to nan", .initial = nan, .next = nan, .accepted = false},
        {.name = "zero to negative zero", .initial = 0.0f, .next = -0.0f, .accepted = false},
        {.name = "nan to number", .initial = nan, .next = 1.0f, .accepted = true},
        {.name = "number to nan", .initial = 1.0f, .next = nan, .accepted = true},
        {.name = "same number", .initial = 1.5f, .next = 1.5f, .accepted = false},
        {.name = "different number", .initial = 1.5f, .next = 1.25f, .accepted = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // expectChangeTest cannot be used here. It compares the held value with EXPECT_EQ, which
        // fails for NaN even when the subject is right, so deliveries are counted instead.
        BehaviorSubject<float> subject(c.initial);
        ManualSubjectContext context;
        int deliveries = 0;
        subject.subscribe(&context, SubjectHandler<float>([&](float) { ++deliveries; }), true);
        EXPECT_EQ(subject.setValue(c.next), c.accepted);
        EXPECT_EQ(deliveries, c.accepted ? 1 : 0);
    }
}

TEST(BehaviorSubjectChangeTest, RepeatAcceptsEveryValue) {
    const std::vector<ChangeCase<std::int32_t>> cases = {
        {.name = "same", .initial = 5, .next = 5, .accepted = true},
        {.name = "different", .initial = 5, .next = 6, .accepted = true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the "same" case, setting 5 over 5 must answer true and deliver 5 once more, where
        // BehaviorSubject<std::int32_t> refuses it.
        expectChangeTest<BehaviorSubjectRepeat<std::int32_t>>(c.initial, c.next, c.accepted);
    }
}

enum class Phase { Idle, Running, Done };

TEST(BehaviorSubjectChangeTest, EnumNotifiesWhenTheEnumeratorChanges) {
    const std::vector<ChangeCase<Phase>> cases = {
        {.name = "same", .initial = Phase::Running, .next = Phase::Running, .accepted = false},
        {.name = "different", .initial = Phase::Idle, .next = Phase::Done, .accepted = true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubjectEnum<Phase>>(c.initial, c.next, c.accepted);
    }
}

struct Record {
    int contents = 0;
    // Equality by contents makes two separate records holding 1 equal, which lets the next test
    // show that the subject ignores it and compares pointers.
    bool operator==(const Record&) const = default;
};

TEST(BehaviorSubjectChangeTest, NotNullComparesIdentityAndRefusesNull) {
    auto held = std::make_shared<Record>(Record{1});
    auto twin = std::make_shared<Record>(Record{1});
    // Null is refused whatever is held, so once an object is set, setValue cannot clear it. The
    // twin is accepted although its contents equal those of the held record, because it is another
    // object.
    const std::vector<ChangeCase<std::shared_ptr<Record>>> cases = {
        {.name = "null to null", .initial = nullptr, .next = nullptr, .accepted = false},
        {.name = "null to object", .initial = nullptr, .next = held, .accepted = true},
        {.name = "object to null", .initial = held, .next = nullptr, .accepted = false},
        {.name = "the very object", .initial = held, .next = held, .accepted = false},
        {.name = "an equal other object", .initial = held, .next = twin, .accepted = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubjectNotNull<Record>>(c.initial, c.next, c.accepted);
    }
}

TEST(BehaviorSubjectChangeTest, NotNullRefusesItsOwnObjectEvenAfterItsContentsChanged) {
    auto held = std::make_shared<Record>(Record{1});
    BehaviorSubjectNotNull<Record> subject(held);
    // The subject shares this object, so its value already shows 2. Since the pointer is the same,
    // setValue refuses it and subscribers are not told; announcing a change takes a new object.
    held->contents = 2;
    EXPECT_FALSE(subject.setValue(held));
}

TEST(BehaviorSubjectChangeTest, NotNullDeliversOnSubscribeOnlyWhileHoldingAnObject) {
    BehaviorSubjectNotNull<Record> subject;
    ManualSubjectContext context;
    std::vector<std::shared_ptr<Record>> delivered;
    subject.subscribe(&context, SubjectHandler<std::shared_ptr<Record>>([&](const auto& v) { delivered.push_back(v); }),
                      false);
    // The initial delivery was asked for with false, but a subject holding null has nothing to
    // deliver and skips it.
    EXPECT_TRUE(delivered.empty());

    auto object = std::make_shared<Record>();
    ASSERT_TRUE(subject.setValue(object));
    subject.subscribe(&context, SubjectHandler<std::shared_ptr<Record>>([&](const auto& v) { delivered.push_back(v); }),
                      false);
    // Both handlers push into one vector. The first entry comes from the earlier subscription when
    // the object was set, the second from the later subscription's initial delivery.
    EXPECT_EQ(delivered, (std::vector<std::shared_ptr<Record>>{object, object}));
}

using IntList = BehaviorSubjectList<int>::List;

// Each call allocates a new vector, so two calls with the same numbers give different pointers.
// Any equality the subject finds between them must come from the contents.
IntList list(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

TEST(BehaviorSubjectChangeTest, ListNotifiesWhenTheContentsDiffer) {
    // Order and repetition do not count, but size does. {1, 1, 2} and {1, 2, 2} both have three
    // elements drawn from 1 and 2, so the change is refused; {1, 2} to {1, 3} is accepted because
    // the elements differ. Null is distinct from an empty list, so moving between them notifies.
    const std::vector<ChangeCase<IntList>> cases = {
        {.name = "equal contents in a new list", .initial = list({1, 2}), .next = list({1, 2}), .accepted = false},
        {.name = "reordered", .initial = list({1, 2}), .next = list({2, 1}), .accepted = false},
        {.name = "one more element", .initial = list({1, 2}), .next = list({1, 2, 3}), .accepted = true},
        {.name = "one element changed", .initial = list({1, 2}), .next = list({1, 3}), .accepted = true},
        {.name = "multiplicity ignored at equal counts",
         .initial = list({1, 1, 2}),
         .next = list({1, 2, 2}),
         .accepted = false},
        {.name = "null to null", .initial = nullptr, .next = nullptr, .accepted = false},
        {.name = "null to empty", .initial = nullptr, .next = list({}), .accepted = true},
        {.name = "list to null", .initial = list({1}), .next = nullptr, .accepted = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviorSubjectList<int> subject(list({}));
        // Reach the initial value through setValue, since a null initial list becomes an empty one.
        subject.setValue(c.initial);
        // This compares pointers, so it holds if setValue accepted the initial list. A case
        // starting from an empty list would stop here, because the subject already holds an equal
        // one and would keep its own.
        ASSERT_EQ(subject.value(), c.initial);
        ManualSubjectContext context;
        int deliveries = 0;
        subject.subscribe(&context, SubjectHandler<IntList>([&](const IntList&) { ++deliveries; }), true);
        EXPECT_EQ(subject.setValue(c.next), c.accepted);
        // Pointer equality again: after a refusal the subject must still hold the old list object,
        // not the equal new one.
        EXPECT_EQ(subject.value(), c.accepted ? c.next : c.initial);
        EXPECT_EQ(deliveries, c.accepted ? 1 : 0);
    }
}

TEST(BehaviorSubjectChangeTest, ListComparesTheSameListObjectWithItself) {
    auto shared = list({1, 2});
    BehaviorSubjectList<int> subject(shared);
    // The subject and the caller share one vector, so the added element shows up on both sides.
    // setValue then compares {1, 2, 3} with itself and finds no change.
    shared->push_back(3);
    EXPECT_FALSE(subject.setValue(shared));
}

TEST(BehaviorSubjectChangeTest, ListStartsEmptyWhenCreatedWithNull) {
    // Null is replaced by an empty list in the constructor only; a null passed later to setValue
    // is kept, as the "list to null" case shows.
    BehaviorSubjectList<int> subject(nullptr);
    ASSERT_NE(subject.value(), nullptr);
    EXPECT_TRUE(subject.value()->empty());
}

}  // namespace
}  // namespace bw
