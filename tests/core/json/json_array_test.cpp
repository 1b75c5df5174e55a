/*
 * Pins down how JSONArray parses text, reads elements, enumerates, and converts to and from C++
 * lists and maps. A shared constant array with one element of each kind drives the getter tests,
 * where the rules differ by getter: some failures give a default and others raise. Later tests
 * build their own arrays, since they add elements or need particular shapes such as key-value
 * pairs. Several of them compare nodes or edit after insertion to show that wrappers share nodes
 * instead of copying them.
 */
#include "core/json/json_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/json_conversion.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using engine::LogLevel;

struct TextCase {
    std::optional<std::string> text;
    std::string printed;
    std::string logged;  // the expected exception line, or empty when nothing is logged
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.text.value_or("(no text)");
}

class JSONArrayTextTest : public ::testing::TestWithParam<TextCase> {};

// Failure shows up in two places, the printed fallback "[]" and the log, so both are checked.
// Comparing the whole list of exception lines also catches a second, unexpected line.
TEST_P(JSONArrayTextTest, ParsesOrGivesAnEmptyArray) {
    test::LogCapture log;
    const auto& text = GetParam().text;
    const JSONArray array(text ? std::optional<std::string_view>(*text) : std::nullopt);
    EXPECT_EQ(array.ToString(), GetParam().printed);
    if (GetParam().logged.empty()) {
        EXPECT_TRUE(log.empty());
    } else {
        EXPECT_EQ(log.linesAt(LogLevel::Exception), std::vector<std::string>{GetParam().logged});
    }
}

// Absent and empty text give "[]" silently, while a wrong root kind, a JSON null and a syntax
// error each log one line. For "[1," the reported offset 3 is the end of the text, where a value
// was still expected.
INSTANTIATE_TEST_SUITE_P(Texts, JSONArrayTextTest,
                         ::testing::Values(TextCase{R"([1,"a",{}])", R"([1,"a",{}])", ""},
                                           TextCase{std::nullopt, "[]", ""}, TextCase{"", "[]", ""},
                                           TextCase{R"({"a":1})", "[]", "Trying to parse Object as array"},
                                           TextCase{"12", "[]", "Trying to parse Object as array"},
                                           TextCase{"null", "[]", "JSON text holds null"},
                                           TextCase{"[1,", "[]", "JSON parse error: Invalid value. (at offset 3)"}));

// Elements: 0 number, 1 text of digits, 2 boolean, 3 object, 4 array, 5 null, 6 fraction.
const JSONArray kMixed(R"([7,"12",true,{"k":1},[2],null,2.5])");

