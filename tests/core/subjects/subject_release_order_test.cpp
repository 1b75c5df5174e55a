#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject.h"

namespace bw {
namespace {

using Calls = std::vector<std::string>;

// Handlers of one subject, each subscribed through a context of its own so that each can be released alone.
class SubjectReleaseOrderTest : public ::testing::Test {
protected:
    void add(const std::string& name, std::function<void(int)> also = {}) {
        subject.subscribe(&contexts[name], SubjectHandler<int>([this, name, also](int value) {
            calls.push_back(name + ":" + std::to_string(value));
            if (also) also(value);
        }),
                          true);
    }
    void release(const std::string& name) { contexts[name].unsubscribeAll(); }
    Calls emit(int value) {
        calls.clear();
        subject.emit(value);
        return calls;
    }

    Subject<int> subject;
    std::map<std::string, ManualSubjectContext> contexts;
    Calls calls;
};

TEST_F(SubjectReleaseOrderTest, ReleasesBetweenDeliveriesKeepTheOrderOfTheOthers) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) add(name);
    for (const char* name : {"b", "d", "e", "h"}) release(name);
    EXPECT_EQ(emit(1), (Calls{"a:1", "c:1", "f:1", "g:1"})) << "released in the middle and at the end";
    add("i");
    release("a");
    EXPECT_EQ(emit(2), (Calls{"c:2", "f:2", "g:2", "i:2"})) << "a new handler goes after the survivors";
    release("c");
    release("f");
    release("c");
    EXPECT_EQ(emit(3), (Calls{"g:3", "i:3"})) << "more released than kept, one of them twice";
    add("j");
    EXPECT_EQ(emit(4), (Calls{"g:4", "i:4", "j:4"}));
}

TEST_F(SubjectReleaseOrderTest, ChangesDuringNestedDeliveriesReachOnlyTheDeliveriesStartedAfterThem) {
    add("a", [this](int value) {
        if (value != 1) return;
        release("c");
        add("f");
        subject.emit(2);
    });
    add("b", [this](int value) {
        if (value == 2) release("e");
    });
    for (const char* name : {"c", "d", "e"}) add(name);

    EXPECT_EQ(emit(1), (Calls{"a:1", "a:2", "b:2", "d:2", "e:2", "f:2", "b:1", "c:1", "d:1", "e:1"}))
        << "the nested delivery starts after c left and f came; each delivery still calls what it began with";
    EXPECT_EQ(emit(3), (Calls{"a:3", "b:3", "d:3", "f:3"}));
}

TEST_F(SubjectReleaseOrderTest, HandlersReleasingThemselvesAndTheirNeighboursDuringADeliveryAreCalledOnce) {
    for (const char* name : {"a", "b", "c", "d"}) add(name);
    add("x", [this](int) {
        for (const char* name : {"a", "x", "y", "b", "c"}) release(name);
        add("z");
    });
    add("y");
    EXPECT_EQ(emit(1), (Calls{"a:1", "b:1", "c:1", "d:1", "x:1", "y:1"}));
    EXPECT_EQ(emit(2), (Calls{"d:2", "z:2"}));
}

}  // namespace
}  // namespace bw
