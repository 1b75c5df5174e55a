/*
 * Covers the ordered parameter list that providers receive, along with the helpers that turn it
 * into JSON, text, a string map or a parcel. Expected JSON is compared as text, so the order of
 * insertion is part of what is checked. Null lists are passed on purpose, since callers may report
 * without parameters.
 */
#include "services/analytics/statistics_parameters.h"
#include "services/analytics/analytics_utilities.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using Value = StatisticsParameters::Value;

// Setting "a" to 1, "b" to "x" and then "a" to 3 leaves "a" first with the value 3. Moving it to
// the end would change the order of keys in the parcels.
TEST(StatisticsParametersTest, SettingAKeyAgainKeepsItsFirstPlace) {
    StatisticsParameters list;
    list.setInt("a", 1);
    list.setString("b", "x");
    list.setInt("a", 3);
    EXPECT_EQ(list.toJsonArray().ToString(), R"([{"key":"a","type":1,"value":3},{"key":"b","type":2,"value":"x"}])");
}

// The type says how a value travels and castType what it was created as. Only flags differ: true
// has the type Integer and the castType Boolean, and is written as 1.
TEST(StatisticsParametersTest, FactoriesGiveTheirTypesAndAFlagTravelsAsAWholeNumber) {
    const struct {
        Value value;
        StatisticsParameters::Type type;
        StatisticsParameters::Type castType;
        const char* json;
    } cases[] = {
        {Value::createInt(-4), StatisticsParameters::Type::Integer, StatisticsParameters::Type::Integer,
         R"([{"key":"k","type":1,"value":-4}])"},
        {Value::createString("s"), StatisticsParameters::Type::String, StatisticsParameters::Type::String,
         R"([{"key":"k","type":2,"value":"s"}])"},
        {Value::createBool(true), StatisticsParameters::Type::Integer, StatisticsParameters::Type::Boolean,
         R"([{"key":"k","type":1,"value":1}])"},
        {Value::createBool(false), StatisticsParameters::Type::Integer, StatisticsParameters::Type::Boolean,
         R"([{"key":"k","type":1,"value":0}])"},
    };
    for (const auto& [value, type, castType, json] : cases) {
        StatisticsParameters list;
        list.setValue("k", value);
        EXPECT_EQ(value.type, type);
        EXPECT_EQ(value.castType, castType);
        EXPECT_EQ(list.toJsonArray().ToString(), json);
    }
}

// A null list has a text form, "NONE", for use in messages, but gives no JSON object, so the
// caller can leave the data out. A present list is wrapped under the key "list".
TEST(StatisticsParametersTest, TextFormsOfAbsentAndPresentLists) {
    EXPECT_EQ(convertToString(nullptr), "NONE");
    auto list = std::make_shared<StatisticsParameters>();
    list->setInt("a", 3);
    EXPECT_EQ(convertToString(list), R"([{"key":"a","type":1,"value":3}])");
    EXPECT_EQ(AnalyticsUtilities::convertToJson(list)->ToString(), R"({"list":[{"key":"a","type":1,"value":3}]})");
    EXPECT_FALSE(AnalyticsUtilities::convertToJson(nullptr));
}

TEST(StatisticsParametersTest, AppendingOverwritesInPlaceAndAppendsNewKeys) {
    auto me = std::make_shared<StatisticsParameters>();
    me->setInt("level", 7);
    me->setString("extra", "e");
    auto other = std::make_shared<StatisticsParameters>();
    other->setInt("launch", 2);
    other->setInt("level", 1);
    // Copies from the first list into the second. "level" changes from 1 to 7 in its own place,
    // "extra" goes to the end, and "launch", which the first list lacks, stays as it was.
    appendTo(me, other);
    EXPECT_EQ(other->toJsonArray().ToString(), R"([{"key":"launch","type":1,"value":2},)"
                                               R"({"key":"level","type":1,"value":7},)"
                                               R"({"key":"extra","type":2,"value":"e"}])");
    // A null on either side does nothing, so the size stays at three.
    appendTo(nullptr, other);
    appendTo(me, nullptr);
    EXPECT_EQ(other->pairs().size(), 3u);
}

// A key added to the copy must not reach the original. Cloning is therefore the way to keep a
// caller's list free of keys that providers add.
TEST(StatisticsParametersTest, CloneSharesNothingWithTheOriginalList) {
    auto list = std::make_shared<StatisticsParameters>();
    list->setInt("a", 1);
    const StatisticsParametersPtr copy = list->clone();
    copy->setInt("b", 2);
    EXPECT_EQ(list->pairs().size(), 1u);
    EXPECT_EQ(copy->pairs().size(), 2u);
}

// The result is a std::map, so it is ordered by key and the insertion order is lost. Flags become
// "1" because they are stored as whole numbers, and a null list gives an empty map.
TEST(StatisticsParametersTest, StringDictionaryHoldsNumbersAsDecimalText) {
    auto list = std::make_shared<StatisticsParameters>();
    list->setInt("n", 150);
    list->setBool("f", true);
    list->setString("t", "x");
    const std::map<std::string, std::string> expected = {{"f", "1"}, {"n", "150"}, {"t", "x"}};
    EXPECT_EQ(toStringDictionary(list), expected);
    EXPECT_TRUE(toStringDictionary(nullptr).empty());
}

TEST(AnalyticsUtilitiesTest, ParcelsPriceTextsAndLowBits) {
    // Absent arguments and a null list leave their keys out of the parcel altogether instead of
    // writing empty objects.
    EXPECT_EQ(AnalyticsUtilities::createParcel("init", std::nullopt, nullptr).packToString(), R"({"method":"init"})");
    auto list = std::make_shared<StatisticsParameters>();
    list->setInt("a", 3);
    JSONObject arguments;
    arguments.set("event", "e");
    EXPECT_EQ(AnalyticsUtilities::createParcel("logEvent", arguments, list).packToString(),
              R"({"method":"logEvent","arguments":{"event":"e"},"data":{"list":[{"key":"a","type":1,"value":3}]}})");

    // Amounts are written in their shortest form, without trailing zeros: 10 gives "10EUR" and not
    // "10.00EUR". The currency follows with no space.
    const struct {
        double amount;
        const char* currency;
        const char* text;
    } prices[] = {{4.99, "USD", "4.99USD"}, {10, "EUR", "10EUR"}, {0.5, "GBP", "0.5GBP"}, {149.0, "RUB", "149RUB"}};
    for (const auto& [amount, currency, text] : prices)
        EXPECT_EQ(AnalyticsUtilities::priceText(InAppPrice(amount, currency)), text);

    // Values that fit in 32 bits are unchanged. 2147483648 has only bit 31 set, which reads as the
    // lowest 32-bit number, and 4294967296 + 5 loses its high part and leaves 5. The lowest number
    // is written as a subtraction since 2147483648 itself does not fit a 32-bit int.
    const struct {
        std::int64_t value;
        std::int32_t low;
    } durations[] = {
        {1500, 1500}, {-1, -1}, {2147483647, 2147483647}, {2147483648LL, -2147483647 - 1}, {4294967296LL + 5, 5}};
    for (const auto& [value, low] : durations) EXPECT_EQ(AnalyticsUtilities::lowBits(value), low) << value;
}

}  // namespace
}  // namespace bw
