/*
 * Exercises the ways JSON text becomes a record: an immediate read, awaitable tasks, and routines
 * run on a host component. The fixture writes one resource, its callback notes the percent and the
 * frame it came in, and the record notes the frame of its own decoding. Comparing those frame
 * numbers shows whether parse and decode share a frame or are spread over two. Tasks are driven
 * with stepUntilCompleted, while routines leave their output in a Result holder that the test
 * keeps alive.
 */
#include "core/resources/json_resource.h"
#include "core/ticker/storage_fixture.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bw {
namespace {

// Notes the frame in which it was decoded; `untouched` is never read, so it shows which record was filled.
struct SampleRecord : JSONSupport {
    std::string name;
    std::int32_t count = 0;
    // Stays at -1 until fromJSON runs, so an undecoded record can't be mistaken for one decoded in
    // a real frame.
    std::int64_t decodedInFrame = -1;
    std::string untouched;

    void fromJSON(const JSONObject& obj) override {
        name = obj.getString("name").value_or("");
        count = obj.getInt("count");
        decodedInFrame = engine::Engine::current().time().frameCount();
    }
};

class JsonResourceTest : public test::StorageFixture {
protected:
    JsonResourceTest() { data.write("sample.json", R"({"name":"Wren","count":3})"); }

    // Both vectors grow together, so percentFrames[i] is the frame in which percents[i] was
    // reported. The callback captures the fixture by pointer and must not be called after the test
    // ends.
    CallbackPercents recordPercents() {
        return [this](std::int32_t percent) {
            percents.push_back(percent);
            percentFrames.push_back(frame());
        };
    }
    // Creates the host on first use and returns the same component afterwards, so tests without
    // routines create no object.
    test::RoutineHost& host() {
        if (!host_) host_ = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
        return *host_;
    }

    std::vector<std::int32_t> percents;
    std::vector<std::int64_t> percentFrames;

private:
    test::RoutineHost* host_ = nullptr;
};

TEST_F(JsonResourceTest, TheImmediateReadGivesANewRecord) {
    const SampleRecord record = JsonResource::readResourceFromFile<SampleRecord>("sample");
    EXPECT_EQ(record.name, "Wren");
    EXPECT_EQ(record.count, 3);
}

TEST_F(JsonResourceTest, TheImmediateReadFillsAndReturnsAGivenRecord) {
    SampleRecord base;
    base.untouched = "kept";
    SampleRecord& filled = JsonResource::readResourceFromFile("sample", base);
    // The addresses are compared because this overload must return the caller's own record, not a
    // copy that merely holds the same values.
    EXPECT_EQ(&filled, &base);
    EXPECT_EQ(base.name, "Wren");
    EXPECT_EQ(base.untouched, "kept");
}

TEST_F(JsonResourceTest, TheImmediateReadOfAMissingResourceThrows) {
    try {
        JsonResource::readResourceFromFile<SampleRecord>("missing");
        // FAIL leaves the test when nothing is thrown. The catch form is used because the message
        // is checked too, not just the type.
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Can't load Resource missing");
    }
}

TEST_F(JsonResourceTest, TextThatDoesNotParseGivesARecordWithDefaults) {
    // The text stops after the colon, so it can't parse. The read still returns a record and the
    // failure shows up in the log, unlike a missing resource, which throws.
    data.write("broken.json", "{\"name\": ");
    const SampleRecord record = JsonResource::readResourceFromFile<SampleRecord>("broken");
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.count, 0);
    EXPECT_TRUE(logContains("JSON parse error", engine::LogLevel::Exception));
}

TEST_F(JsonResourceTest, TheFrameSplitReadReportsTenThenAHundred) {
    auto task = JsonResource::readResourceFromFileMultiThreaded<SampleRecord>("sample", recordPercents());
    const std::optional<SampleRecord> record = stepUntilCompleted(task);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "Wren");
    EXPECT_EQ(percents, (std::vector<std::int32_t>{10, 100}));
}

TEST_F(JsonResourceTest, TheFrameSplitReadBuildsTheRecordOneFrameAfterTheParse) {
    auto task = JsonResource::readResourceFromFileAsync<SampleRecord>("sample", recordPercents(), true);
    const std::optional<SampleRecord> record = stepUntilCompleted(task);
    ASSERT_TRUE(record);
    // The size is asserted before indexing, since a missing report would otherwise mean reading
    // past the end of the vector.
    ASSERT_EQ(percentFrames.size(), 2u);
    // The 10 percent report marks the frame of the parse. If it came in frame 5, the record is
    // decoded in frame 6, and the 100 percent report comes in frame 6 as well.
    EXPECT_EQ(record->decodedInFrame, percentFrames[0] + 1);
    EXPECT_EQ(percentFrames[1], record->decodedInFrame);
}

TEST_F(JsonResourceTest, WithoutTheSplitTheRecordIsBuiltInTheFrameOfTheParse) {
    auto task = JsonResource::readResourceFromFileAsync<SampleRecord>("sample", recordPercents(), false);
    const std::optional<SampleRecord> record = stepUntilCompleted(task);
    ASSERT_TRUE(record);
    // With false as the last argument, decoding happens in the frame of the 10 percent report. The
    // call to at throws if no percent was reported.
    EXPECT_EQ(record->decodedInFrame, percentFrames.at(0));
    EXPECT_EQ(percents, (std::vector<std::int32_t>{10, 100}));
}

