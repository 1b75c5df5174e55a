/*
 * Tests a time value that carries the clock it was read from and is converted between device and
 * server clocks with the offset held by BackendTimeManager. The fixture gives the manager a server
 * time 90 s behind the device, so a conversion adds or subtracts 90,000 ms. Comparison, arithmetic
 * and storage work on the server's scale, while day and weekday questions are answered in the
 * device's time zone. A timestamp of zero means unknown and is not shifted by the offset.
 */
#include "core/time/backend_time.h"

#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time_extensions.h"
#include "core/time/backend_time_manager.h"
#include "core/time/key_value_reader_backend_time.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;
using namespace std::chrono_literals;

constexpr std::int64_t kOffset = 90'000;  // the device clock runs 90 s ahead of the server's

// 2024-03-09 (a Saturday) at the given UTC hour and minute.
std::int64_t utcMs(int hour, int minute, int day = 9) {
    using namespace std::chrono;
    return TimeUtilsMS::getTime(UtcDateTime(sys_days(2024y / March / day) + hours(hour) + minutes(minute)));
}

class BackendTimeTest : public test::EngineFixture {
protected:
    void SetUp() override {
        BackendTimeManager::start();
        const std::int64_t deviceNow = TimeUtilsMS::DeviceNow();
        // The manager stores device time minus server time, here deviceNow - (deviceNow - 90,000),
        // which gives the tests an exact offset of 90,000 ms.
        BackendTimeManager::Instance()->setBackendTime(deviceNow - kOffset);
    }
    void TearDown() override {
        BackendTimeManager::dropInstance();
        EngineFixture::TearDown();
    }

    // Both helpers store the number as given, without conversion. The mode alone decides whether
    // the offset is applied when the value is read later.
    static BackendTime device(std::int64_t ms) { return {BackendTime::TimeMode::DeviceTime, ms}; }
    static BackendTime server(std::int64_t ms) { return BackendTime::createFromBackendTime(ms); }
};

TEST_F(BackendTimeTest, ConvertsBetweenTheClocksWithTheOffset) {
    // Converting to server time subtracts the offset, 1,000,000 to 910,000, and converting to
    // device time adds it, 1,000,000 to 1,090,000. Asking for the clock a value already uses
    // returns it unchanged.
    EXPECT_EQ(device(1'000'000).asBackendTime(), 1'000'000 - kOffset);
    EXPECT_EQ(server(1'000'000).asDeviceTime(), 1'000'000 + kOffset);
    EXPECT_EQ(server(1'000'000).asBackendTime(), 1'000'000);
    EXPECT_EQ(device(1'000'000).asDeviceTime(), 1'000'000);
    EXPECT_EQ(BackendTime::Now().mode(), BackendTime::TimeMode::DeviceTime);
    EXPECT_EQ(BackendTime::BackendNow().timestamp(), clock().utcNowMs() - kOffset);
    EXPECT_TRUE(logLines().empty() || !logContains("[BackendTime]"));
}

