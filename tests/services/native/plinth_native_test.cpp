/*
 * Drives the native bridge from both ends: messages delivered to its object by name must find the
 * callback registered under their id, and calls out to the platform are read back from the
 * journal. Callbacks write to a shared list, so a test sees both which one ran and with what
 * payload. The time zone test changes the environment of the whole process and puts it back after
 * each case.
 */
#include "native_fixture.h"
#include "platform/engine/device_clock.h"
#include "platform/engine/message_delivery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw {
namespace {

using engine::LogLevel;

class PlinthNativeTest : public test::NativeFixture {
protected:
    // The callback holds its own copy of the name but only a pointer to the fixture, so it must
    // not run after the fixture is gone.
    PlinthNative::StringCallback record(std::string name) {
        return [this, name](const std::string& payload) { fired.push_back(name + ":" + payload); };
    }
    static void fire(const std::string& message) {
        engine::MessageDelivery::instance().deliver("PlinthNativeObject", "messageFireCallback", message);
    }

    std::vector<std::string> fired;
};

TEST_F(PlinthNativeTest, ANativeMessageFiresItsCallbackOnceAndMalformedOnesNothing) {
    EXPECT_EQ(plugins.native.registerCallback(record("first")), "cb1");
    EXPECT_EQ(plugins.native.registerCallback(record("second")), "cb2");
    fire(R"({"callbackId":"cb1","payload":"done"})");
    // The first delivery used up cb1, so the same message now finds nothing to call.
    fire(R"({"callbackId":"cb1","payload":"done"})");
    const char* ignored[] = {"",
                             "not json",
                             R"({"callbackId":"cb2"})",
                             R"({"payload":"x"})",
                             R"({"callbackId":"","payload":"x"})",
                             R"({"callbackId":"cb9","payload":"x"})",
                             R"({"callbackId":2,"payload":"x"})",
                             "[1,2]"};
    for (const char* message : ignored) fire(message);
    EXPECT_EQ(fired, (std::vector<std::string>{"first:done"}));
    // The second callback is still waiting: one message naming it lacks a payload, and the other
    // gives the number 2 instead of the text cb2.
    EXPECT_EQ(plugins.native.callbackCount(), 1u);
}

TEST_F(PlinthNativeTest, AThrowingCallbackIsRemovedAndLoggedInsteadOfReachingTheDelivery) {
    plugins.native.registerCallback([](const std::string&) { throw std::runtime_error("native failed"); });
    EXPECT_NO_THROW(fire(R"({"callbackId":"cb1","payload":"x"})"));
    EXPECT_TRUE(logContains("[PlinthNative] Callback cb1 failed: native failed", LogLevel::Exception));
    EXPECT_EQ(plugins.native.callbackCount(), 0u);
}

TEST_F(PlinthNativeTest, TheNativeReviewIsAskedForOnlyWhileSwitchedOnWhetherOrNotTheCallSucceeds) {
    EXPECT_FALSE(plugins.native.tryToShowNativeReview());
    EXPECT_TRUE(journalWith("showNativeAppReview").empty());
    plugins.native.setAndroidNativeReviewsEnabled(true);
    EXPECT_TRUE(plugins.native.tryToShowNativeReview());
    EXPECT_EQ(journalWith("showNativeAppReview").size(), 1u);

    NativePlugins withoutReview;
    withoutReview.pluginHost.setRules(devices::PluginRules::parse(
        R"({"classes": [{"class": "com/ploxa/customactivity/ReviewApp", "lookup": "missing"}]})", "the test"));
    withoutReview.native.setAndroidNativeReviewsEnabled(true);
    // True means that the call was attempted: the class is missing here and the failure only
    // reaches the log.
    EXPECT_TRUE(withoutReview.native.tryToShowNativeReview());
    EXPECT_TRUE(logContains("Class not found: com/ploxa/customactivity/ReviewApp", LogLevel::Exception));
}

// The device's own zone, set through the process's TZ as the platform reads it.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. An
        // empty optional means that TZ was not set, which differs from an empty TZ.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Without tzset the C library could go on using the zone of the scope that just ended.
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST_F(PlinthNativeTest, TheTimeZoneOffsetIsInWholeMinutesEastOfUtc) {
    engine().setDeviceClock(std::make_shared<engine::SystemDeviceClock>());
    // TZ counts the hours to be added to reach UTC, so its sign is the reverse of the result:
    // IST-5:30 gives 5 * 60 + 30 = 330, and NST+3:30 gives -(3 * 60 + 30) = -210.
    const struct {
        const char* zone;
        std::int32_t minutes;
    } cases[] = {{"IST-5:30", 330}, {"NST+3:30", -210}, {"UTC0", 0}, {"NPT-5:45", 345}};
    for (const auto& [zone, minutes] : cases) {
        const ZoneScope scope(zone);
        EXPECT_EQ(PlinthNative::getTimezoneOffset(), minutes) << zone;
    }
}

}  // namespace
}  // namespace bw
