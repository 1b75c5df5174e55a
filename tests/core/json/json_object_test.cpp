/*
 * Pins down JSONObject: parsing with its fallbacks, typed getters, setters, and the sharing of
 * nested nodes. One table maps input text to printed output and log line, and a second crosses
 * stored values with each scalar getter. The remaining tests store values, print them and often
 * parse the text again, because records are kept as text and must survive that trip. Keys print in
 * insertion order, so whole strings can be compared.
 */
#include "core/json/json_object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/json/json_conversion.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using engine::LogLevel;

struct TextCase {
    std::optional<std::string> text;
    std::string printed;
    // The expected exception line, or empty when nothing is logged.
    std::string logged;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.text.value_or("(no text)");
}

class JSONObjectTextTest : public ::testing::TestWithParam<TextCase> {};

// The object is usable even after a failed parse, so the log is the only sign of the failure. The
// number of exception lines is asserted before the first one is indexed.
TEST_P(JSONObjectTextTest, ParsesOrGivesAnEmptyObject) {
    test::LogCapture log;
    const auto& text = GetParam().text;
    const JSONObject object(text ? std::optional<std::string_view>(*text) : std::nullopt);
    EXPECT_EQ(object.ToString(), GetParam().printed);
    const auto exceptions = log.linesAt(LogLevel::Exception);
    if (GetParam().logged.empty()) {
        EXPECT_TRUE(log.empty());
    } else {
        ASSERT_EQ(exceptions.size(), 1u);
        EXPECT_EQ(exceptions[0], GetParam().logged);
    }
}

// A valid root of another kind gives "{}" silently, whereas absent, empty, null or broken text is
// logged. Numbers too small for a double become 0.0, but 1.8e308 exceeds its maximum of about
// 1.798e308 and fails the whole document, so "a" is lost too. The reported offset 11 is where that
// number starts.
INSTANTIATE_TEST_SUITE_P(
    Texts, JSONObjectTextTest,
    ::testing::Values(TextCase{R"({"a":1,"b":[true]})", R"({"a":1,"b":[true]})", ""}, TextCase{"[1,2]", "{}", ""},
                      TextCase{"42", "{}", ""}, TextCase{R"("text")", "{}", ""}, TextCase{"true", "{}", ""},
                      TextCase{std::nullopt, "{}", "JSON text is null"},
                      TextCase{"", "{}", "JSON parse error: The document is empty. (at offset 0)"},
                      TextCase{"null", "{}", "JSON text holds null"},
                      TextCase{"{", "{}", "JSON parse error: Missing a name for object member. (at offset 1)"},
                      TextCase{R"({"data":{"x":1.00000000000000000001e-330}})", R"({"data":{"x":0.0}})", ""},
                      TextCase{R"({"tutorial":0.0e100})", R"({"tutorial":0.0})", ""},
                      TextCase{R"({"a":1,"x":1.8e308})", "{}",
                               "JSON parse error: Number too big to be stored in double. (at offset 11)"}));

TEST(JSONObjectTest, CreateFromStringParsesLikeTheConstructor) {
    EXPECT_EQ(JSONObject::createFromString(R"({"k":"v"})").getString("k"), "v");
    EXPECT_EQ(JSONObject::createEmpty().ToString(), "{}");
}

// What each getter gives for one stored value: a value, or a conversion failure.
struct Throws {};
// T may itself be an optional, so an expected std::nullopt (no value) stays distinct from Throws
// (conversion failure).
template <class T>
using Outcome = std::variant<T, Throws>;

// One row of the matrix. intValue is a plain number because getInt has no failing outcome:
// whatever it cannot convert reads as 0.
struct GetterCase {
    std::string json;  // the value stored under "v", or empty for a missing key
    bool hasKey;
    Outcome<std::optional<std::string>> string;
    std::int32_t intValue;
    Outcome<std::int64_t> longValue;
    Outcome<float> floatValue;
    Outcome<bool> boolValue;
};

// Takes the read as a callable so that an exception is raised inside EXPECT_THROW and not while
// the arguments are evaluated. The trace names the getter, since one row runs several of them.
template <class T, class Read>
void expectOutcome(const Outcome<T>& expected, Read read, const char* getter) {
    SCOPED_TRACE(getter);
    if (std::holds_alternative<Throws>(expected)) {
        EXPECT_THROW(read(), JsonConversionError);
    } else {
        EXPECT_EQ(read(), std::get<T>(expected));
    }
}

void PrintTo(const GetterCase& c, std::ostream* out) {
    *out << (c.json.empty() ? "(missing)" : c.json);
}

class JSONObjectGetterTest : public ::testing::TestWithParam<GetterCase> {};

