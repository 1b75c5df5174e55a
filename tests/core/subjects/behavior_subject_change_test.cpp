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
    subject.subscribe(&context, SubjectHandler<T>([&](const T& v) { delivered.push_back(v); }), true);

    EXPECT_EQ(subject.setValue(next), accepted);
    if (accepted) {
        EXPECT_EQ(subject.value(), next);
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
        {"same", 5, 5, false}, {"different", 5, 6, true}, {"negative", 0, -1, true}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubject<std::int32_t>>(c.initial, c.next, c.accepted);
    }
    const std::vector<ChangeCase<std::int64_t>> longs = {{"same", 1LL << 40, 1LL << 40, false},
                                                         {"high bits differ", 1LL << 40, (1LL << 40) + 1, true}};
    for (const auto& c : longs) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubject<std::int64_t>>(c.initial, c.next, c.accepted);
    }
    const std::vector<ChangeCase<bool>> flags = {{"same", true, true, false}, {"flipped", true, false, true}};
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
    const std::vector<FloatCase> cases = {
        {"nan to nan", nan, nan, false},    {"zero to negative zero", 0.0f, -0.0f, false},
        {"nan to number", nan, 1.0f, true}, {"number to nan", 1.0f, nan, true},
        {"same number", 1.5f, 1.5f, false}, {"different number", 1.5f, 1.25f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviorSubject<float> subject(c.initial);
        ManualSubjectContext context;
        int deliveries = 0;
        subject.subscribe(&context, SubjectHandler<float>([&](float) { ++deliveries; }), true);
        EXPECT_EQ(subject.setValue(c.next), c.accepted);
        EXPECT_EQ(deliveries, c.accepted ? 1 : 0);
    }
}

TEST(BehaviorSubjectChangeTest, RepeatAcceptsEveryValue) {
    const std::vector<ChangeCase<std::int32_t>> cases = {{"same", 5, 5, true}, {"different", 5, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubjectRepeat<std::int32_t>>(c.initial, c.next, c.accepted);
    }
}

enum class Phase { Idle, Running, Done };

TEST(BehaviorSubjectChangeTest, EnumNotifiesWhenTheEnumeratorChanges) {
    const std::vector<ChangeCase<Phase>> cases = {{"same", Phase::Running, Phase::Running, false},
                                                  {"different", Phase::Idle, Phase::Done, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubjectEnum<Phase>>(c.initial, c.next, c.accepted);
    }
}

struct Record {
    int contents = 0;
    bool operator==(const Record&) const = default;
};

TEST(BehaviorSubjectChangeTest, NotNullComparesIdentityAndRefusesNull) {
    auto held = std::make_shared<Record>(Record{1});
    auto twin = std::make_shared<Record>(Record{1});
    const std::vector<ChangeCase<std::shared_ptr<Record>>> cases = {
        {"null to null", nullptr, nullptr, false},   {"null to object", nullptr, held, true},
        {"object to null", held, nullptr, false},    {"the very object", held, held, false},
        {"an equal other object", held, twin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectChangeTest<BehaviorSubjectNotNull<Record>>(c.initial, c.next, c.accepted);
    }
}

TEST(BehaviorSubjectChangeTest, NotNullRefusesItsOwnObjectEvenAfterItsContentsChanged) {
    auto held = std::make_shared<Record>(Record{1});
    BehaviorSubjectNotNull<Record> subject(held);
    held->contents = 2;
    EXPECT_FALSE(subject.setValue(held));
}

TEST(BehaviorSubjectChangeTest, NotNullDeliversOnSubscribeOnlyWhileHoldingAnObject) {
    BehaviorSubjectNotNull<Record> subject;
    ManualSubjectContext context;
    std::vector<std::shared_ptr<Record>> delivered;
    subject.subscribe(&context, SubjectHandler<std::shared_ptr<Record>>([&](const auto& v) { delivered.push_back(v); }),
                      false);
    EXPECT_TRUE(delivered.empty());

    auto object = std::make_shared<Record>();
    ASSERT_TRUE(subject.setValue(object));
    subject.subscribe(&context, SubjectHandler<std::shared_ptr<Record>>([&](const auto& v) { delivered.push_back(v); }),
                      false);
    EXPECT_EQ(delivered, (std::vector<std::shared_ptr<Record>>{object, object}));
}

using IntList = BehaviorSubjectList<int>::List;

IntList list(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

TEST(BehaviorSubjectChangeTest, ListNotifiesWhenTheContentsDiffer) {
    const std::vector<ChangeCase<IntList>> cases = {
        {"equal contents in a new list", list({1, 2}), list({1, 2}), false},
        {"reordered", list({1, 2}), list({2, 1}), false},
        {"one more element", list({1, 2}), list({1, 2, 3}), true},
        {"one element changed", list({1, 2}), list({1, 3}), true},
        {"multiplicity ignored at equal counts", list({1, 1, 2}), list({1, 2, 2}), false},
        {"null to null", nullptr, nullptr, false},
        {"null to empty", nullptr, list({}), true},
        {"list to null", list({1}), nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviorSubjectList<int> subject(list({}));
        // Reach the initial value through setValue, since a null initial list becomes an empty one.
        subject.setValue(c.initial);
        ASSERT_EQ(subject.value(), c.initial);
        ManualSubjectContext context;
        int deliveries = 0;
        subject.subscribe(&context, SubjectHandler<IntList>([&](const IntList&) { ++deliveries; }), true);
        EXPECT_EQ(subject.setValue(c.next), c.accepted);
        EXPECT_EQ(subject.value(), c.accepted ? c.next : c.initial);
        EXPECT_EQ(deliveries, c.accepted ? 1 : 0);
    }
}

TEST(BehaviorSubjectChangeTest, ListComparesTheSameListObjectWithItself) {
    auto shared = list({1, 2});
    BehaviorSubjectList<int> subject(shared);
    shared->push_back(3);
    EXPECT_FALSE(subject.setValue(shared));
}

TEST(BehaviorSubjectChangeTest, ListStartsEmptyWhenCreatedWithNull) {
    BehaviorSubjectList<int> subject(nullptr);
    ASSERT_NE(subject.value(), nullptr);
    EXPECT_TRUE(subject.value()->empty());
}

}  // namespace
}  // namespace bw
