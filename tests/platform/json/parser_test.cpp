/*
 * Feeds texts to the parser and checks either the tree or the error that comes back. A result is
 * judged by ok() and not by its root, since the text null succeeds with an empty root. Tests that
 * expect success go through one helper, while the others inspect the message and the byte offset
 * of the error. Several compare whole trees by printing them again, which also covers key order
 * and escapes.
 */
#include "platform/json/parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json/printer.h"

namespace bw::json {
namespace {

using namespace std::string_literals;

// The check records a failure but doesn't end the test, as a fatal assertion can't be used in a
// function that returns a value. After a failed parse the caller receives an empty root.
NodePtr parseOk(std::string_view text) {
    ParseResult result = parse(text);
    EXPECT_TRUE(result.ok()) << text << ": " << (result.error ? result.error->describe() : "");
    return result.root;
}

TEST(ParserTest, ParsesEveryKindOfValue) {
    const NodePtr root = parseOk(R"({"o":{},"a":[],"s":"x","n":1,"b":true,"z":null})");
    // asObject gives null for any other kind of node, so this guards both dereferences below.
    ASSERT_TRUE(root && root->asObject());
    const Object& object = *root->asObject();
    EXPECT_EQ((*object.find("o"))->kind(), NodeKind::Object);
    EXPECT_EQ((*object.find("a"))->kind(), NodeKind::Array);
    EXPECT_EQ(*(*object.find("s"))->asString(), "x");
    EXPECT_EQ((*object.find("n"))->kind(), NodeKind::Number);
    EXPECT_EQ(*(*object.find("b"))->asBool(), true);
    // A key whose value is null is present with an empty handle, whereas a key that isn't there
    // gives a null pointer.
    ASSERT_NE(object.find("z"), nullptr);
    EXPECT_EQ(*object.find("z"), nullptr);
    EXPECT_EQ(object.find("missing"), nullptr);
}

TEST(ParserTest, TheTextNullParsesToNoNode) {
    // The surrounding spaces show that white space around the document is skipped.
    ParseResult result = parse(" null ");
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.root, nullptr);
}

// The expected number carries its form as well, so an integer and a double are written differently
// in the table even when their values agree.
struct NumberCase {
    std::string text;
    Number number;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.text;
}

class ParserNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParserNumberTest, KeepsTheNumbersForm) {
    const NodePtr root = parseOk(GetParam().text);
    ASSERT_TRUE(root && root->asNumber());
    EXPECT_EQ(*root->asNumber(), GetParam().number);
}

// Integers stay exact up to 2^64 - 1, and the next one becomes a double. 9007199254740993.0 is
// 2^53 + 1, halfway between two doubles, and goes to the even one, 9007199254740992. A point or an
// exponent always gives a double, so "2.0" and "1e2" aren't integers.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParserNumberTest,
    ::testing::Values(NumberCase{"5", Number::fromInt(5)}, NumberCase{"-5", Number::fromInt(-5)},
                      NumberCase{"1700000000000", Number::fromInt(1700000000000)},
                      NumberCase{"9223372036854775807", Number::fromInt(std::numeric_limits<std::int64_t>::max())},
                      NumberCase{"-9223372036854775808", Number::fromInt(std::numeric_limits<std::int64_t>::min())},
                      NumberCase{"18446744073709551615", Number::fromUInt(std::numeric_limits<std::uint64_t>::max())},
                      NumberCase{"18446744073709551616", Number::fromDouble(18446744073709551616.0)},
                      NumberCase{"1.5", Number::fromDouble(1.5)}, NumberCase{"1e2", Number::fromDouble(100.0)},
                      NumberCase{"2.0", Number::fromDouble(2.0)},
                      // Full precision: the nearest double, not an approximation of it.
                      NumberCase{"0.1", Number::fromDouble(0.1)},
                      NumberCase{"2.2250738585072011e-308", Number::fromDouble(2.2250738585072011e-308)},
                      NumberCase{"9007199254740993.0", Number::fromDouble(9007199254740992.0)},
                      NumberCase{"-9223372036854775809", Number::fromDouble(-9223372036854775808.0)},
                      // Texts that once crashed or misread the reader's own conversion.
                      NumberCase{"1.00000000000000000001e-330", Number::fromDouble(0.0)},
                      NumberCase{"0." + std::string(349, '0'), Number::fromDouble(0.0)},
                      NumberCase{"0.01610079155860664480E-0341", Number::fromDouble(0.0)},
                      NumberCase{"0.0e100", Number::fromDouble(0.0)}, NumberCase{"0e300", Number::fromDouble(0.0)},
                      NumberCase{"0e-300", Number::fromDouble(0.0)},
                      NumberCase{"2.4703282292062328e-324", Number::fromDouble(5e-324)},
                      // A zero stays zero whatever its exponent.
                      NumberCase{"0e400", Number::fromDouble(0.0)}, NumberCase{"-0.0e999", Number::fromDouble(-0.0)},
                      NumberCase{"-0", Number::fromInt(0)}, NumberCase{"0", Number::fromInt(0)},
                      NumberCase{"999999999999999999", Number::fromInt(999999999999999999)},
                      NumberCase{"-999999999999999999", Number::fromInt(-999999999999999999)},
                      NumberCase{"1234567890123456789", Number::fromInt(1234567890123456789)}));