// A failed conversion and an index outside the array both read as 0, so a caller cannot tell them
// from a stored 0. The boolean also gives 0, not 1, and 2.5 becomes 2.
TEST(JSONArrayTest, GetIntNeverFails) {
    EXPECT_EQ(kMixed.Count(), 7);
    const std::vector<std::int32_t> expected{7, 0, 0, 0, 0, 0, 2};
    for (int i = 0; i < kMixed.Count(); ++i) EXPECT_EQ(kMixed.getInt(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(kMixed.getInt(7), 0);
    EXPECT_EQ(kMixed.getInt(-1), 0);
}

TEST(JSONArrayTest, OtherScalarGettersDefaultPastTheEndAndRaiseOtherFailures) {
    EXPECT_EQ(kMixed.getLong(0), 7);
    EXPECT_EQ(kMixed.getFloat(6), 2.5f);
    EXPECT_EQ(kMixed.getString(0), "7");
    EXPECT_EQ(kMixed.getString(2), "true");
    EXPECT_EQ(kMixed.getString(1), "12");

    // Index 7 is one past the last element. Reading there gives the type's default, which lets
    // callers read optional trailing elements without checking Count first.
    EXPECT_EQ(kMixed.getLong(7), 0);
    EXPECT_EQ(kMixed.getFloat(7), 0.0f);
    EXPECT_EQ(kMixed.getString(7), "");
    // JSON null reads like a missing element.
    EXPECT_EQ(kMixed.getLong(5), 0);
    EXPECT_EQ(kMixed.getFloat(5), 0.0f);
    EXPECT_EQ(kMixed.getString(5), "");

    // Unlike getInt, these getters raise when an element is present but of the wrong kind: digits
    // in a text are not a long, a boolean is not a float, and an object has no text form.
    EXPECT_THROW(kMixed.getLong(1), JsonConversionError);
    EXPECT_THROW(kMixed.getFloat(2), JsonConversionError);
    EXPECT_THROW(kMixed.getString(3), JsonConversionError);
    // A negative index is treated as a caller's mistake, not as a missing element, so it raises
    // here even though getInt(-1) gives 0.
    EXPECT_THROW(kMixed.getLong(-1), std::out_of_range);
    EXPECT_THROW(kMixed.getFloat(-1), std::out_of_range);
    EXPECT_THROW(kMixed.getString(-1), std::out_of_range);
    EXPECT_THROW(kMixed.getObject(-1), std::out_of_range);
    EXPECT_THROW(kMixed.getArray(-1), std::out_of_range);
}

TEST(JSONArrayTest, ObjectAndArrayGettersShareMatchingElementsOnly) {
    ASSERT_TRUE(kMixed.getObject(3));
    // Comparing nodes, not printed text, shows that the returned wrapper refers to the array's own
    // element.
    EXPECT_EQ(kMixed.getObject(3)->root(), kMixed.root()->asArray()->at(3));
    // A wrong kind, a JSON null and an index past the end all give std::nullopt, so these three
    // cases look alike to the caller.
    EXPECT_EQ(kMixed.getObject(4), std::nullopt);
    EXPECT_EQ(kMixed.getObject(5), std::nullopt);
    EXPECT_EQ(kMixed.getObject(7), std::nullopt);
    ASSERT_TRUE(kMixed.getArray(4));
    EXPECT_EQ(kMixed.getArray(4)->getInt(0), 2);
    EXPECT_EQ(kMixed.getArray(3), std::nullopt);
}

TEST(JSONArrayTest, AddSharesTheObject) {
    JSONArray array;
    JSONObject object;
    array.Add(object);
    // The key is set after Add; it would be missing from the printed array if Add had copied the
    // object.
    object.set("late", 1);
    EXPECT_EQ(array.ToString(), R"([{"late":1}])");
}

// Covers two enumerator rules: the end is checked against the current Count on each step, and the
// position belongs to the enumerable, so a second loop does not restart.
TEST(JSONArrayTest, EnumeratorsReReadCountAndEnumerateOnce) {
    JSONArray array(R"([{"a":1}])");
    std::vector<int> seen;
    for (const auto& object : array.getObjectEnumerator()) {
        seen.push_back(object ? object->getInt("a") : -1);
        // Grows the array during the loop: Count 1 adds {"a":2}, Count 2 adds {"a":3}, and Count 3
        // stops. An end fixed at the start would have seen only the first element.
        if (array.Count() < 3) array.Add(JSONObject(R"({"a":)" + std::to_string(array.Count() + 1) + "}"));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    const JSONArray ints("[1,2,3]");
    auto enumerable = ints.getIntEnumerator();
    std::vector<std::int32_t> first;
    for (const std::int32_t value : enumerable) {
        first.push_back(value);
        // Leaving by break skips the step to the next element, so the position stays on 2.
        if (value == 2) break;
    }
    std::vector<std::int32_t> rest;
    // Resumes where the first loop stopped, which is why 2 appears in both lists and 1 is not read
    // again.
    for (const std::int32_t value : enumerable) rest.push_back(value);
    EXPECT_EQ(first, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(rest, (std::vector<std::int32_t>{2, 3}));

    std::vector<bool> arrays;
    // An element of another kind is still visited, as an empty optional, so positions stay aligned
    // with the array.
    for (const auto& element : JSONArray("[[1],{}]").getArrayEnumerator()) arrays.push_back(element.has_value());
    EXPECT_EQ(arrays, (std::vector<bool>{true, false}));
}

// The list readers follow the element getters: "x" reads as 0 through readInt but makes readLong
// raise, which loses the whole list and not just that element. An absent array gives an empty
// list.
TEST(JSONArrayTest, ListReadersReadEveryElementAndNoArrayIsEmpty) {
    const JSONArray array(R"([1,"x",3])");
    EXPECT_EQ(JSONArray::readInt(array), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(JSONArray::readString(array), (std::vector<std::string>{"1", "x", "3"}));
    EXPECT_EQ(JSONArray::readLong(JSONArray("[1700000000000,2]")), (std::vector<std::int64_t>{1700000000000, 2}));
    EXPECT_THROW(JSONArray::readLong(array), JsonConversionError);
    EXPECT_TRUE(JSONArray::readInt(std::nullopt).empty());
    EXPECT_TRUE(JSONArray::readLong(std::nullopt).empty());
    EXPECT_TRUE(JSONArray::readString(std::nullopt).empty());

    // The callback receives the array and an index, not an element, so it chooses the getter
    // itself; here 1 and 2 become 2 and 4.
    const auto doubled = JSONArray::readAny<int>(JSONArray("[1,2]"),
                                                 [](const JSONArray& arr, int index) { return arr.getInt(index) * 2; });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4}));
    EXPECT_TRUE(JSONArray::readAny<int>(std::nullopt, [](const JSONArray&, int) { return 1; }).empty());
}

TEST(JSONArrayTest, ConvertersBuildArraysOfTheirKind) {
    EXPECT_EQ(JSONArray::toArray(std::vector<std::string>{"a", ""}).ToString(), R"(["a",""])");
    EXPECT_EQ(JSONArray::toArray(std::vector<std::int32_t>{-1, 2}).ToString(), "[-1,2]");
    EXPECT_EQ(JSONArray::toArrayLong(std::vector<std::int64_t>{1700000000000}).ToString(), "[1700000000000]");
    const json::NodePtr shared = json::Node::makeObject();
    // Nodes go in as they are: a null pointer prints as JSON null, and the object is the same node
    // when read back.
    const JSONArray simple = JSONArray::toArraySimple({shared, nullptr, json::Node::makeBool(false)});
    EXPECT_EQ(simple.ToString(), "[{},null,false]");
    EXPECT_EQ(simple.getObject(0)->root(), shared);
}

// Each entry becomes a two-element array. The printed order is predictable because std::map
// iterates in key order.
TEST(JSONArrayTest, DictionariesTravelAsKeyValuePairs) {
    const std::map<std::string, std::int32_t> ints{{"x", 1}, {"y", 2}};
    const JSONArray pairs = JSONArray::toArrayDictionary(ints);
    EXPECT_EQ(pairs.ToString(), R"([["x",1],["y",2]])");
    EXPECT_EQ(JSONArray::toArrayDictionary(std::map<std::string, std::string>{{"k", "v"}}).ToString(),
              R"([["k","v"]])");
    // The float prints as 0.1, without the extra digits that widening 0.1f to a double would
    // reveal.
    EXPECT_EQ(JSONArray::toArrayDictionary(std::map<std::string, float>{{"f", 0.1f}}).ToString(), R"([["f",0.1]])");
    EXPECT_EQ(JSONArray::readDictionaryFromStringsInts(pairs), ints);
}

// Traces one input: ["x",1] stores 1, ["y"] is too short, ["x",3,9] overwrites with 3 and drops
// the 9, and the text and the empty array are skipped. Only x=3 remains.
TEST(JSONArrayTest, PairReadersSkipShortPairsIgnoreExtrasAndTakeTheLaterKey) {
    const JSONArray pairs(R"([["x",1],["y"],["x",3,9],"not a pair",[]])");
    EXPECT_EQ(JSONArray::readDictionaryFromStringsInts(pairs), (std::map<std::string, std::int32_t>{{"x", 3}}));
    // Keys and values go through text conversion, so the number 1 becomes the key "1" and true the
    // value "true".
    EXPECT_EQ(JSONArray::readDictionaryFromStrings(JSONArray(R"([["a","b"],[1,true]])")),
              (std::map<std::string, std::string>{{"a", "b"}, {"1", "true"}}));
    EXPECT_EQ(JSONArray::readDictionaryFromStringsFloats(JSONArray(R"([["a",0.5],["b",2]])")),
              (std::map<std::string, float>{{"a", 0.5f}, {"b", 2.0f}}));
    EXPECT_EQ(JSONArray::readDictionaryFromInts(JSONArray("[[1,10],[2,20],[1,11]]")),
              (std::map<std::int32_t, std::int32_t>{{1, 11}, {2, 20}}));
    // A malformed pair is skipped, but a well-formed pair whose value cannot convert raises.
    EXPECT_THROW(JSONArray::readDictionaryFromStringsFloats(JSONArray(R"([["a","b"]])")), JsonConversionError);
    EXPECT_TRUE(JSONArray::readDictionaryFromStrings(std::nullopt).empty());
    EXPECT_TRUE(JSONArray::readDictionaryFromInts(std::nullopt).empty());
}

// Repeated keys collect their values instead of replacing them, so key 1 holds 5 and 6. The length
// must be exactly two: [3,8,9] is dropped here, although the pair readers above would accept it
// and ignore the 9.
TEST(JSONArrayTest, IntPairListGroupsExactPairsInOrder) {
    const auto grouped = JSONArray::readDictionaryFromIntPairList(JSONArray("[[1,5],[1,6],[2,7],[3,8,9],[4]]"));
    EXPECT_EQ(grouped, (std::map<std::int32_t, std::vector<std::int32_t>>{{1, {5, 6}}, {2, {7}}}));
    EXPECT_TRUE(JSONArray::readDictionaryFromIntPairList(std::nullopt).empty());
}

TEST(JSONArrayTest, WrapsOnlyAnArrayNode) {
    const json::NodePtr node = json::Node::makeArray();
    EXPECT_EQ(JSONArray(node).root(), node);
    // The cast to void makes this an expression with a discarded result.
    EXPECT_THROW((void)JSONArray(json::Node::makeObject()), std::invalid_argument);
}

}  // namespace
}  // namespace bw
