/*
 * Exercises whole records built on JSONSupport, using the sample board and its nested cells. A
 * record goes through toJSON to text, is parsed again, and is rebuilt by fromJSON inside the read
 * helpers. The failure tests show that broken input still gives default records, with the problem
 * visible only in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json_extensions.h"
#include "core/json/json_object.h"
#include "sample_records.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using test::SampleBoard;
using test::SampleCell;

// The values are chosen to strain the text form: quotes that need escaping, a float with no exact
// binary value, a time beyond 32 bits, and zero and negative cells.
SampleBoard sampleBoard() {
    SampleBoard board;
    board.name = "farm \"north\"";
    board.speed = 1.1f;
    board.locked = true;
    board.cells = {SampleCell(101, 1700000000123), SampleCell(0, 0), SampleCell(-7, -1)};
    board.revision = *Guid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    return board;
}

TEST(JsonRecordTest, RecordsSurviveTextRoundTrips) {
    const SampleBoard board = sampleBoard();
    const std::string text = board.toJSON().ToString();
    EXPECT_EQ(text,
              R"({"name":"farm \"north\"","speed":1.1,"locked":true,"cells":[{"item":101,"since":1700000000123},)"
              R"({"item":0,"since":0},{"item":-7,"since":-1}],"revision":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
    const SampleBoard reread = JSONObject::read<SampleBoard>(JSONObject(text));
    EXPECT_EQ(reread, board);
    // Writing the reread record again catches a loss that equality might miss, such as a changed
    // key order or number format.
    EXPECT_EQ(reread.toJSON().ToString(), text);
}

TEST(JsonRecordTest, BaseRecordWritesAnEmptyObjectAndReadsNothing) {
    JSONSupport base;
    EXPECT_EQ(base.toJSON().ToString(), "{}");
    // There is nothing to compare afterwards; the test passes if unknown keys raise no exception.
    base.fromJSON(JSONObject(R"({"a":1})"));
}

TEST(JsonRecordTest, ReadFromAnEmptyObjectGivesDefaults) {
    const SampleBoard board = JSONObject::read<SampleBoard>(JSONObject());
    EXPECT_EQ(board, SampleBoard());
    EXPECT_TRUE(board.revision.isEmpty());
}

TEST(JsonRecordTest, RecordListsWriteAndReadInOrder) {
    const std::vector<SampleCell> cells{SampleCell(1, 10), SampleCell(2, 20)};
    const JSONArray array = JSONArray::toArray(cells);
    EXPECT_EQ(array.ToString(), R"([{"item":1,"since":10},{"item":2,"since":20}])");
    EXPECT_EQ(JSONArray::read<SampleCell>(array), cells);
    EXPECT_TRUE(JSONArray::read<SampleCell>(std::nullopt).empty());
    EXPECT_EQ(JSONArray::toArray(std::vector<SampleCell>{}).ToString(), "[]");
}

// Bad elements keep their place as default records, so the list still has three entries. The log
// gives zero-based positions, and a JSON null counts as not being an object.
TEST(JsonRecordTest, AnElementThatIsNotAnObjectIsLoggedAndReadsAsDefaults) {
    test::LogCapture log;
    const auto cells = JSONArray::read<SampleCell>(JSONArray(R"([{"item":4},5,null])"));
    EXPECT_EQ(cells, (std::vector<SampleCell>{SampleCell(4, 0), SampleCell(), SampleCell()}));
    EXPECT_EQ(log.linesAt(engine::LogLevel::Error),
              (std::vector<std::string>{"JSON array element 1 is not an object; its record reads as empty",
                                        "JSON array element 2 is not an object; its record reads as empty"}));
}

// The stored text ends inside a string value. Parsing fails as a whole, so not even the partial
// name reaches the record.
TEST(JsonRecordTest, UnparsableStoredTextGivesADefaultRecordAndALogLine) {
    test::LogCapture log;
    const SampleBoard board = JSONObject::read<SampleBoard>(JSONObject(R"({"name":"cut off)"));
    EXPECT_EQ(board, SampleBoard());
    EXPECT_EQ(log.linesAt(engine::LogLevel::Exception).size(), 1u);
}

}  // namespace
}  // namespace bw
