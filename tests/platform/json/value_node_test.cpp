/*
 * Checks how toNode turns C++ values into JSON nodes, mostly by printing the result and comparing
 * the text. A node passed in is compared by pointer instead.
 */
#include "platform/json/value_node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/printer.h"

namespace bw::json {
namespace {

TEST(ValueNodeTest, PlainValuesBecomeTheirJsonForm) {
    // std::map iterates by key, so "a" prints first although "b" is listed first.
    const std::map<std::string, std::vector<std::optional<int>>> map{{"b", {1, std::nullopt}}, {"a", {}}};
    EXPECT_EQ(print(toNode(map)), R"({"a":[],"b":[1,null]})");
    // std::vector<bool> hands out proxy objects rather than bool references, so its elements need
    // to convert properly as well.
    EXPECT_EQ(print(toNode(std::vector<bool>{true, false})), "[true,false]");
    EXPECT_EQ(print(toNode(std::vector<std::string>{"x", "y"})), R"(["x","y"])");
    EXPECT_EQ(print(toNode(std::uint64_t{18446744073709551615ULL})), "18446744073709551615");
    EXPECT_EQ(print(toNode(0.25f)), "0.25");
    EXPECT_EQ(print(toNode(0.1)), "0.1");
    EXPECT_EQ(print(toNode("text")), R"("text")");
}

TEST(ValueNodeTest, ANodeIsTakenAsItIs) {
    const NodePtr node = Node::makeObject();
    // Pointer equality: the very same node comes back, not an equal copy.
    EXPECT_EQ(toNode(node), node);
}

}  // namespace
}  // namespace bw::json
