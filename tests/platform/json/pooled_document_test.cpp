/*
 * Checks how long parsed nodes live once they are mixed with others or separated from their
 * document. The usual pattern is to parse, take handles to inner nodes, release the root, and then
 * read or change what is left. This covers nodes moved into trees built by hand, shared between
 * two documents, and released on other threads. A node must remain usable as long as one handle to
 * it exists, whatever became of the text and the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/json/node.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

namespace bw::json {
namespace {

NodePtr parseOk(std::string_view text) {
    ParseResult result = parse(text);
    EXPECT_TRUE(result.ok());
    return result.root;
}

TEST(PooledDocumentTest, ANestedNodeOutlivesItsDocumentAndStaysShared) {
    NodePtr root = parseOk(R"({"a":{"b":[1,"two",{"c":true}]},"d":"long enough to leave the small string"})");
    const NodePtr inner = *root->asObject()->find("a");
    const NodePtr text = *root->asObject()->find("d");
    // The tree gives up its own reference first, so when the root goes, the inner object is held
    // by the local handle alone.
    root->asObject()->set("a", nullptr);
    root.reset();
    EXPECT_EQ(print(inner), R"({"b":[1,"two",{"c":true}]})");
    EXPECT_EQ(*text->asString(), "long enough to leave the small string");
    // Adding a member after the document is gone shows that the object can still grow, not just be
    // read.
    inner->asObject()->set("e", Node::makeBool(false));
    EXPECT_EQ(print(inner), R"({"b":[1,"two",{"c":true}],"e":false})");
}

TEST(PooledDocumentTest, KeysAndTextsDoNotDependOnTheTextGivenToTheParser) {
    std::string text =
        R"({"a key long enough to leave the small form":"a value\nwith an escape, long enough too","k":"v"})";
    NodePtr root = parseOk(text);
    // The assignment keeps the size and overwrites the characters with spaces, so a key or value
    // that merely pointed into this text would now read as blanks.
    text.assign(text.size(), ' ');
    ASSERT_EQ(root->asObject()->size(), 2u);
    EXPECT_EQ(root->asObject()->members()[0].key, "a key long enough to leave the small form");
    EXPECT_EQ(*(*root->asObject()->find("a key long enough to leave the small form"))->asString(),
              "a value\nwith an escape, long enough too");
    // A key copied into a tree of its own stays after the document is gone.
    NodePtr copy = Node::makeObject();
    // Only a view of each key is passed on, so the new object has to keep characters that outlast
    // the document. The values are shared nodes, not copies.
    for (const Object::Member& member : root->asObject()->members())
        copy->asObject()->set(member.key.view(), member.value);
    root.reset();
    EXPECT_EQ(print(copy),
              R"({"a key long enough to leave the small form":"a value\nwith an escape, long enough too","k":"v"})");
}

TEST(PooledDocumentTest, ParsedObjectsGrowAndAreReleasedOnSeveralThreads) {
    std::string text = "[";
    // The comma goes before every element except the first, giving an array of eight small
    // objects.
    for (int i = 0; i < 8; ++i) text += std::string(i ? "," : "") + R"({"n":)" + std::to_string(i) + "}";
    text += "]";
    NodePtr root = parseOk(text);
    // Each object gets a handle of its own before the root is released, so the last references to
    // the parsed objects are dropped by the threads.
    std::vector<NodePtr> objects(root->asArray()->begin(), root->asArray()->end());
    root.reset();
    std::vector<std::thread> threads;
    for (NodePtr& object : objects) {
        // The handle moves into the closure, so exactly one thread owns and changes each object.
        // Only what the objects share underneath is used by several threads at once.
        threads.emplace_back([node = std::move(object)] {
            // Past the index threshold, so the members move and the key index is built after parsing.
            for (int k = 0; k < 40; ++k)
                node->asObject()->set("k" + std::to_string(k), Node::makeNumber(Number::fromInt(k)));
            // The 40 new keys join the parsed "n", which makes 41.
            EXPECT_EQ(node->asObject()->size(), 41u);
            EXPECT_NE(node->asObject()->find("k39"), nullptr);
        });
    }
    // Every thread must be joined before the vector is destroyed, since destroying a joinable
    // thread ends the program.
    for (std::thread& thread : threads) thread.join();
}

TEST(PooledDocumentTest, MembersMovedOutOfAParsedObjectKeepWorkingAfterTheDocument) {
    NodePtr root = parseOk(R"({"a":1,"b":{"c":2}})");
    Object moved;
    // The object is declared first so that this uses move assignment and not move construction.
    // The members then belong to a local object outside any node, and must survive the release of
    // the document below.
    moved = std::move(*root->asObject());
    root.reset();
    moved.set("d", Node::makeString("x"));
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved.members()[0].key, "a");
    EXPECT_EQ(print(*moved.find("b")), R"({"c":2})");
}

TEST(PooledDocumentTest, AHeapTreeHoldsParsedNodesAndReleasesThemWithItself) {
    NodePtr parsed = parseOk(R"([[1],[2],{"x":[3]}])");
    NodePtr heap = Node::makeObject();
    heap->asObject()->set("parsed", parsed);
    // The array is changed after it was placed in the other tree, and the change shows there
    // because both handles refer to one node. The result nests both ways: a parsed array inside a
    // built object, and a built array inside the parsed one.
    parsed->asArray()->push_back(Node::makeArray());
    parsed.reset();
    EXPECT_EQ(print(heap), R"({"parsed":[[1],[2],{"x":[3]},[]]})");
    // By now this is the only handle, so dropping it releases built and parsed nodes together.
    heap.reset();
}

TEST(PooledDocumentTest, ADocumentHoldingAnotherDocumentsNodesReleasesBoth) {
    NodePtr holder = parseOk(R"({"own":[1,2]})");
    NodePtr lender = parseOk(R"({"lent":{"n":[3]},"kept":"a text long enough to be borrowed"})");
    // From here on, one document's tree refers to a node parsed with another. After the lender's
    // root is gone, two of its nodes remain: this one through the holder, and the text through the
    // local handle.
    holder->asObject()->set("borrowed", *lender->asObject()->find("lent"));
    const NodePtr kept = *lender->asObject()->find("kept");
    lender.reset();
    EXPECT_EQ(print(holder), R"({"own":[1,2],"borrowed":{"n":[3]}})");
    // This drops the lent object together with the holder, and the text must still be readable
    // through the last handle left from the lender.
    holder.reset();
    EXPECT_EQ(*kept->asString(), "a text long enough to be borrowed");
}

}  // namespace
}  // namespace bw::json
