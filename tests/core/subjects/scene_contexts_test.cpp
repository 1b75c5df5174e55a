/*
 * Checks subject contexts that live as components on game objects. A root holds the registered
 * release actions, and a child hands its calls up the chain of parents to that root. It follows
 * that releasing any child releases what the whole chain registered. The tests also cover chains
 * that loop or end without a root, where there is nowhere to keep an action.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/subjects/child_subject_context.h"
#include "core/subjects/root_subject_context.h"
#include "core/subjects/subject_cancellation.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class SceneContextsTest : public test::EngineFixture {};

TEST_F(SceneContextsTest, RootReleasesItsSubscriptionsWhenItsObjectIsDestroyed) {
    auto* screen = engine::GameObject::create("Screen");
    auto* root = screen->addComponent<RootSubjectContext>();
    std::vector<std::string> released;
    root->registerSubscription([&] { released.push_back("a"); });
    root->registerSubscription([&] { released.push_back("b"); });

    engine::destroy(screen);
    EXPECT_TRUE(released.empty()) << "destruction waits for the flush";
    // Destruction is carried out in this step, and the root then runs its release actions in the
    // order they were registered.
    step();
    EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SceneContextsTest, ReleasingAChildReleasesEverythingOnItsRoot) {
    auto* screen = engine::GameObject::create("Screen");
    auto* root = screen->addComponent<RootSubjectContext>();
    auto* panel = engine::GameObject::create("Panel", screen);
    auto* near = panel->addComponent<ChildSubjectContext>();
    auto* deep = engine::GameObject::create("Deep", panel)->addComponent<ChildSubjectContext>();
    // The links must be in place before anything is registered, because an action goes to the root
    // that the chain leads to at that moment.
    near->setParent(root);
    deep->setParent(near);

    int releases = 0;
    near->registerSubscription([&] { ++releases; });
    deep->registerSubscription([&] { ++releases; });
    root->registerSubscription([&] { ++releases; });
    EXPECT_EQ(deep->getTopMostContext(), root);

    // The call on the deepest child climbs through near to root, which runs all three actions, not
    // just the one that deep registered.
    deep->unsubscribeAll();
    EXPECT_EQ(releases, 3);
}

TEST_F(SceneContextsTest, CircularParentsAreLoggedAndFail) {
    auto* a = engine::GameObject::create("A")->addComponent<ChildSubjectContext>();
    auto* b = engine::GameObject::create("B")->addComponent<ChildSubjectContext>();
    a->setParent(b);
    // This closes the loop: a leads to b and b back to a, so the search for a root cannot end and
    // has to be detected.
    b->setParent(a);
    try {
        a->registerSubscription([] {});
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ChildSubjectContext circular dependency");
    }
    EXPECT_TRUE(logContains("ChildSubjectContext circular found"));
}

TEST_F(SceneContextsTest, AChainWithoutARootIsLoggedEachTimeAndDropsTheAction) {
    auto* orphan = engine::GameObject::create("Orphan")->addComponent<ChildSubjectContext>();
    bool ran = false;
    // Unlike a loop, a missing parent does not throw. The action is logged and dropped, so the
    // later unsubscribeAll has nothing to run.
    orphan->registerSubscription([&] { ran = true; });
    orphan->unsubscribeAll();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logContains("ChildSubjectContext parent context missing Orphan"));
}

TEST_F(SceneContextsTest, CancellationTokenIsCanceledAtTheNextRelease) {
    auto* root = engine::GameObject::create("Screen")->addComponent<RootSubjectContext>();
    auto token = SubjectExtensions::getCancellationToken(*root);
    EXPECT_FALSE(token.isCancellationRequested());
    // The token is canceled within this call, with no frame step in between.
    root->unsubscribeAll();
    EXPECT_TRUE(token.isCancellationRequested());
}

}  // namespace
}  // namespace bw