TEST(ParserTest, ReadsNumbersInsideDocumentsExactly) {
    // Inside a document a number ends at a comma or bracket and not at the end of the text.
    // Numbers too small for a double become 0.0, and the written -0.0 keeps its sign when printed.
    const NodePtr root = parseOk(R"({"data":{"x":1.00000000000000000001e-330,"y":[0.0e100,-0.0,1e-400]}})");
    const Object& data = *(*root->asObject()->find("data"))->asObject();
    EXPECT_EQ(*(*data.find("x"))->asNumber(), Number::fromDouble(0.0));
    EXPECT_EQ(print(root), R"({"data":{"x":0.0,"y":[0.0,-0.0,0.0]}})");
}

// The offset counts bytes from zero at the start of the text.
struct ErrorCase {
    std::string text;
    std::size_t offset;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text);
}

class ParserErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParserErrorTest, ReportsAMessageAndPositionAndNoTree) {
    const ParseResult result = parse(GetParam().text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.root, nullptr);
    EXPECT_FALSE(result.error->message.empty());
    EXPECT_EQ(result.error->offset, GetParam().offset);
}

// A text that ends too early reports its length, as "{" does with 1. An unexpected character
// reports its own position: in "[01]" the number ends after the zero, so the 1 at offset 2 is the
// error. A number out of range reports its first character, and a bad escape or a lone surrogate
// reports the backslash that starts it. Texts with a zero byte need the s suffix, or they would be
// cut at that byte.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ParserErrorTest,
    ::testing::Values(ErrorCase{"", 0}, ErrorCase{"   ", 3}, ErrorCase{"{", 1}, ErrorCase{"[1,]", 3},
                      ErrorCase{R"({"a":})", 5}, ErrorCase{R"({"a" 1})", 5}, ErrorCase{"nul", 3},
                      ErrorCase{R"("abc)", 4}, ErrorCase{"{} x", 3}, ErrorCase{"[1] [2]", 4}, ErrorCase{"{'a':1}", 1},
                      ErrorCase{"[01]", 2}, ErrorCase{"[1e999]", 1}, ErrorCase{"[1.8e308]", 1},
                      ErrorCase{R"({"x":-2e308})", 5}, ErrorCase{"[0,1" + std::string(400, '0') + "]", 3},
                      ErrorCase{"[\"\\x\"]", 2}, ErrorCase{"{}\0{}"s, 2}, ErrorCase{"[\"a\0b\"]"s, 3},
                      ErrorCase{R"(["\u12G4"])", 2}, ErrorCase{R"(["\ud800x"])", 2},
                      ErrorCase{R"(["\ud800\u0041"])", 2}, ErrorCase{"[\"a\x01\"]", 3}, ErrorCase{"-", 1},
                      ErrorCase{"[1.]", 3}, ErrorCase{"[1e]", 3}, ErrorCase{"[1e+]", 4}, ErrorCase{"tru", 3},
                      ErrorCase{"[-a]", 2}, ErrorCase{R"({"a":1,})", 7}, ErrorCase{R"({"a":1 "b"})", 7},
                      ErrorCase{"[1 2]", 3}, ErrorCase{"]", 0}));

// The first number exceeds the range by its exponent alone and the second only by its digits,
// since the largest double is about 1.797e308. A caller should see no difference.
TEST(ParserTest, EveryNumberBeyondTheDoubleRangeFailsTheSameWay) {
    const ParseResult hugeExponent = parse("[1e999]");
    const ParseResult justBeyond = parse("[1.8e308]");
    ASSERT_TRUE(hugeExponent.error && justBeyond.error);
    EXPECT_EQ(justBeyond.error->message, hugeExponent.error->message);
}