TEST_F(BackendTimeTest, UnknownStaysUnknownAndArithmeticClampsAtZero) {
    EXPECT_EQ(BackendTime::Unknown().asBackendTime(), 0);
    // Zero has to be handled before the offset is applied; otherwise an unset device time would
    // turn into -90,000 and no longer be recognised as unknown.
    EXPECT_EQ(device(0).asBackendTime(), 0);
    EXPECT_EQ(BackendTime::Unknown().asDeviceTime(), 0);
    EXPECT_FALSE(BackendTime::Unknown().isTimeSet());
    EXPECT_EQ(BackendTime::Unknown() + 5000, server(5000));
    EXPECT_EQ((BackendTime::Unknown() + 5000).mode(), BackendTime::TimeMode::BackendTime);
    // 3,000 - 5,000 would be negative, so the result stops at 0, which is also the unknown time.
    EXPECT_EQ((server(3000) - 5000).timestamp(), 0);
    // Arithmetic moves to the server clock first: 100,000 - 90,000 + 1,000 gives 11,000.
    EXPECT_EQ((device(100'000) + 1000).timestamp(), 100'000 - kOffset + 1000);
    // The device time 94,000 is 4,000 on the server clock, so the distance from 10,000 is 6,000;
    // subtracting the raw timestamps would give a wrong negative result.
    EXPECT_EQ(server(10'000).timeSince(device(kOffset + 4000)), 6000);
}

// Equality and ordering apply to the instant, not to the stored number: 2,090,000 on the device
// equals 2,000,000 on the server, and a difference of 1 ms either way is enough to order them.
TEST_F(BackendTimeTest, TimesOfOneInstantCompareEqualWhateverTheirModes) {
    const BackendTime onDevice = device(2'000'000 + kOffset);
    const BackendTime onServer = server(2'000'000);
    EXPECT_EQ(onDevice, onServer);
    EXPECT_TRUE(onDevice.Equals(onServer));
    EXPECT_EQ(onDevice.CompareTo(onServer), 0);
    EXPECT_LT(onServer, device(2'000'001 + kOffset));
    EXPECT_GE(onServer, device(1'999'999 + kOffset));
    EXPECT_EQ(server(1).CompareTo(server(2)), -1);
    EXPECT_NE(onServer, server(2'000'001));
}

TEST_F(BackendTimeTest, ConversionWhileTimeIsInvalidLogsAndUsesTheOffset) {
    BackendTimeManager::Instance()->markTimeAsInvalid();
    // An invalid state does not block the conversion. The last offset is still applied, and the
    // misuse shows up as an error in the log.
    EXPECT_EQ(device(1'000'000).asBackendTime(), 1'000'000 - kOffset);
    EXPECT_TRUE(logContains("[BackendTime] Reading time when it is invalid", LogLevel::Error));
    clearLog();
    // A server time read as server time needs no offset, so the manager's validity does not matter
    // and nothing is logged.
    EXPECT_EQ(server(7).asBackendTime(), 7);
    EXPECT_FALSE(logContains("[BackendTime]"));
}

TEST_F(BackendTimeTest, SameDeviceDayFollowsTheLocalCalendar) {
    clock().setZoneOffsetMinutes(180);
    // 20:59 and 21:01 UTC are 23:59 and 00:01 of the next day at UTC+3.
    EXPECT_FALSE(BackendTime::isSameDeviceDay(device(utcMs(20, 59)), device(utcMs(21, 1))));
    // At UTC+3 these are 00:01 and 23:00 on the 10th, one local day although the UTC dates differ.
    EXPECT_TRUE(BackendTime::isSameDeviceDay(device(utcMs(21, 1)), device(utcMs(20, 0, 10))));
    // Modes may be mixed: the server value becomes 10:00 UTC on the device clock, so the local
    // times compared are 13:00 and 14:00.
    EXPECT_TRUE(BackendTime::isSameDeviceDay(server(utcMs(10, 0) - kOffset), device(utcMs(11, 0))));
    // Unknown and negative times belong to no day, so the answer is false even when a negative
    // time is compared with itself.
    EXPECT_FALSE(BackendTime::isSameDeviceDay(BackendTime::Unknown(), device(utcMs(10, 0))));
    EXPECT_FALSE(BackendTime::isSameDeviceDay(device(-5), device(-5)));
}

TEST_F(BackendTimeTest, LocalCalendarHelpersAgreeWithTheDeviceZone) {
    clock().setZoneOffsetMinutes(-300);                         // UTC-5
    const BackendTime saturdayMorning = device(utcMs(15, 30));  // 10:30 local
    // Local midnight at UTC-5 is 05:00 UTC, and 18:45 local on the next line is 23:45 UTC.
    EXPECT_EQ(BackendTimeExtensions::getDayStartTime(saturdayMorning).asDeviceTime(), utcMs(5, 0));
    EXPECT_EQ(BackendTimeExtensions::getDayTime(saturdayMorning, 18, 45).asDeviceTime(), utcMs(23, 45));
    // Weekdays count from Sunday as 0 to Saturday as 6. The result is the latest such day not
    // after the given one, with the time of day kept: Saturday gives the same instant, Monday the
    // 4th and Sunday the 3rd.
    EXPECT_EQ(BackendTimeExtensions::pastDayOfWeekTime(saturdayMorning, 6).asDeviceTime(), utcMs(15, 30));
    EXPECT_EQ(BackendTimeExtensions::pastDayOfWeekTime(saturdayMorning, 1).asDeviceTime(), utcMs(15, 30, 4));
    EXPECT_EQ(BackendTimeExtensions::pastDayOfWeekTime(saturdayMorning, 0).asDeviceTime(), utcMs(15, 30, 3));

    const LocalDateTime local = saturdayMorning.toDeviceDate();
    EXPECT_EQ(BackendTime::createFromDeviceTime(local), saturdayMorning);
    // A local date counts its milliseconds as if the wall clock showed UTC, so 15:30 UTC appears
    // as 10:30 and the count is 5 hours smaller than the real timestamp.
    EXPECT_EQ(local.time_since_epoch().count(), utcMs(10, 30));
}

TEST_F(BackendTimeTest, NextDayIsTheNextLocalMidnight) {
    clock().setZoneOffsetMinutes(120);
    clock().setUtcMs(utcMs(21, 59));  // 23:59 local
    EXPECT_EQ(BackendTime::deviceNextDayTime().asDeviceTime(), utcMs(22, 0));
    // Exactly at midnight the answer is the midnight after it, a full 24 hours later, so the
    // result always lies in the future.
    clock().setUtcMs(utcMs(22, 0));  // midnight local
    EXPECT_EQ(BackendTime::deviceNextDayTime().asDeviceTime(), utcMs(22, 0, 10));
}

TEST_F(BackendTimeTest, StoredFormsAreServerMilliseconds) {
    JSONObject record;
    BackendTimeExtensions::set(record, "end", device(5'000'000));
    EXPECT_EQ(record.getLong("end"), 5'000'000 - kOffset);
    EXPECT_EQ(BackendTimeExtensions::getTime(record, "end"), server(5'000'000 - kOffset));
    // A missing field reads as the unknown time, which callers can tell apart with isTimeSet.
    EXPECT_EQ(BackendTimeExtensions::getTime(record, "missing"), BackendTime::Unknown());

    EXPECT_EQ(BackendTimeExtensions::writeTime("sale.end", device(7'000'000)), device(7'000'000));
    EXPECT_EQ(KeyValue::readLong("sale.end", 0), 7'000'000 - kOffset);
    // The stored number does not record a mode. Reading therefore yields a server time, even
    // though a device time was written.
    const BackendTime read = BackendTimeExtensions::readTime("sale.end");
    EXPECT_EQ(read.mode(), BackendTime::TimeMode::BackendTime);
    EXPECT_EQ(read.timestamp(), 7'000'000 - kOffset);
    KeyValue::deleteKey("sale.end");
}

TEST_F(BackendTimeTest, StoredTimeReaderRewritesOnlyAChangedInstant) {
    KeyValueReaderBackendTime reader("event.start");
    EXPECT_EQ(reader.value(), BackendTime::Unknown());
    reader.setValue(server(1'000'000));
    EXPECT_EQ(KeyValue::readLong("event.start", 0), 1'000'000);
    // Plants a marker behind the reader's back. Setting the same instant again must leave 42 in
    // place; had the reader compared modes or raw numbers, it would have written 1,000,000 over
    // it.
    KeyValue::writeLong("event.start", 42);
    reader.setValue(device(1'000'000 + kOffset));  // the same instant: no write
    EXPECT_EQ(KeyValue::readLong("event.start", 0), 42);
    reader.setValue(server(2'000'000));
    EXPECT_EQ(KeyValue::readLong("event.start", 0), 2'000'000);
    KeyValue::deleteKey("event.start");
}

}  // namespace
}  // namespace bw
