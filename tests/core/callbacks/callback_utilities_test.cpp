/*
 * Pins down how CallbackUtilities guards a callback: the first call goes through, later ones are
 * only logged, and exceptions end up in the log instead of at the caller. A LogCapture is set up
 * first in each test, and its lines are compared with their level and in order. The later tests
 * run whole methods under that guard, with a default result for those that fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/callbacks/callback_utilities.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using Lines = std::vector<std::string>;

TEST(ProtectCallbackTest, LetsOnlyTheFirstCallThrough) {
    test::LogCapture log;
    int count = 0;
    auto guarded = CallbackUtilities::protectCallback<int>([&count](int) { ++count; });
    guarded(1);
    auto copy = guarded;  // copies share the called flag
    copy(2);
    guarded(3);
    EXPECT_EQ(count, 1);
    // Three calls were made, one through the copy; the two after the first each leave an error.
    EXPECT_EQ(log.linesWithLevels(),
              (Lines{"error Callback is called more than once", "error Callback is called more than once"}));
}

TEST(ProtectCallbackTest, FailureOfTheGivenCallbackIsLoggedAsAWarning) {
    test::LogCapture log;
    auto guarded = CallbackUtilities::protectCallback<bool>([](bool) { throw std::runtime_error("screen gone"); });
    EXPECT_NO_THROW(guarded(true));
    EXPECT_EQ(log.linesWithLevels(), (Lines{"warning screen gone"}));
}

TEST(ProtectCallbackTest, MissingCallbackCountsAsCalled) {
    test::LogCapture log;
    // The first call has nothing to run and logs nothing, yet it uses up the guard, so only the
    // second is reported.
    auto guarded = CallbackUtilities::protectCallback<int>(nullptr);
    guarded(1);
    guarded(2);
    EXPECT_EQ(log.linesWithLevels(), (Lines{"error Callback is called more than once"}));
}

TEST(CallMethodWithCallbackTest, MethodThatFailsBeforeCallingBackYieldsTheDefaultOnce) {
    test::LogCapture log;
    std::vector<bool> results;
    CallbackUtilities::callMethodWithCallback<bool>(
        [](const GenericCallback<bool>&) { throw std::runtime_error("no network"); },
        [&results](bool success) { results.push_back(success); }, false);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(log.linesWithLevels(), (Lines{"error no network"}));
}

TEST(CallMethodWithCallbackTest, MethodThatCalledBackBeforeFailingKeepsItsResult) {
    test::LogCapture log;
    std::vector<bool> results;
    CallbackUtilities::callMethodWithCallback<bool>(
        [](const GenericCallback<bool>& done) {
            done(true);
            // The failure is logged first; then the default false meets a guard that done(true)
            // has already used, which gives the second error and leaves results at true.
            throw std::runtime_error("late failure");
        },
        [&results](bool success) { results.push_back(success); }, false);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(log.linesWithLevels(), (Lines{"error late failure", "error Callback is called more than once"}));
}

TEST(CallMethodWithCallbackTest, MethodThatCallsBackLaterIsHandedTheGuard) {
    test::LogCapture log;
    GenericCallback<int> kept;
    std::vector<int> results;
    // Returning without a call is no failure, so -1 is not delivered. The stored copy still works
    // after callMethodWithCallback has returned.
    CallbackUtilities::callMethodWithCallback<int>([&kept](const GenericCallback<int>& done) { kept = done; },
                                                   [&results](int value) { results.push_back(value); }, -1);
    EXPECT_TRUE(results.empty());
    kept(5);
    kept(6);
    EXPECT_EQ(results, (std::vector<int>{5}));
    EXPECT_EQ(log.linesWithLevels(), (Lines{"error Callback is called more than once"}));
}

}  // namespace
}  // namespace bw
