/*
 * Compares the JSON written for endpoint requests with exact texts, and checks how answers are
 * read and byte counts are displayed.
 */
#include "record/api/endpoint_records.h"
#include "record/backend/backend_client.h"
#include "record/backend/backend_response.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(EndpointRecordsTest, WrittenFormsOfTheRequests) {
    SocialAuthData onlyProvider;
    onlyProvider.providerId = "facebook";
    ApiMergeProfileRequest softMerge;
    const AuthenticateEndpointRequest nothingTaken;
    const EmptyData empty;
    struct Case {
        std::string written;
        std::string expected;
    };
    // The texts are compared whole, so key spelling, key order and a written null all matter. A
    // null payload gives {} while an empty one gives {"data":{}}, which keeps the two apart.
    const std::vector<Case> cases = {
        {nothingTaken.toJSON().ToString(), R"({"pendingActions":[]})"},
        {softMerge.toJSON().ToString(), R"({"preferedId":null})"},
        {onlyProvider.toJSON().ToString(), R"({"id":"facebook","data":{}})"},
        {backendRequestBody(&empty).ToString(), R"({"data":{}})"},
        {backendRequestBody<EmptyData>(nullptr).ToString(), "{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// A null player counts as absent: the parsed record and its raw JSON both stay unset, while the
// other fields are still read.
TEST(EndpointRecordsTest, AnswerReadsThePlayerOnlyWhenPresentAndNotNull) {
    AuthenticateEndpointResponse withNull;
    withNull.fromJSON(JSONObject::createFromString(R"({"accessToken":"t","player":null,"forceUpdate":true})"));
    EXPECT_FALSE(withNull.player);
    EXPECT_FALSE(withNull.playerJson);
    EXPECT_TRUE(withNull.forceUpdate);
    EXPECT_TRUE(withNull.priceList.Keys().empty()) << "a missing price list reads as an empty one";

    UpdateEndpointResponse withPlayer;
    withPlayer.fromJSON(JSONObject::createFromString(R"({"player":{"id":"p1"}})"));
    ASSERT_TRUE(withPlayer.player);
    EXPECT_EQ(withPlayer.player->id, "p1");
    EXPECT_EQ(withPlayer.playerJson->getString("id"), "p1");
}

// Sizes below 1024 are shown in bytes. From there the number is divided by 1024 and cut, not
// rounded: 5000 / 1024 is 4.88 and shows as 4kb.
TEST(EndpointRecordsTest, DisplaySizes) {
    EXPECT_EQ(BackendClient::displaySize(0), "0b");
    EXPECT_EQ(BackendClient::displaySize(1023), "1023b");
    EXPECT_EQ(BackendClient::displaySize(1024), "1kb");
    EXPECT_EQ(BackendClient::displaySize(5000), "4kb");
}

}  // namespace
}  // namespace bw