TEST(ParserTest, AStrayMarkWhereTheDocumentStartsIsAnInvalidValue) {
    const ParseResult stray = parse(" ]");
    const ParseResult letter = parse(" x");
    ASSERT_TRUE(stray.error && letter.error);
    EXPECT_EQ(stray.error->message, letter.error->message);
    // A closing bracket with nothing open is content, so it must not be reported like a text of
    // white space only.
    EXPECT_NE(stray.error->message, parse(" ").error->message) << "the document is not empty";
}

TEST(ParserTest, WhiteSpaceMayStandBetweenEveryTokenAndKeysDecodeTheirEscapes) {
    const NodePtr root = parseOk(" \t\r\n{ \"a\\\"b\" :\n[ 1 ,\t\"x\" ] , \"\\u00e9\\n\" : { } }\r\n");
    EXPECT_EQ(print(root), "{\"a\\\"b\":[1,\"x\"],\"\xc3\xa9\\n\":{}}");
    // Lookups use the decoded key, not its spelling in the text.
    EXPECT_NE(root->asObject()->find("a\"b"), nullptr);
    EXPECT_NE(root->asObject()->find("\xc3\xa9\n"), nullptr);
}

TEST(ParserTest, ErrorDescriptionNamesThePosition) {
    const ParseResult result = parse("[1,]");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->describe(), result.error->message + " (at offset 3)");
}

// The second "b" overwrites the value at the first one's position, so the members are b = 3 and
// then a = 2.
TEST(ParserTest, KeepsKeyOrderAndARepeatedKeyTakesTheLaterValueInPlace) {
    const NodePtr root = parseOk(R"({"b":1,"a":2,"b":3})");
    const auto& members = root->asObject()->members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].key, "b");
    EXPECT_EQ(*members[0].value->asNumber(), Number::fromInt(3));
    EXPECT_EQ(members[1].key, "a");
}

TEST(ParserTest, LargeObjectsFindEveryKeyAndReplaceRepeatedOnes) {
    std::string text = "{";
    // Each entry ends with a comma, which the repeated key added after the loop relies on. A
    // hundred keys are enough to need the key index.
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k7":"again"})";
    const NodePtr root = parseOk(text);
    const Object& object = *root->asObject();
    EXPECT_EQ(object.size(), 100u);
    EXPECT_EQ(*(*object.find("k99"))->asNumber(), Number::fromInt(99));
    EXPECT_EQ(*(*object.find("k7"))->asString(), "again");
    // The repeated key has changed only the value: k7 is still at position 7 and the size is still
    // 100.
    EXPECT_EQ(object.members()[7].key, "k7");
    EXPECT_EQ(object.find("k100"), nullptr);
}

TEST(ParserTest, DecodesEscapesToUtf8AndKeepsRawBytes) {
    // The surrogate pair d83d, de00 combines to 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, which
    // takes four bytes in UTF-8. The bytes ff fe are not valid UTF-8 and pass through unchanged.
    const NodePtr root = parseOk("[\"\\u00e9\\ud83d\\ude00\\n\\\"\\/\", \"a\\u0000b\", \"\xff\xfe raw\"]");
    const Array& array = *root->asArray();
    EXPECT_EQ(*array[0]->asString(), "\xc3\xa9\xf0\x9f\x98\x80\n\"/");
    // The escaped zero becomes a real zero byte within the string, so text lengths must not be
    // found by looking for a terminator.
    EXPECT_EQ(*array[1]->asString(), "a\0b"s);
    EXPECT_EQ(*array[2]->asString(), "\xff\xfe raw");
}

TEST(ParserTest, DeepNestingParsesPrintsAndReleasesWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::string text;
    // Even levels open an array and odd ones an object. The closing loop runs backwards with the
    // same test, so that each bracket meets its partner.
    for (int i = 0; i < kDepth; ++i) text += (i % 2 == 0) ? "[" : "{\"k\":";
    text += "1";
    for (int i = kDepth - 1; i >= 0; --i) text += (i % 2 == 0) ? "]" : "}";
    NodePtr root = parseOk(text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(print(root), text);
    // The release is written out because it is part of the test: 200,000 levels released by nested
    // calls could overflow the stack.
    root.reset();
}

TEST(ParserTest, UnfinishedDeepNestingIsAnError) {
    // The parser must report the missing brackets at the end and also discard a partial tree
    // 100,000 levels deep.
    const std::string text(100000, '[');
    EXPECT_FALSE(parse(text).ok());
}

}  // namespace
}  // namespace bw::json
