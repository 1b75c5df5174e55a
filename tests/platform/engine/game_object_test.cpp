/*
 * Checks the object tree: child order, path lookup, reparenting, typed component lookup and the
 * transforms that chain along parents. Objects are made through GameObject::create, with or
 * without a parent, and the fixture supplies the engine and its active scene. The tests build
 * small trees, change them and read the result back without stepping a frame, so these changes
 * have to take effect at once.
 */
#include "platform/engine/component.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::engine {
namespace {

class Widget : public Component {};
// Derives from Widget so that the lookup test can ask for the base type and expect a Button.
class Button : public Widget {};
class Panel : public Component {};

using GameObjectTest = test::EngineFixture;

std::vector<std::string> childNames(const GameObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.childCount(); ++i) names.push_back(object.child(i)->name());
    return names;
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    GameObject* root = GameObject::create("Root");
    for (const char* name : {"a", "b", "c", "d"}) GameObject::create(name, root);
    // The index is the place the child has after the move: taking a out of a, b, c, d and putting
    // it at 2 gives b, c, a, d.
    root->child(0)->setSiblingIndex(2);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"b", "c", "a", "d"}));
    root->child(3)->setSiblingIndex(0);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"d", "b", "c", "a"}));
    // An index past the end is clamped, so d moves from the front to the last place.
    root->child(0)->setSiblingIndex(99);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(root->child(2)->siblingIndex(), 2u);
}

TEST_F(GameObjectTest, FindFollowsAPathOfNames) {
    GameObject* root = GameObject::create("Root");
    GameObject* panel = GameObject::create("Panel", root);
    GameObject* label = GameObject::create("Label", panel);
    EXPECT_EQ(root->find("Panel/Label"), label);
    EXPECT_EQ(root->find("Panel"), panel);
    // Each name in the path is matched against direct children only. Label is a grandchild of
    // Root, so its bare name finds nothing.
    EXPECT_EQ(root->find("Label"), nullptr);
    EXPECT_EQ(root->find(""), nullptr);
}

TEST_F(GameObjectTest, ReparentingKeepsTheLocalTransformAndRefusesCycles) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B", a);
    GameObject* c = GameObject::create("C");
    c->transform().setLocalPosition({1, 2, 3});
    c->setParent(b);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(c->transform().localPosition(), (Vector3{1, 2, 3}));
    // C already sits under A by way of B, so making C the parent of A would close a loop.
    EXPECT_THROW(a->setParent(c), std::logic_error);
    c->setParent(nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(b->childCount(), 0u);
}

TEST_F(GameObjectTest, TypedComponentLookup) {
    GameObject* root = GameObject::create("Root");
    Panel* panel = root->addComponent<Panel>();
    GameObject* middle = GameObject::create("Middle", root);
    // Made before Leaf, so a search that includes inactive objects meets this button first, and
    // one that skips them finds the button on Leaf.
    GameObject* hidden = GameObject::create("Hidden", middle);
    hidden->setActive(false);
    Button* hiddenButton = hidden->addComponent<Button>();
    GameObject* leaf = GameObject::create("Leaf", middle);
    Button* button = leaf->addComponent<Button>();
    Widget* widget = leaf->addComponent<Widget>();

    EXPECT_EQ(leaf->getComponent<Widget>(), button);  // first match, derived types included
    EXPECT_EQ(leaf->getComponents<Widget>(), (std::vector<Widget*>{button, widget}));
    EXPECT_EQ(root->getComponentInChildren<Button>(), button);
    EXPECT_EQ(root->getComponentInChildren<Button>(true), hiddenButton);
    EXPECT_EQ(root->getComponentsInChildren<Button>(true), (std::vector<Button*>{hiddenButton, button}));
    EXPECT_EQ(button->getComponentInParent<Panel>(), panel);
    // The upward search works from an inactive object too, and without the flag the downward
    // search needs.
    EXPECT_EQ(hiddenButton->getComponentInParent<Panel>(), panel);
    EXPECT_EQ(root->getComponent<Button>(), nullptr);
    EXPECT_EQ(&button->gameObject(), leaf);
}

TEST_F(GameObjectTest, LayerAndName) {
    GameObject* object = GameObject::create("Name");
    object->setLayer(5);
    object->setName("Renamed");
    EXPECT_EQ(object->layer(), 5);
    EXPECT_EQ(object->name(), "Renamed");
    EXPECT_EQ(&object->scene(), &engine().scenes().activeScene());
}

// Compares with a tolerance because rotating in floating point leaves small rounding errors.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(GameObjectTest, TransformConvertsBetweenLocalAndWorldPoints) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("Child", parent);
    child->transform().setLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), a quarter
    // turn about z makes it (0, 2, 0), and the parent's position adds 10 to x.
    expectNear(child->transform().position(), {10, 2, 0});
    // The child's own offset makes the point (1, 1, 0) in the parent's space. Scaling gives (2, 2,
    // 0), turning gives (-2, 2, 0) and moving gives (8, 2, 0).
    expectNear(child->transform().transformPoint({0, 1, 0}), {8, 2, 0});
    expectNear(child->transform().inverseTransformPoint({8, 2, 0}), {0, 1, 0});

    // Takes a world position and solves for the local one, which is zero because the target is the
    // parent's origin.
    child->transform().setPosition({10, 0, 0});
    expectNear(child->transform().localPosition(), {0, 0, 0});
}

TEST_F(GameObjectTest, EulerAnglesApplyAboutZThenXThenY) {
    GameObject* object = GameObject::create("Object");
    object->transform().setLocalEulerAngles({90, 90, 0});
    // (0, 1, 0) turns to (0, 0, 1) about x, then to (1, 0, 0) about y.
    expectNear(object->transform().transformPoint({0, 1, 0}), {1, 0, 0});
}

}  // namespace
}  // namespace bw::engine
