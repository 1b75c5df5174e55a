/*
 * Checks that the server refuses an update which would make a record or a board's pending content
 * too large, and that a refusal leaves the stored record as it was. The fixture logs one player in
 * over raw requests and saves a small board; the tests then send parcels built by the helpers and
 * compare the stored text before and after. A last check ties the client's answer limit to the
 * server's record limit.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "gameserver/record_limits.h"
#include "record/backend/backend_client.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A fresh id for each parcel keeps the server from treating a later one as a repeat of an earlier
// one, so the limits decide the outcome.
JSONObject parcel(std::string_view actionType, const JSONObject& data) {
    JSONObject parcel;
    parcel.set("actionType", actionType);
    parcel.set("apiVersion", "2.0");
    parcel.set("id", crypto::Guid::newGuid().toString());
    parcel.set("time", std::int64_t{1});
    parcel.set("data", data);
    return parcel;
}

// The filler sets the size of the saved board. The board id stays "main", so the saves concern the
// same board.
JSONObject boardSave(const std::string& filler) {
    JSONObject table;
    table.set("filler", filler);
    JSONObject board;
    board.set("id", "main");
    board.set("table", table);
    JSONObject data;
    data.set("mergeTable", board);
    return parcel("merge.table.table-save", data);
}

JSONObject pendingContent(int count) {
    JSONArray content;
    // Adds one entry per count: pendingContent(3) carries three flower items in a single action.
    for (int i = 0; i < count; ++i) content.Add(JSONObject::createFromString(R"({"item":"flower-1"})"));
    JSONObject data;
    data.set("content", content);
    data.set("tableId", "main");
    data.set("addToFront", false);
    return parcel("merge.table.add-pending-content", data);
}

class RecordLimitsTest : public ::testing::Test {
protected:
    // Leaves a valid stored record behind, so a refused change has something to be compared with.
    // A failed assertion here keeps the test body from running.
    void SetUp() override {
        token = raw.logIn("grower");
        const auto reply = raw.update(token, {boardSave("small")});
        ASSERT_TRUE(reply.success());
        playerId = reply.envelope->getObject("data")->getObject("player")->getString("id").value_or("");
    }
    std::string stored() { return server.storedPlayer(playerId)->toJSON().ToString(); }

    test::LogCapture log;
    test::ServerHarness server;
    // Built from the server, so it has to stay declared after it.
    test::RawClient raw{server};
    std::string token;
    std::string playerId;
};

TEST_F(RecordLimitsTest, ChangeThatWouldPassTheRecordSizeIsRefused) {
    const std::string before = stored();
    // The filler alone is as long as the limit, so the JSON around it is enough to take the record
    // over.
    const auto reply = raw.update(token, {boardSave(std::string(gameserver::kMaxRecordBytes, 'a'))});
    EXPECT_FALSE(reply.success());
    EXPECT_TRUE(reply.errorMessage().starts_with("the record would grow to")) << reply.errorMessage();
    EXPECT_EQ(stored(), before);
    EXPECT_NE(raw.logIn("grower"), "") << "the player still logs in";

    // The same kind of save at half the size goes through, which shows that size caused the
    // refusal and that the player can still be updated.
    EXPECT_TRUE(raw.update(token, {boardSave(std::string(gameserver::kMaxRecordBytes / 2, 'a'))}).success())
        << "a large record below the limit is kept";
}

TEST_F(RecordLimitsTest, PendingContentIsCappedPerBoard) {
    // The limit is reached in two steps, limit - 1 and then 1. The next single item is the first
    // one past it, which tests the boundary exactly.
    ASSERT_TRUE(raw.update(token, {pendingContent(gameserver::kMaxPendingContent - 1)}).success());
    ASSERT_TRUE(raw.update(token, {pendingContent(1)}).success()) << "exactly at the limit";
    const std::string before = stored();
    const auto reply = raw.update(token, {pendingContent(1)});
    EXPECT_FALSE(reply.success());
    EXPECT_TRUE(reply.errorMessage().starts_with("a board would hold")) << reply.errorMessage();
    EXPECT_EQ(stored(), before);
}

TEST(RecordLimitsClientTest, ClientReadsAnswersLargerThanTheLargestRecord) {
    // The client has to be able to read an answer carrying the largest record; the factor of two
    // leaves room for what surrounds it. Raising the record limit may mean raising the client's
    // limit too.
    EXPECT_GT(BackendClient::kMaxAnswerSize, 2 * gameserver::kMaxRecordBytes);
}

}  // namespace
}  // namespace bw
