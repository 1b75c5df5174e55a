/*
 * Checks the helper functions that move records, lists and GUIDs in and out of a JSONObject by
 * key. Reading is lenient: a missing key or a value of the wrong kind gives a default record, an
 * empty list or an empty GUID instead of an error. Writing is checked through the printed object
 * or by reading the key back.
 */
#include "core/json/json_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json_conversion.h"
#include "sample_records.h"

namespace bw {
namespace {

using test::SampleCell;

// readKey cannot tell an absent record from one holding defaults; readOptionalKey gives
// std::nullopt for that. An object with some fields missing still counts as present, so {"item":3}
// reads as item 3 with since 0.
TEST(JsonExtensionsTest, ReadKeyGivesADefaultRecordWhenNoObjectIsThere) {
    const JSONObject obj(R"({"cell":{"item":3},"text":"x","list":[1]})");
    EXPECT_EQ(JsonExtensions::readKey<SampleCell>(obj, "cell"), SampleCell(3, 0));
    EXPECT_EQ(JsonExtensions::readKey<SampleCell>(obj, "missing"), SampleCell());
    EXPECT_EQ(JsonExtensions::readKey<SampleCell>(obj, "text"), SampleCell());
    EXPECT_EQ(JsonExtensions::readOptionalKey<SampleCell>(obj, "cell"), SampleCell(3, 0));
    EXPECT_EQ(JsonExtensions::readOptionalKey<SampleCell>(obj, "missing"), std::nullopt);
    EXPECT_EQ(JsonExtensions::readOptionalKey<SampleCell>(obj, "list"), std::nullopt);
}

TEST(JsonExtensionsTest, ArrayReadersGiveAnEmptyListWithoutAnArray) {
    const JSONObject obj(R"({"cells":[{"item":1}],"ints":[4,5],"object":{}})");
    EXPECT_EQ(JsonExtensions::readArray<SampleCell>(obj, "cells"), std::vector<SampleCell>{SampleCell(1, 0)});
    EXPECT_TRUE(JsonExtensions::readArray<SampleCell>(obj, "missing").empty());
    EXPECT_TRUE(JsonExtensions::readArray<SampleCell>(obj, "object").empty());
    EXPECT_EQ(JsonExtensions::readArrayInt(obj, "ints"), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(JsonExtensions::readArrayInt(obj, "missing").empty());
}

// A null record is a no-op, not a stored null: "none" is never created and "kept" still holds 1.
// The cast gives the null pointer the record type, so that the record overload is chosen.
TEST(JsonExtensionsTest, SetStoresListsAndRecordsAndANullRecordLeavesTheKey) {
    JSONObject obj;
    JsonExtensions::set(obj, "ints", std::vector<std::int32_t>{1, 2});
    const SampleCell cell(9, 90);
    JsonExtensions::set(obj, "cell", &cell);
    JsonExtensions::set(obj, "none", static_cast<const IJsonSupportWrite*>(nullptr));
    obj.set("kept", 1);
    JsonExtensions::set(obj, "kept", static_cast<const IJsonSupportWrite*>(nullptr));
    EXPECT_EQ(obj.ToString(), R"({"ints":[1,2],"cell":{"item":9,"since":90},"kept":1})");
    EXPECT_FALSE(obj.hasKey("none"));
}

// Braces and upper case are accepted on the way in but are not preserved, so the stored text is
// the normalised form.
TEST(JsonExtensionsTest, GuidsTravelAsLowerCaseHyphenatedText) {
    const Guid guid = *Guid::parse("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    JSONObject obj;
    JsonExtensions::set(obj, "id", guid);
    EXPECT_EQ(obj.getString("id"), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
    EXPECT_EQ(JsonExtensions::getGuid(obj, "id"), guid);
    EXPECT_EQ(JsonExtensions::getGuid(obj, "missing"), Guid{});
}

TEST(JsonExtensionsTest, UnreadableGuidTextGivesTheEmptyGuid) {
    const JSONObject obj(
        R"({"empty":"","bad":"not-a-guid","number":12,"ids":["6f9619ff8b86d011b42d00c04fc964ff","x"]})");
    EXPECT_EQ(JsonExtensions::getGuid(obj, "empty"), Guid{});
    EXPECT_EQ(JsonExtensions::getGuid(obj, "bad"), Guid{});
    EXPECT_EQ(JsonExtensions::getGuid(obj, "number"), Guid{});
    EXPECT_EQ(JsonExtensions::stringToGuid(std::nullopt), Guid{});
    // The unreadable second text becomes an empty GUID instead of being dropped, which keeps
    // indexes in step with the JSON array.
    EXPECT_EQ(JsonExtensions::readArrayGuid(obj, "ids"),
              (std::vector<Guid>{*Guid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff"), Guid{}}));
    // The array has two elements, so index 5 lies past the end and reads like missing text.
    EXPECT_EQ(JsonExtensions::readGuid(*obj.getArray("ids"), 5), Guid{});
    EXPECT_TRUE(JsonExtensions::readArrayGuid(obj, "missing").empty());
}

}  // namespace
}  // namespace bw