TEST_P(JSONObjectGetterTest, FollowsTheAbsenceAndConversionRules) {
    const GetterCase& c = GetParam();
    // An empty json field yields an object without the key, which keeps a missing key apart from a
    // key holding null.
    const JSONObject object(c.json.empty() ? std::string("{}") : R"({"v":)" + c.json + "}");
    EXPECT_EQ(object.hasKey("v"), c.hasKey);
    expectOutcome(
        c.string, [&] { return object.getString("v"); }, "getString");
    EXPECT_EQ(object.getInt("v"), c.intValue);
    expectOutcome(
        c.longValue, [&] { return object.getLong("v"); }, "getLong");
    expectOutcome(
        c.floatValue, [&] { return object.getFloat("v"); }, "getFloat");
    expectOutcome(
        c.boolValue, [&] { return object.getBool("v"); }, "getBool");
}

// A single value that converts to Outcome<T> for the different T in a row, which keeps the table
// short.
const Throws kThrows;

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
// 18446744073709551615 is one below 2^64, too large for a signed 64-bit value, while the nearest
// float is 2^64 itself. 1e39 is above the largest float, about 3.4e38, so getFloat fails too. Any
// nonzero number is true as a boolean.
INSTANTIATE_TEST_SUITE_P(
    Matrix, JSONObjectGetterTest,
    ::testing::Values(
        GetterCase{"", false, std::nullopt, 0, 0, 0.0f, false},
        GetterCase{"null", false, std::nullopt, 0, 0, 0.0f, false}, GetterCase{"7", true, "7", 7, 7, 7.0f, true},
        GetterCase{"0", true, "0", 0, 0, 0.0f, false}, GetterCase{"-3", true, "-3", -3, -3, -3.0f, true},
        // Beyond 32 bits: getInt's failed conversion is 0, the others read it.
        GetterCase{"1099511627776", true, "1099511627776", 0, 1099511627776, 1099511627776.0f, true},
        GetterCase{"18446744073709551615", true, "18446744073709551615", 0, kThrows, 18446744073709551616.0f, true},
        GetterCase{"2.5", true, "2.5", 2, 2, 2.5f, true}, GetterCase{"3.5", true, "3.5", 4, 4, 3.5f, true},
        GetterCase{"-2.5", true, "-2.5", -2, -2, -2.5f, true}, GetterCase{"0.0", true, "0.0", 0, 0, 0.0f, false},
        GetterCase{"1e39", true, "1e+39", 0, kThrows, kThrows, true},
        // A text converts to text only, even when it holds digits.
        GetterCase{R"("12")", true, "12", 0, kThrows, kThrows, kThrows},
        GetterCase{R"("")", true, "", 0, kThrows, kThrows, kThrows},
        GetterCase{"true", true, "true", 0, kThrows, kThrows, true},
        GetterCase{"false", true, "false", 0, kThrows, kThrows, false},
        GetterCase{"{}", true, kThrows, 0, kThrows, kThrows, kThrows},
        GetterCase{"[1]", true, kThrows, 0, kThrows, kThrows, kThrows}));

