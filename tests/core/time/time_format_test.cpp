/*
 * Checks the texts made from durations and numbers: up to two units, the largest unit alone, a
 * digital clock, and digits grouped by thousands. Inputs are milliseconds or seconds, and
 * fractions are cut off, not rounded. Unit letters pass through the process-wide translation
 * state, so the tests that show them reset it first and then see the plain keys. The clock and
 * number tests need no such reset.
 */
#include "core/time/time_format_ms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/time/numbers_format.h"
#include "core/time/time_format.h"
#include "core/translation/translation.h"
#include "core/translation/translation_test_support.h"

namespace bw {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct DurationCase {
    std::int64_t ms;
    const char* text;
};

// GoogleTest finds this overload through the namespace of the argument type, so it has to stay
// beside the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.ms << " ms -> " << c.text;
}

// Translations are not loaded here, so the unit letters show as their keys.
class UntranslatedFormats : public ::testing::Test {
protected:
    void SetUp() override { Translation::resetProcessState(); }
};

class FormatTimeTest : public UntranslatedFormats, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(FormatTimeTest, ShowsAtMostTwoUnits) {
    EXPECT_EQ(TimeFormatMS::formatTime(GetParam().ms), GetParam().text);
}

// Zero parts are left out and smaller units do not move up: 2 h 30 s gives "2h". When the hours
// left over after whole days are zero, one day is shown as 24 hours: 2 days give "1d 24h", and one
// day plus 5 minutes gives "24h", as the day part is then 0. Negative durations count as zero.
INSTANTIATE_TEST_SUITE_P(Durations, FormatTimeTest,
                         ::testing::Values(DurationCase{0, "0s"}, DurationCase{59 * kSecond + 999, "59s"},
                                           DurationCase{kMinute, "1m"}, DurationCase{61 * kSecond, "1m 1s"},
                                           DurationCase{kHour, "1h"}, DurationCase{61 * kMinute, "1h 1m"},
                                           DurationCase{61 * kMinute + kSecond, "1h 1m"},
                                           DurationCase{2 * kHour + 30 * kSecond, "2h"}, DurationCase{kDay, "24h"},
                                           DurationCase{25 * kHour, "1d 1h"}, DurationCase{kDay + 5 * kMinute, "24h"},
                                           DurationCase{2 * kDay, "1d 24h"}, DurationCase{3 * kDay, "2d 24h"},
                                           DurationCase{-5 * kSecond, "0s"}));

class FormatTimeSingleComponentTest : public UntranslatedFormats, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(FormatTimeSingleComponentTest, ShowsTheLargestNonZeroUnit) {
    EXPECT_EQ(TimeFormatMS::formatTimeSingleComponent(GetParam().ms), GetParam().text);
}

// A full day is "1d" here, while the two-unit format shows "24h". The remainder is dropped, so one
// millisecond less than a day is "23h" and 3 days 5 hours is "3d".
INSTANTIATE_TEST_SUITE_P(Durations, FormatTimeSingleComponentTest,
                         ::testing::Values(DurationCase{kDay - 1, "23h"}, DurationCase{kDay, "1d"},
                                           DurationCase{3 * kDay + 5 * kHour, "3d"}, DurationCase{120 * kSecond, "2m"},
                                           DurationCase{59 * kSecond, "59s"}, DurationCase{0, "0s"},
                                           DurationCase{-kHour, "0s"}));

struct ClockCase {
    std::int64_t ms;
    bool showHours;
    const char* text;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.ms << " ms, hours " << c.showHours;
}

class MillisecondsToTimeTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(MillisecondsToTimeTest, ShowsHoursFromOneHourOrWhenAsked) {
    EXPECT_EQ(TimeFormatMS::millisecondsToTime(GetParam().ms, GetParam().showHours), GetParam().text);
}

// Hours appear from 3,600,000 ms, or earlier when asked for, as in "00:00:05". They do not wrap at
// a day, so 100 hours needs three digits. Part seconds are cut: 999 ms is "00:00" and an hour less
// 1 ms is "59:59".
INSTANTIATE_TEST_SUITE_P(Clocks, MillisecondsToTimeTest,
                         ::testing::Values(ClockCase{59 * kSecond, false, "00:59"},
                                           ClockCase{kHour - 1, false, "59:59"}, ClockCase{kHour, false, "01:00:00"},
                                           ClockCase{100 * kHour, false, "100:00:00"},
                                           ClockCase{5 * kSecond, true, "00:00:05"}, ClockCase{999, false, "00:00"}));

TEST(TimeFormatDigits, PadsValuesUpToNine) {
    EXPECT_EQ(TimeFormatMS::formatDigit(7), "07");
    EXPECT_EQ(TimeFormatMS::formatDigit(0), "00");
    EXPECT_EQ(TimeFormatMS::formatDigit(10), "10");
    // The argument is 10,921 seconds, which splits into 3 hours, 2 minutes and 1 second.
    EXPECT_EQ(TimeFormatMS::secondsToTime(3 * 3600 + 2 * 60 + 1), "03:02:01");
}

TEST_F(UntranslatedFormats, SecondsFormatsMatchTheMillisecondFormats) {
    EXPECT_EQ(TimeFormat::formatTime(25 * 3600), "1d 1h");
    EXPECT_EQ(TimeFormat::formatTimeSingleComponent(86399), "23h");
    EXPECT_EQ(TimeFormat::secondsToTime(59), "00:59");
    EXPECT_EQ(TimeFormat::formatDigit(9), "09");
    // 32-bit seconds beyond the 32-bit milliseconds range.
    EXPECT_EQ(TimeFormat::formatTimeSingleComponent(100 * 86400), "100d");
}

TEST_F(UntranslatedFormats, UnitLettersGoThroughTheTranslationTable) {
    // Keys and texts are paired by position. The key "h" occurs twice, first with "h" and then
    // with "ч"; the expected "2ч" shows that the later pair is the one in effect.
    test::activateLanguage("ru", {"h", "d", "h", "m", "s"}, {"h", "д", "ч", "м", "с"});
    EXPECT_EQ(TimeFormatMS::formatTime(2 * kHour + 5 * kMinute), "2ч 5м");
    EXPECT_EQ(TimeFormatMS::formatTime(3 * kDay), "2д 24ч");
    EXPECT_EQ(TimeFormatMS::formatTimeSingleComponent(45 * kSecond), "45с");
    // The table belongs to the whole process, so it is dropped here and not left active for tests
    // whose fixtures do not reset it.
    Translation::resetProcessState();
}

struct NumberCase {
    std::int32_t number;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.number;
}

class FormatLongNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatLongNumberTest, GroupsThousandsWithSpaces) {
    EXPECT_EQ(NumbersFormat::formatLongNumber(GetParam().number), GetParam().text);
}

// A space goes before each full group of three digits, and the sign is not counted as a digit, so
// -999 stays "-999". INT32_MIN is the edge case: its magnitude, 2,147,483,648, does not fit in 32
// bits, so negating it in that type would overflow.
INSTANTIATE_TEST_SUITE_P(Numbers, FormatLongNumberTest,
                         ::testing::Values(NumberCase{0, "0"}, NumberCase{999, "999"}, NumberCase{1000, "1 000"},
                                           NumberCase{1234567, "1 234 567"}, NumberCase{-1234, "-1 234"},
                                           NumberCase{-999, "-999"}, NumberCase{INT32_MIN, "-2 147 483 648"}));

}  // namespace
}  // namespace bw
