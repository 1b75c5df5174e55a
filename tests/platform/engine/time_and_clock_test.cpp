/*
 * Checks the engine's frame time, the device clock, the random source and the application's paths
 * and build information. Tests on the fixture step whole frames against an injected fake clock, so
 * elapsed times can be compared with exact expectations. The system clock, the random source and
 * the default data path are tested without an engine.
 */
#include "platform/engine/device_clock.h"
#include "platform/engine/random.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace bw::engine {
namespace {

using TimeTest = test::EngineFixture;

TEST_F(TimeTest, ScaledAndUnscaledTimeAndRealtime) {
    step(30);
    // The scale affects only frames stepped after it is set. The 60 frames make 1.0 s unscaled, of
    // which the first half counts fully and the second at 0.5, so scaled time is 0.5 + 0.25 =
    // 0.75.
    engine().time().setTimeScale(0.5f);
    step(30);
    const Time& time = engine().time();
    EXPECT_EQ(time.frameCount(), 60);
    EXPECT_NEAR(time.unscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(time.time(), 0.75, 1e-9);
    // The product is formed in double and narrowed once, to give the float nearest to half a
    // frame.
    EXPECT_FLOAT_EQ(time.deltaTime(), static_cast<float>(kFrameTime * 0.5));
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), static_cast<float>(kFrameTime));
    EXPECT_NEAR(time.realtimeSinceStartup(), 1.0, 0.002);

    // A negative scale is clamped to zero, so scaled time can stop but not run backwards.
    engine().time().setTimeScale(-1.0f);
    EXPECT_EQ(engine().time().timeScale(), 0.0f);
}

TEST_F(TimeTest, TheDeviceClockIsTheInjectedOne) {
    const std::int64_t start = engine().deviceClock().utcNowMs();
    EXPECT_EQ(start, test::FakeDeviceClock::kStartUtcMs);
    stepSeconds(1.0);
    EXPECT_NEAR(static_cast<double>(engine().deviceClock().utcNowMs() - start), 1000.0, 1.0);
    // One second has passed, so moving the wall clock back by 5000 ms leaves it about 4000 ms
    // before the start. Wall time, unlike steady time, may go backwards.
    clock().shiftWallClockMs(-5000);
    EXPECT_LT(engine().deviceClock().utcNowMs(), start);
}

// The local time is the UTC time plus the offset in minutes times 60,000. For -300 minutes,
// 20,000,000 - 18,000,000 gives 2,000,000 ms.
struct ZoneCase {
    int offsetMinutes;
    std::int64_t utcMs;
    std::int64_t localMs;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter when a
// case fails.
void PrintTo(const ZoneCase& c, std::ostream* out) {
    *out << "offset " << c.offsetMinutes << " min, utc " << c.utcMs;
}

class ZoneConversion : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneConversion, LocalAndUtcRoundTrip) {
    test::FakeDeviceClock clock;
    clock.setZoneOffsetMinutes(GetParam().offsetMinutes);
    EXPECT_EQ(clock.toLocalMs(GetParam().utcMs), GetParam().localMs);
    EXPECT_EQ(clock.toUtcMs(GetParam().localMs), GetParam().utcMs);
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneConversion,
                         ::testing::Values(ZoneCase{0, 1'000'000, 1'000'000}, ZoneCase{180, 0, 10'800'000},
                                           ZoneCase{-300, 20'000'000, 2'000'000},
                                           ZoneCase{330, 1'704'067'200'000, 1'704'087'000'000}));

TEST(SystemDeviceClock, SteadyClockNeverGoesBack) {
    SystemDeviceClock clock;
    const std::int64_t first = clock.steadyMs();
    // Equality is allowed because both reads may fall within the same millisecond.
    EXPECT_GE(clock.steadyMs(), first);
    EXPECT_GT(clock.utcNowMs(), test::FakeDeviceClock::kStartUtcMs);
}

TEST(RandomSource, TheSameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(7);
    // Reseeding must discard the state left from seed 7, so that the draws equal those of a source
    // constructed with 42.
    b.setSeed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(RandomSource, DrawsStayInTheirRanges) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper bound: -3 to 3 gives the six values -3 to 2. The
        // float range below allows its upper bound.
        int value = random.range(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 3);
        seen.insert(value);
        float f = random.range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        float v = random.value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    // With 2000 draws, an evenly spread source misses one of six values with negligible
    // probability, and the fixed seed makes the outcome repeatable.
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 1), 5);
}

TEST_F(TimeTest, ApplicationInfo) {
    Application& application = engine().application();
    EXPECT_EQ(application.platformName(), "Linux");
    EXPECT_FALSE(application.versionText().empty());
#ifdef BW_DEV_BUILD
    EXPECT_TRUE(application.isDevelopmentBuild());
#endif
    application.setPersistentDataPath("/tmp/user");
    EXPECT_EQ(application.persistentDataPath(), "/tmp/user");
}

TEST(ApplicationPaths, PersistentDataFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer hold the old text once the
    // variable is set again. A variable that was unset at the start stays unset at the end.
    std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Application::defaultPersistentDataPath(), "/tmp/xdg/bellwick");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(Application::defaultPersistentDataPath(),
              std::filesystem::path(std::getenv("HOME")) / ".local" / "share" / "bellwick");
    if (saved) setenv("XDG_DATA_HOME", previous.c_str(), 1);
}

}  // namespace
}  // namespace bw::engine
