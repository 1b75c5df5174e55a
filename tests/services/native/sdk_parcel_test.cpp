/*
 * Pins down the text form of a parcel in both directions and the list of typed parameters that can
 * travel as its data. Packing leaves out unset fields, and reading leaves unset the fields of the
 * wrong type, so an empty parcel is the common result of having nothing usable. The last test
 * hands the packed text to a reader function and checks that a missing or throwing reader ends in
 * the log.
 */
#include "services/native/sdk_parcel.h"
#include "services/native/parcel_parameter_list.h"
#include "services/native/sdk_parcel_senders.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace bw {
namespace {

// An absent argument leaves its field unset, which is not the same as an empty object; the two
// texts are parsed as JSON.
SdkParcel parcelOf(std::optional<std::string> method, std::optional<std::string> arguments,
                   std::optional<std::string> data) {
    SdkParcel parcel;
    parcel.methodName = std::move(method);
    if (arguments) parcel.arguments = JSONObject(std::optional<std::string_view>(*arguments));
    if (data) parcel.data = JSONObject(std::optional<std::string_view>(*data));
    return parcel;
}

TEST(SdkParcelTest, PacksOnlyTheFieldsThatAreSetInTheirOrder) {
    const struct {
        SdkParcel parcel;
        const char* packed;
    } cases[] = {
        {parcelOf(std::nullopt, std::nullopt, std::nullopt), "{}"},
        {parcelOf("init", std::nullopt, std::nullopt), R"({"method":"init"})"},
        {parcelOf("showVideo", R"({"callback":3})", std::nullopt),
         R"({"method":"showVideo","arguments":{"callback":3}})"},
        {parcelOf(std::nullopt, R"({"a":1})", R"({"callback":1})"), R"({"arguments":{"a":1},"data":{"callback":1}})"},
    };
    for (const auto& [parcel, packed] : cases) EXPECT_EQ(parcel.packToString(), packed);
}

TEST(SdkParcelTest, AParameterListIsTheOnlyKeyOfDataAndAbsentWithoutOne) {
    SdkParcel parcel = parcelOf("logEvent", R"({"name":"merge"})", std::nullopt);
    EXPECT_EQ(parcel.packToString().find("\"data\""), std::string::npos);
    // An empty list still counts as data and is packed as an empty array, whereas unset data
    // leaves out the key.
    parcel.data = ParcelParameterList().toJSON();
    EXPECT_EQ(parcel.packToString(), R"({"method":"logEvent","arguments":{"name":"merge"},"data":{"list":[]}})");
}

TEST(SdkParcelTest, ParametersKeepTheirFirstPlaceAndTravelAsTypedPairs) {
    ParcelParameterList list;
    list.setInt("level", 3);
    list.setString("source", "board");
    list.setBool("first", true);
    list.setBool("video", false);
    list.setString("missing", std::nullopt);
    // Setting level again replaces 3 with 4 but keeps its place at the front.
    list.setInt("level", 4);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    list.setInt("low", -2147483647 - 1);
    // Booleans travel as type 1 with the value 1 or 0, just like integers. A string without a
    // value keeps its entry, with null.
    EXPECT_EQ(list.toJSON().ToString(),
              R"({"list":[{"key":"level","type":1,"value":4},{"key":"source","type":2,"value":"board"},)"
              R"({"key":"first","type":1,"value":1},{"key":"video","type":1,"value":0},)"
              R"({"key":"missing","type":2,"value":null},{"key":"low","type":1,"value":-2147483648}]})");
}

TEST(SdkParcelTest, ReadingKeepsOnlyFieldsOfTheirTypeAndTextThatIsNoObjectGivesAnEmptyParcel) {
    const SdkParcel reply =
        SdkParcel::readFromString(R"({"method":"onVideo","arguments":{"success":true},"data":{"callback":2}})");
    EXPECT_EQ(reply.methodName, "onVideo");
    // Stops the test here if either is unset, since both are dereferenced below.
    ASSERT_TRUE(reply.arguments && reply.data);
    EXPECT_TRUE(reply.arguments->getBool("success"));
    EXPECT_EQ(reply.data->getInt("callback"), 2);

    // Each field is judged by itself: a number for the method, an array for the arguments and a
    // string for the data are all dropped.
    const SdkParcel wrongTypes = SdkParcel::readFromString(R"({"method":7,"arguments":[1],"data":"x"})");
    EXPECT_FALSE(wrongTypes.methodName || wrongTypes.arguments || wrongTypes.data);

    // The capture starts before the read, so that it holds the line about the broken text.
    test::LogCapture log;
    const SdkParcel broken = SdkParcel::readFromString("not json");
    EXPECT_FALSE(broken.methodName || broken.arguments || broken.data);
    EXPECT_EQ(broken.packToString(), "{}");
    EXPECT_FALSE(log.empty());
}

TEST(SdkParcelTest, TheIosSenderHandsTheTextToItsReaderAndLogsAReaderThatFails) {
    std::string received;
    const SdkParcel parcel = parcelOf("init", std::nullopt, std::nullopt);
    SdkParcel_iOS::sendParcel([&received](const std::string& text) { received = text; }, parcel);
    EXPECT_EQ(received, R"({"method":"init"})");
    test::LogCapture log;
    EXPECT_NO_THROW(
        SdkParcel_iOS::sendParcel([](const std::string&) { throw std::runtime_error("no native side"); }, parcel));
    // A null reader is handled like one that throws: logged, with nothing reaching the caller.
    EXPECT_NO_THROW(SdkParcel_iOS::sendParcel(nullptr, parcel));
    EXPECT_TRUE(log.contains("[SdkParcel_iOS] no native side", engine::LogLevel::Exception));
    EXPECT_TRUE(log.contains("[SdkParcel_iOS] no parcel reader", engine::LogLevel::Exception));
}

}  // namespace
}  // namespace bw
