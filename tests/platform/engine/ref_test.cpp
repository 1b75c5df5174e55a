/*
 * Checks that Ref handles turn empty when their object or component goes away. A destroy call only
 * marks its target; the removal happens at the flush inside step(), so the tests look at a handle
 * after a step. They cover single objects, whole subtrees, lone components and destruction from
 * within an update.
 */
#include "platform/engine/ref.h"
#include "platform/engine/component.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::engine {
namespace {

class Marker : public Component {};

// Raw pointers suffice here because update runs once: the same pass also destroys its own object,
// so later frames don't touch the victims again.
class DestroysOthers : public Component {
public:
    explicit DestroysOthers(std::vector<GameObject*> victims) : victims_(std::move(victims)) {}

protected:
    void update() override {
        for (GameObject* victim : victims_) destroy(victim);
        destroy(&gameObject());
    }

private:
    std::vector<GameObject*> victims_;
};

using RefTest = test::EngineFixture;

TEST_F(RefTest, ReadsEmptyOnceTheObjectIsDestroyedAtTheFlush) {
    GameObject* object = GameObject::create("Object");
    Ref<GameObject> ref = object;
    Ref<Marker> marker = object->addComponent<Marker>();
    destroy(object);
    EXPECT_EQ(ref.get(), object);  // still there until the flush
    EXPECT_TRUE(object->isDestroyRequested());
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(marker);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST_F(RefTest, DestroyingAParentEmptiesHandlesToItsSubtree) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("Child", parent);
    Ref<Marker> grandchildMarker = GameObject::create("Grandchild", child)->addComponent<Marker>();
    Ref<GameObject> childRef = child;
    destroy(parent);
    step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildMarker);
}

TEST_F(RefTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::create("Object");
    Ref<Marker> marker = object->addComponent<Marker>();
    destroy(marker.get());
    step();
    EXPECT_FALSE(marker);
    EXPECT_EQ(object->getComponent<Marker>(), nullptr);
    EXPECT_EQ(object->componentCount(), 0u);
}

TEST_F(RefTest, ANewObjectInAReusedSlotIsNotMistakenForTheOldOne) {
    Ref<GameObject> old = GameObject::create("Old");
    destroy(old.get());
    // The flush must come before "Fresh" is created, since the old object keeps its place until
    // then.
    step();
    Ref<GameObject> fresh = GameObject::create("Fresh");
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old == fresh);
}

TEST_F(RefTest, DestroyingDuringTheUpdatePassIsSafe) {
    std::vector<GameObject*> victims;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 5; ++i) {
        victims.push_back(GameObject::create("Victim"));
        victims.back()->addComponent<Marker>();
        refs.emplace_back(victims.back());
    }
    GameObject::create("Killer")->addComponent<DestroysOthers>(victims);
    step();
    for (auto& ref : refs) EXPECT_FALSE(ref);
    // A second frame after the flush shows that the update pass copes once the five victims and
    // the killer are gone.
    step();
}

TEST_F(RefTest, ConvertsToABaseHandle) {
    Ref<Marker> marker = GameObject::create("Object")->addComponent<Marker>();
    Ref<Component> component = marker;
    EXPECT_EQ(component.get(), marker.get());
    Ref<Marker> empty;
    EXPECT_FALSE(empty);
    // Converting an empty handle gives another empty handle rather than an error.
    EXPECT_FALSE(Ref<Component>(empty));
}

}  // namespace
}  // namespace bw::engine
