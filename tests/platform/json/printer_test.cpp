/*
 * Checks the printer's output against literal texts and through the parser. The first tests build
 * trees by hand and compare the exact bytes for member order, null, non-finite numbers, escapes
 * and shared nodes. The later ones go round through parse: canonical text must come back
 * unchanged, and a printed float must read back as the same value and print the same again.
 */
#include "platform/json/printer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/json/parser.h"

namespace bw::json {
namespace {

using namespace std::string_literals;

NodePtr number(Number value) {
    return Node::makeNumber(value);
}

TEST(PrinterTest, PrintsCompactlyInInsertionOrder) {
    NodePtr root = Node::makeObject();
    Object& object = *root->asObject();
    object.set("z", number(Number::fromInt(1)));
    object.set("a", Node::makeString("text"));
    NodePtr list = Node::makeArray();
    list->asArray()->push_back(Node::makeBool(true));
    list->asArray()->push_back(nullptr);
    list->asArray()->push_back(Node::makeObject());
    object.set("list", list);
    object.set("none", nullptr);
    // Setting "z" a second time replaces the value but keeps the member's first position, so the
    // output starts with "z":0.5 and not with "a".
    object.set("z", number(Number::fromFloat(0.5f)));
    EXPECT_EQ(print(root), R"({"z":0.5,"a":"text","list":[true,null,{}],"none":null})");
}

TEST(PrinterTest, NoNodePrintsAsNull) {
    EXPECT_EQ(print(nullptr), "null");
}

TEST(PrinterTest, NumbersThatAreNotFinitePrintAsNullSoTheTextStaysValid) {
    NodePtr root = Node::makeArray();
    root->asArray()->push_back(number(Number::fromFloat(std::numeric_limits<float>::quiet_NaN())));
    root->asArray()->push_back(number(Number::fromDouble(std::numeric_limits<double>::infinity())));
    root->asArray()->push_back(number(Number::fromFloat(-std::numeric_limits<float>::infinity())));
    const std::string text = print(root);
    EXPECT_EQ(text, "[null,null,null]");
    EXPECT_TRUE(parse(text).ok());
}

TEST(PrinterTest, EscapesWhatJsonRequiresAndKeepsOtherBytes) {
    NodePtr root = Node::makeObject();
    // The s suffix keeps the bytes after the embedded NUL. The slash and the two UTF-8 bytes of
    // the value need no escape in JSON and are expected as they are.
    root->asObject()->set("k\"ey", Node::makeString("q\" b\\ n\n t\t c\x01 z\0 /\xc3\xa9"s));
    EXPECT_EQ(print(root), "{\"k\\\"ey\":\"q\\\" b\\\\ n\\n t\\t c\\u0001 z\\u0000 /\xc3\xa9\"}");
}

TEST(PrinterTest, ASharedNodePrintsWhereverItIsNested) {
    NodePtr shared = Node::makeArray();
    shared->asArray()->push_back(number(Number::fromInt(7)));
    NodePtr root = Node::makeObject();
    root->asObject()->set("a", shared);
    root->asObject()->set("b", shared);
    EXPECT_EQ(print(root), R"({"a":[7],"b":[7]})");
}

class RoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTripTest, PrintingParsedCanonicalTextGivesItBack) {
    const ParseResult parsed = parse(GetParam());
    // An assertion, so a text that fails to parse ends the case before its root is printed.
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(print(parsed.root), GetParam());
}

// Every text here must already be in the printer's own form, or the comparison fails although the
// value is right: 3.0 keeps its fraction, 1e+300 its plus sign, and control characters use four
// hex digits. The integers cover both signed limits and the unsigned maximum.
INSTANTIATE_TEST_SUITE_P(
    Canonical, RoundTripTest,
    ::testing::Values(R"({})", R"([])", R"("")", R"(0)", R"(-0.0)", R"(true)", R"(null)",
                      R"({"id":"p1","level":12,"time":1700000000123,"xp":0.1,"ratio":2.5,"whole":3.0})",
                      R"([-9223372036854775808,9223372036854775807,18446744073709551615])",
                      R"([1e+300,5e-324,0.3333333333333333,1.7976931348623157e+308])",
                      R"({"b":{"cells":[[1,2],[3,4]],"name":"\u0001é"},"a":[{},[],null]})"));

// The reread number need not be held as a float, yet it has to print the same text, so storing and
// loading repeatedly does not make values drift.
TEST(PrinterTest, FloatsPrintStablyThroughAStoreAndReload) {
    for (const float value : {0.1f, 1.0f / 3.0f, 2.5f, 1e-7f, 123456.79f, 1e20f, 16777216.0f, -0.0f,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        const std::string once = print(number(Number::fromFloat(value)));
        const ParseResult reread = parse(once);
        ASSERT_TRUE(reread.ok()) << once;
        EXPECT_EQ(print(reread.root), once);
        // Compared as floats, -0.0 equals 0.0, so for that value only the text comparison above
        // holds the sign.
        EXPECT_EQ(reread.root->asNumber()->toFloat(), value) << once;
    }
}

}  // namespace
}  // namespace bw::json
