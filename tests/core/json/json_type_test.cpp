/*
 * Checks JSONType, which views a node as an object or an array, and the helpers that append lists
 * and make text nodes. A view of the wrong kind gives std::nullopt instead of raising, and so does
 * a null node.
 */
#include "core/json/json_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace bw {
namespace {

TEST(JSONTypeTest, ViewsMatchTheNodesKind) {
    const JSONObject obj(R"({"o":{"a":1},"l":[1],"n":3})");
    const JSONType object = *obj.get("o");
    EXPECT_EQ(object.toObject()->getInt("a"), 1);
    EXPECT_EQ(object.toArray(), std::nullopt);
    EXPECT_EQ(obj.get("l")->toArray()->Count(), 1);
    EXPECT_EQ(obj.get("n")->toObject(), std::nullopt);
    EXPECT_EQ(JSONType::toObject(nullptr), std::nullopt);
    EXPECT_EQ(JSONType::toArray(nullptr), std::nullopt);
    EXPECT_EQ(JSONType::createEmptyObject().toObject()->ToString(), "{}");
}

// The list becomes one element and is not spliced in, so an empty list still adds "[]". A target
// that is not an array raises.
TEST(JsonObjectExtensionsTest, AddAppendsTheListAsOneNestedArray) {
    JSONArray graph;
    JsonObjectExtensions::Add(graph.root(), std::vector<int>{3, 14});
    JsonObjectExtensions::Add(graph.root(), std::vector<int>{});
    EXPECT_EQ(graph.ToString(), "[[3,14],[]]");
    EXPECT_THROW(JsonObjectExtensions::Add(json::Node::makeObject(), std::vector<int>{1}), std::invalid_argument);
}

TEST(JsonObjectExtensionsTest, ToVariantMakesATextNodeOrJsonNull) {
    EXPECT_EQ(*JsonObjectExtensions::toVariant("x")->asString(), "x");
    // A null node pointer stands for JSON null.
    EXPECT_EQ(JsonObjectExtensions::toVariant(std::nullopt), nullptr);
}

}  // namespace
}  // namespace bw
