/*
 * Checks the JSON tree's building blocks: objects that keep the order of their keys, and counted
 * handles that share nodes. A JSON null is stored as an empty handle, not as a node of its own.
 * The release tests hold on to chosen nodes while dropping their parents, then look at the content
 * or the reference counts that remain.
 */
#include "platform/json/node.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/printer.h"

namespace bw::json {
namespace {

TEST(NodeTest, SettingAnExistingKeyReplacesItsValueInPlace) {
    Object object;
    object.set("a", Node::makeBool(true));
    object.set("b", nullptr);
    object.set("a", Node::makeString("x"));
    ASSERT_EQ(object.size(), 2u);
    EXPECT_EQ(object.members()[0].key, "a");
    EXPECT_EQ(*object.members()[0].value->asString(), "x");
    // find returns a pointer to the stored handle, so there are two levels to test: a null pointer
    // means the key is absent, while a pointer to an empty handle means its value is null.
    ASSERT_NE(object.find("b"), nullptr);
    EXPECT_EQ(*object.find("b"), nullptr);
}

TEST(NodeTest, KeysBeyondTheIndexThresholdStayInOrderAndFindable) {
    Object object;
    for (int i = 0; i < 40; ++i) object.set("k" + std::to_string(i), Node::makeNumber(Number::fromInt(i)));
    // Replacing a key after the index exists must leave it at position 3, and the new key goes to
    // the end: 40 keys plus one makes 41.
    object.set("k3", Node::makeBool(false));
    object.set("k40", Node::makeBool(true));
    ASSERT_EQ(object.size(), 41u);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(object.members()[static_cast<std::size_t>(i)].key, "k" + std::to_string(i));
        EXPECT_NE(object.find("k" + std::to_string(i)), nullptr);
    }
    EXPECT_EQ(*(*object.find("k3"))->asBool(), false);
    EXPECT_EQ(object.find("k41"), nullptr);
}

TEST(NodeTest, ReleasingAParentLeavesASubtreeHeldElsewhereWhole) {
    NodePtr kept = Node::makeArray();
    NodePtr inner = Node::makeObject();
    inner->asObject()->set("v", Node::makeNumber(Number::fromInt(1)));
    kept->asArray()->push_back(inner);
    {
        NodePtr parent = Node::makeObject();
        // The parent takes a second reference to the array, so releasing the parent at the end of
        // the scope must only lower the count and leave the subtree alone.
        parent->asObject()->set("kept", kept);
        NodePtr chain = parent;
        for (int i = 0; i < 1000; ++i) {
            NodePtr next = Node::makeArray();
            // Only the first link hangs off an object; later ones are elements of the array made
            // in the round before.
            chain->asObject() ? chain->asObject()->set("n", next) : chain->asArray()->push_back(next);
            chain = next;
        }
    }
    EXPECT_EQ(print(kept), R"([{"v":1}])");
}

TEST(NodeTest, AVeryDeepChainBuiltByHandIsReleasedWithoutRecursion) {
    NodePtr root = Node::makeArray();
    // Plain pointers walk the chain so that they add no references. The counts checked at the end
    // then come only from the chain and the two kept handles.
    Node* tail = root.get();
    NodePtr first;
    NodePtr last;
    for (int i = 0; i < 500000; ++i) {
        NodePtr next = Node::makeArray();
        if (i == 0) first = next;
        last = next;
        // The address is taken before the move, which empties the handle.
        Node* raw = next.get();
        tail->asArray()->push_back(std::move(next));
        tail = raw;
    }
    // Releasing 500,000 nested nodes with one call per level would risk exhausting the stack. Here
    // only the root goes, since the first child is still held; resetting that child then releases
    // the rest down to the last node.
    root.reset();
    EXPECT_EQ(first.useCount(), 1) << "the released root no longer holds the chain";
    first.reset();
    EXPECT_EQ(last.useCount(), 1) << "the deepest node is no longer held by the chain";
}

TEST(NodeTest, CopiesShareTheNodeAndCountItsReferences) {
    NodePtr node = Node::makeString("shared");
    NodePtr copy = node;
    EXPECT_EQ(copy, node);
    EXPECT_EQ(node.useCount(), 2);
    NodePtr moved = std::move(copy);
    // A moved-from handle is empty and reports a count of zero, while the node's own count stays
    // at 2 because the reference changed hands.
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(copy.useCount(), 0);
    EXPECT_EQ(node.useCount(), 2);
    moved = nullptr;
    EXPECT_EQ(node.useCount(), 1);
    NodePtr other = Node::makeString("shared");
    EXPECT_NE(other, node) << "equal texts in different nodes are different nodes";
    // Assignment drops the handle's old node and adds a reference to the new one, taking its count
    // from 1 to 2.
    other = node;
    EXPECT_EQ(node.useCount(), 2);
    EXPECT_EQ(*other->asString(), "shared");
}

}  // namespace
}  // namespace bw::json