// Code that walks Keys can meet a name for which hasKey is false, so a listed key does not
// guarantee a value.
TEST(JSONObjectTest, NullValuedKeyIsListedButAbsent) {
    const JSONObject object(R"({"a":null,"b":1})");
    EXPECT_FALSE(object.hasKey("a"));
    EXPECT_EQ(object.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(object.getString("a"), std::nullopt);
    EXPECT_EQ(object.getInt("a"), 0);
    EXPECT_EQ(object.getObject("a"), std::nullopt);
    EXPECT_EQ(object.getArray("a"), std::nullopt);
    EXPECT_EQ(object.get("a"), std::nullopt);
}

// The text "{}" stays a text: its content is not parsed as a nested object.
TEST(JSONObjectTest, ObjectAndArrayGettersGiveNothingForOtherKinds) {
    const JSONObject object(R"({"o":{"x":1},"a":[1],"s":"{}"})");
    EXPECT_TRUE(object.getObject("o"));
    EXPECT_EQ(object.getObject("a"), std::nullopt);
    EXPECT_EQ(object.getObject("s"), std::nullopt);
    EXPECT_TRUE(object.getArray("a"));
    EXPECT_EQ(object.getArray("o"), std::nullopt);
    EXPECT_EQ(object.getArray("missing"), std::nullopt);
    ASSERT_TRUE(object.get("s"));
    EXPECT_EQ(object.get("s")->toObject(), std::nullopt);
    EXPECT_TRUE(object.get("o")->toObject());
}

// Literals are included because a const char* converts to bool more readily than to a string
// class, so without a suitable overload "abc" would be stored as true. Setting "int" again changes
// its value but keeps its second place in the output.
TEST(JSONObjectTest, SettersStoreTheirKindAndReplaceInPlace) {
    JSONObject object;
    object.set("text", "abc");
    object.set("int", 5);
    object.set("long", std::int64_t{1700000000123});
    object.set("float", 0.1f);
    object.set("bool", true);
    object.set("view", std::string_view("v"));
    object.set("string", std::string("s"));
    object.set("int", 6);
    EXPECT_EQ(object.ToString(),
              R"({"text":"abc","int":6,"long":1700000000123,"float":0.1,"bool":true,"view":"v","string":"s"})");
    EXPECT_EQ(object.getLong("long"), 1700000000123);
    EXPECT_EQ(object.getFloat("float"), 0.1f);
}

// Uses the ends of the integer ranges and floats that are awkward to print. A float is written
// with just enough digits to read back as the same float, so the smallest one, about 1.4e-45,
// prints as 1e-45. A whole float keeps its ".0". Printing the reread object must give identical
// text.
TEST(JSONObjectTest, StoredNumbersReadBackExactly) {
    JSONObject object;
    object.set("int", std::numeric_limits<std::int32_t>::min());
    object.set("long", std::numeric_limits<std::int64_t>::max());
    object.set("tenth", 0.1f);
    object.set("whole", 3.0f);
    object.set("large", 1e20f);
    object.set("tiny", std::numeric_limits<float>::denorm_min());
    const std::string text = object.ToString();
    EXPECT_EQ(text,
              R"({"int":-2147483648,"long":9223372036854775807,"tenth":0.1,"whole":3.0,"large":1e+20,"tiny":1e-45})");
    const JSONObject reread(text);
    EXPECT_EQ(reread.getInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reread.getLong("long"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reread.getFloat("tenth"), 0.1f);
    EXPECT_EQ(reread.getFloat("whole"), 3.0f);
    EXPECT_EQ(reread.getFloat("large"), 1e20f);
    EXPECT_EQ(reread.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reread.ToString(), text);
}

// JSON has no notation for NaN. Writing it literally would make the text unparsable, and the whole
// record would then read as empty; null costs only this one value.
TEST(JSONObjectTest, AFloatThatIsNotFiniteIsStoredAsNullSoTheRecordStaysReadable) {
    JSONObject object;
    object.set("nan", std::numeric_limits<float>::quiet_NaN());
    object.set("next", 1);
    const std::string text = object.ToString();
    EXPECT_EQ(text, R"({"nan":null,"next":1})");
    const JSONObject reread(text);
    EXPECT_FALSE(reread.hasKey("nan"));
    EXPECT_EQ(reread.getInt("next"), 1);
}

TEST(JSONObjectTest, ANullTextStoresJsonNull) {
    JSONObject object;
    // The cast selects the text overload, as a bare nullptr names no particular pointer type.
    object.set("a", static_cast<const char*>(nullptr));
    object.set("b", std::optional<std::string>());
    object.set("c", std::optional<std::string>("c"));
    EXPECT_EQ(object.ToString(), R"({"a":null,"b":null,"c":"c"})");
    EXPECT_FALSE(object.hasKey("a"));
}

// A JSONObject or JSONArray acts as a handle to a node. The changes to child and list come after
// both were stored in the parent, yet they appear in its output.
TEST(JSONObjectTest, NestedObjectsAndArraysAreSharedNotCopied) {
    JSONObject parent;
    JSONObject child;
    JSONArray list;
    parent.set("child", child);
    parent.set("list", list);
    child.set("x", 1);
    list.Add(child);
    EXPECT_EQ(parent.ToString(), R"({"child":{"x":1},"list":[{"x":1}]})");

    // getObject returns a temporary wrapper, but the edit goes to the shared node and is therefore
    // seen through child and through the list as well.
    parent.getObject("child")->set("y", 2);
    EXPECT_EQ(child.ToString(), R"({"x":1,"y":2})");
    EXPECT_EQ(parent.getArray("list")->getObject(0)->getInt("y"), 2);

    // Copying the wrapper copies the handle only, so a key set on the copy appears in the
    // original.
    JSONObject copy = parent;
    copy.set("z", 3);
    EXPECT_EQ(parent.getInt("z"), 3);
}

// The value is turned into JSON text and then parsed, so the fallbacks for text apply: a vector
// becomes "[1]", whose root is not an object, and gives "{}" silently. An empty optional becomes
// "null", which is logged. The log is therefore checked as empty before that last case.
TEST(JSONObjectTest, PlainValuesGoThroughTheirJsonText) {
    test::LogCapture log;
    const std::map<std::string, std::vector<int>> map{{"a", {1, 2}}};
    EXPECT_EQ(JSONObject(map).ToString(), R"({"a":[1,2]})");
    EXPECT_EQ(JSONObject(std::vector<int>{1}).ToString(), "{}");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(JSONObject(std::optional<int>()).ToString(), "{}");
    EXPECT_EQ(log.linesAt(LogLevel::Exception), std::vector<std::string>{"JSON text holds null"});
}

// A wrong node kind or a null pointer raises here, unlike unsuitable text, which falls back to an
// empty object.
TEST(JSONObjectTest, WrapsOnlyAnObjectNode) {
    const json::NodePtr node = json::Node::makeObject();
    EXPECT_EQ(JSONObject(node).root(), node);
    EXPECT_THROW((void)JSONObject(json::Node::makeArray()), std::invalid_argument);
    EXPECT_THROW((void)JSONObject(json::NodePtr()), std::invalid_argument);
}

}  // namespace
}  // namespace bw
