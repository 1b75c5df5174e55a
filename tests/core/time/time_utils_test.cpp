/*
 * Tests the device clock helpers: the current time with its two adjustments, date texts in the
 * local zone, and conversions between timestamps and dates. The adjustments and the
 * server-time-only flag outlive a single test, so the fixture resets them afterwards.
 */
#include "core/time/time_utils_ms.h"

#include <gtest/gtest.h>

#include "core/storage/key_value.h"
#include "core/storage/key_value_reader.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

class TimeUtilsTest : public test::EngineFixture {
protected:
    void TearDown() override {
        TimeUtilsMS::setDebugAdjustTime(0);
        TimeUtilsMS::setBackendTimeOnly(false);
        // The stored value is cached, so deleting the key is not enough; the refresh that follows
        // makes the reader drop the old adjustment.
        KeyValue::deleteKey(std::string(TimeUtilsMS::kTimeAdjustmentKey));
        TimeUtilsMS::testTimeAdjustment().refresh();
        EngineFixture::TearDown();
    }
};

TEST_F(TimeUtilsTest, DeviceNowIsTheEngineClockPlusTheAdjustments) {
    EXPECT_EQ(TimeUtilsMS::DeviceNow(), clock().utcNowMs());
    TimeUtilsMS::setDebugAdjustTime(TimeUtilsMS::hoursToMs(24));
    EXPECT_EQ(TimeUtilsMS::DeviceNow(), clock().utcNowMs() + 86'400'000);
    EXPECT_EQ(TimeUtils::Now(), static_cast<std::int32_t>(clock().utcNowMs() / 1000));
}

TEST_F(TimeUtilsTest, StoredAdjustmentMovesTheClockInDevelopmentBuilds) {
    KeyValue::writeInt(std::string(TimeUtilsMS::kTimeAdjustmentKey), 60'000);
    // Without a refresh the reader would keep its earlier value. The 60,000 ms count only where
    // BW_DEV_BUILD is defined.
    TimeUtilsMS::testTimeAdjustment().refresh();
#ifdef BW_DEV_BUILD
    EXPECT_EQ(TimeUtilsMS::DeviceNow(), clock().utcNowMs() + 60'000);
#else
    EXPECT_EQ(TimeUtilsMS::DeviceNow(), clock().utcNowMs());
#endif
}

TEST_F(TimeUtilsTest, NowIsLoggedOnceOnlyServerTimeIsAllowed) {
    EXPECT_EQ(TimeUtilsMS::Now(), clock().utcNowMs());
    EXPECT_TRUE(logLines().empty());
    TimeUtilsMS::setBackendTimeOnly(true);
    // The forbidden call still returns the right time; the flag merely adds a log entry.
    EXPECT_EQ(TimeUtilsMS::Now(), clock().utcNowMs());
    EXPECT_TRUE(
        logContains("TimeUtilsMS.Now is forbidden use TimeUtilsMS.DeviceNow or BackendTime", LogLevel::Exception));
}

TEST_F(TimeUtilsTest, DateTextsUseTheLocalZone) {
    clock().setZoneOffsetMinutes(-60);
    // At UTC-1 the epoch falls at 23:00 on the previous day.
    EXPECT_EQ(TimeUtilsMS::getDateString(0), "1969-12-31");
    EXPECT_EQ(TimeUtilsMS::getDateAndTimeString(0), "1969-12-31 23:00:00");
    clock().setZoneOffsetMinutes(330);
    // 2024-03-09 04:05:06.789 UTC
    const std::int64_t ms = 1'709'957'106'789;
    EXPECT_EQ(TimeUtilsMS::getDateString(ms), "2024-03-09");
    // 04:05:06 plus 5:30 is 09:35:06, with the 789 ms dropped.
    EXPECT_EQ(TimeUtilsMS::getDateAndTimeString(ms), "2024-03-09 09:35:06");
}

TEST_F(TimeUtilsTest, DatesConvertBothWays) {
    clock().setZoneOffsetMinutes(120);
    const std::int64_t ms = 1'709'957'106'789;
    EXPECT_EQ(TimeUtilsMS::getTime(TimeUtilsMS::timestampToDateTime(ms)), ms);
    EXPECT_EQ(TimeUtilsMS::getTime(TimeUtilsMS::getLocalTime(ms)), ms);
    // The local date's count includes the zone shift, so getTime has to take the 7,200,000 ms off
    // again.
    EXPECT_EQ(TimeUtilsMS::getLocalTime(ms).time_since_epoch().count(), ms + 7'200'000);
    EXPECT_EQ(TimeUtils::getTime(TimeUtilsMS::timestampToDateTime(ms)), 1'709'957'106);
    EXPECT_EQ(TimeUtilsMS::hoursToMs(-2), -7'200'000);
}

}  // namespace
}  // namespace bw