TEST_F(JsonResourceTest, TheAwaitableReadOfAMissingResourceLogsAndReportsNoPercent) {
    auto task = JsonResource::readResourceFromFileMultiThreaded<SampleRecord>("nope", recordPercents());
    // The immediate read throws for a missing resource; the awaitable one completes with an empty
    // optional and puts the same kind of message in the log.
    EXPECT_FALSE(stepUntilCompleted(task));
    EXPECT_TRUE(percents.empty());
    EXPECT_TRUE(logContains("Can't load Resource nope", engine::LogLevel::Exception));
}

TEST_F(JsonResourceTest, TheAwaitableReadNeedsAProgressCallback) {
    auto task = JsonResource::readResourceFromFileMultiThreaded<SampleRecord>("sample", nullptr);
    // The task is created outside the expectation, so the exception has to surface while the task
    // is driven, not from the call that makes it.
    EXPECT_THROW(stepUntilCompleted(task), std::invalid_argument);
}

TEST_F(JsonResourceTest, TheRoutineFormFillsTheHolderAndReportsTenThenAHundred) {
    JsonResource::Result<SampleRecord> result;
    host().startRoutine(JsonResource::readResourceFromFileAsync<SampleRecord>("sample", recordPercents(), result));
    // A routine gives the test no task to wait on, so the second percent serves as the sign that
    // it has finished.
    stepUntil([this] { return percents.size() == 2; });
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->count, 3);
    EXPECT_EQ(percents, (std::vector<std::int32_t>{10, 100}));
    // This routine form doesn't split the work: both percents arrive in one frame, unlike the task
    // read that is asked to split.
    EXPECT_EQ(percentFrames[0], percentFrames[1]);
}

TEST_F(JsonResourceTest, TheRoutineFormFillsTheRecordAlreadyInTheHolder) {
    JsonResource::Result<SampleRecord> result;
    // The marker is set before the read. If the routine replaced the record instead of filling it,
    // the marker would be lost.
    result.value.emplace().untouched = "kept";
    host().startRoutine(
        JsonResource::readResourceFromFileMultithreaded<SampleRecord>("sample", recordPercents(), result));
    stepUntil([this] { return percents.size() == 2; });
    EXPECT_EQ(result.value->name, "Wren");
    EXPECT_EQ(result.value->untouched, "kept");
}

TEST_F(JsonResourceTest, TheRoutineFormOfAMissingResourceLogsAndEnds) {
    JsonResource::Result<SampleRecord> result;
    const auto id =
        host().startRoutine(JsonResource::readResourceFromFileAsync<SampleRecord>("nope", recordPercents(), result));
    ASSERT_TRUE(id);
    // Neither a percent nor a value arrives for a missing resource, so the log line is what the
    // test waits for.
    stepUntil([this] { return logContains("Can't load Resource nope", engine::LogLevel::Exception); });
    EXPECT_FALSE(result.value);
    EXPECT_TRUE(percents.empty());
}

TEST_F(JsonResourceTest, DecodeJsonNewThreadFillsTheRecordInTheHolder) {
    JsonResource::Result<SampleRecord> result;
    result.value.emplace().untouched = "kept";
    // No frame is stepped before the checks, so the holder must be filled by the time startRoutine
    // returns.
    host().startRoutine(JsonResource::decodeJsonNewThread(JSONObject(std::string_view(R"({"count":9})")), result));
    EXPECT_EQ(result.value->count, 9);
    EXPECT_EQ(result.value->untouched, "kept");
}

TEST_F(JsonResourceTest, DecodeJsonNewThreadMakesARecordForAnEmptyHolder) {
    JsonResource::Result<SampleRecord> result;
    host().startRoutine(JsonResource::decodeJsonNewThread(JSONObject(std::string_view(R"({"count":9})")), result));
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->count, 9);
}

TEST_F(JsonResourceTest, ParseJsonNewThreadLeavesTheParsedObject) {
    JsonResource::Result<JSONObject> result;
    host().startRoutine(JsonResource::parseJsonNewThread(R"({"a":1})", result));
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->getInt("a"), 1);
}

TEST_F(JsonResourceTest, ReadJsonRoutinesParseAndDecodeInOneStep) {
    JsonResource::Result<SampleRecord> mainThread;
    JsonResource::Result<SampleRecord> newThread;
    host().startRoutine(JsonResource::readJsonMainThread<SampleRecord>(R"({"name":"a"})", mainThread));
    host().startRoutine(JsonResource::readJsonNewThread<SampleRecord>(R"({"name":"b"})", newThread));
    EXPECT_EQ(mainThread.value->name, "a");
    EXPECT_EQ(newThread.value->name, "b");
}

TEST_F(JsonResourceTest, ReadJsonNewThreadAsyncBuildsTheRecordInTheNextFrame) {
    step();
    const std::int64_t calledIn = frame();
    auto task = JsonResource::readJsonNewThreadAsync<SampleRecord>(R"({"count":4})");
    // The call itself must leave the task unfinished. If it is made in frame 1, the record is
    // decoded in frame 2.
    EXPECT_FALSE(task.isCompleted());
    const SampleRecord record = stepUntilCompleted(task);
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.decodedInFrame, calledIn + 1);
}

TEST_F(JsonResourceTest, DecodeJsonAsyncIsCompletedAtOnce) {
    auto task = JsonResource::decodeJsonAsync<SampleRecord>(JSONObject(std::string_view(R"({"count":2})")));
    // Asserted before result is read, because no step is made that could complete the task later.
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result().count, 2);
}

}  // namespace
}  // namespace bw
