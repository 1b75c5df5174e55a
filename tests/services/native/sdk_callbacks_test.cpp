/*
 * Follows a reply from the plug-in side to the callback that waits for it. Registering gives a
 * number, the number travels out in a parcel's arguments, and a reply brings it back under
 * data.callback. Replies that come through message delivery are queued and run on later frames,
 * one per frame, while processParcel runs the callback before it returns; the tests use the first
 * path for timing and threads and the second for matching numbers. Each callback that runs is
 * noted with its frame, so order and spacing can be checked.
 */
#include "services/native/sdk_callbacks.h"
#include "native_fixture.h"
#include "platform/engine/message_delivery.h"
#include "shell/loading/loading_tasks_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bw {
namespace {

using engine::LogLevel;

class SdkCallbacksTest : public test::NativeFixture {
protected:
    // Both parts are initialised up front, so the tests on this fixture's own plug-ins do not set
    // off the late initialisation that is checked separately with a fresh set.
    SdkCallbacksTest() {
        plugins.sdk.init();
        plugins.callbacks.init();
    }

    struct Call {
        int callback;
        std::int64_t frame;
        std::string method;
    };

    // The label passed in is the test's own and need not equal the number that registration
    // returns. A reply without a method is noted with an empty name.
    SdkCallbacks::ParcelCallback record(int callback) {
        return [this, callback](const SdkParcel& reply) {
            calls.push_back({callback, frame(), reply.methodName.value_or("")});
        };
    }
    static void deliver(const std::string& reply) {
        engine::MessageDelivery::instance().deliver("PlinthSdk", "onParcelCallback", reply);
    }
    // The number is pasted in as raw JSON, so a caller can also pass a fraction, a quoted string
    // or null.
    static std::string replyTo(const std::string& number, const std::string& method = "reply") {
        return R"({"method":")" + method + R"(","arguments":{"success":true},"data":{"callback":)" + number + "}}";
    }

    std::vector<Call> calls;
};

TEST_F(SdkCallbacksTest, NumbersStartAtOneAndAreNeverHandedOutAgain) {
    EXPECT_EQ(plugins.callbacks.registerCallback(record(0)), 1);
    EXPECT_EQ(plugins.callbacks.registerCallback(record(0)), 2);
    // Answering uses up number 1 even though the reply is an empty object.
    plugins.callbacks.processCallback(1, JSONObject());
    plugins.callbacks.unregisterCallback(2);
    // Number 40 was not handed out; removing it has no effect on the counter or on the pending
    // callbacks.
    plugins.callbacks.unregisterCallback(40);
    // Numbers 1 and 2 are both free by now, yet the next is 3. A late reply to an old number
    // therefore cannot reach a newer callback.
    EXPECT_EQ(plugins.callbacks.registerCallback(record(0)), 3);
    EXPECT_EQ(plugins.callbacks.pendingCount(), 1u);
}

TEST_F(SdkCallbacksTest, AReplyCallsItsCallbackOnceOnTheMainThreadInALaterFrame) {
    plugins.callbacks.registerCallback(record(1));
    plugins.callbacks.registerCallback(record(2));
    const std::int64_t arrived = frame();
    deliver(replyTo("2"));
    // Delivery only queues the reply; nothing may run inside the deliver call itself.
    EXPECT_TRUE(calls.empty());
    stepUntil([this] { return !calls.empty(); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].callback, 2);
    EXPECT_GT(calls[0].frame, arrived);

    // The same reply again finds its callback gone. Three frames give the queue time to reach it
    // and log the miss.
    deliver(replyTo("2"));
    step(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(logContains("Missing callback id=2/SdkParcel", LogLevel::Exception));
}

TEST_F(SdkCallbacksTest, AReplyThatIsNoJsonLogsTheFailureAndTheMissingNumberZero) {
    plugins.callbacks.registerCallback(record(1));
    deliver("{broken");
    step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logContains("Missing callback id=0/SdkParcel", LogLevel::Exception));
    // One line for the text that failed to parse and one for the missing number.
    EXPECT_GE(logLines().size(), 2u);
}

// Only a JSON whole number that was handed out names a callback: a number wider than 32 bits is not narrowed onto
// one, a fraction is not rounded onto one.
TEST_F(SdkCallbacksTest, OnlyAHandedOutWholeNumberNamesACallback) {
    plugins.callbacks.registerCallback(record(1));
    plugins.callbacks.registerCallback(record(2));
    // 4294967298 is 2^32 + 2, so cutting it to 32 bits would give 2, a number that is in use. 2.0
    // is refused although it equals 2, and 3 is merely the next number, not yet handed out. The
    // last value is 2^63, one more than a signed 64-bit integer holds.
    const char* notACallback[] = {"4294967298", "2.5", "2.0", "\"2\"", "true",
                                  "null",       "0",   "-1",  "3",     "9223372036854775808"};
    for (const char* number : notACallback) {
        // Every refused number logs the same text, so the log is emptied to make each one produce
        // its own line.
        clearLog();
        plugins.callbacks.processParcel(SdkParcel::readFromString(replyTo(number)));
        EXPECT_TRUE(logContains("Missing callback id=0/SdkParcel", LogLevel::Exception)) << number;
    }
    // A reply with no data at all is also ignored.
    plugins.callbacks.processParcel(SdkParcel::readFromString(R"({"arguments":{}})"));
    EXPECT_TRUE(calls.empty());
    // Callback 2 still answers, which shows that none of the refused replies used it up.
    plugins.callbacks.processParcel(SdkParcel::readFromString(replyTo("2")));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].callback, 2);
}

TEST_F(SdkCallbacksTest, AThrowingCallbackIsRemovedFirstAndLoggedAndTheNextRepliesStillRun) {
    plugins.callbacks.registerCallback([](const SdkParcel&) { throw std::runtime_error("the ad layer broke"); });
    plugins.callbacks.registerCallback(record(2));
    EXPECT_NO_THROW(plugins.callbacks.processParcel(SdkParcel::readFromString(replyTo("1"))));
    EXPECT_TRUE(logContains("[SdkCallbacks] Callback 1 failed: the ad layer broke", LogLevel::Exception));
    // Only callback 2 is left: the one that threw was taken out although it did not finish.
    EXPECT_EQ(plugins.callbacks.pendingCount(), 1u);
    // A repeated reply must miss instead of running the throwing callback a second time.
    plugins.callbacks.processParcel(SdkParcel::readFromString(replyTo("1")));
    EXPECT_TRUE(logContains("Missing callback id=1/SdkParcel"));
    plugins.callbacks.processParcel(SdkParcel::readFromString(replyTo("2")));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SdkCallbacksTest, ThreeRepliesInOneFrameRunOnePerFrameInOrderFromTheMainThreadOrAWorker) {
    for (const bool fromWorker : {false, true}) {
        calls.clear();
        // The second round goes on with the same counter and gets 4, 5 and 6, so the replies use
        // the returned numbers and not the labels.
        const int first = plugins.callbacks.registerCallback(record(1));
        const int second = plugins.callbacks.registerCallback(record(2));
        const int third = plugins.callbacks.registerCallback(record(3));
        // Sends in the order second, first, third, so that running by arrival can be told apart
        // from running by number. The locals are captured by reference, which holds because the
        // worker is joined within the same round.
        auto send = [&] {
            for (int number : {second, first, third}) deliver(replyTo(std::to_string(number)));
        };
        if (fromWorker) {
            std::thread worker(send);
            // Joined before any frame is stepped, so all three replies are waiting when the main
            // thread next runs.
            worker.join();
        } else {
            send();
        }
        stepUntil([this] { return calls.size() == 3; });
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].callback, 2) << fromWorker;
        EXPECT_EQ(calls[1].callback, 1) << fromWorker;
        EXPECT_EQ(calls[2].callback, 3) << fromWorker;
        // Exactly one frame apart: the queue neither runs two replies in a frame nor skips a frame
        // between them.
        EXPECT_EQ(calls[1].frame, calls[0].frame + 1);
        EXPECT_EQ(calls[2].frame, calls[1].frame + 1);
    }
}

TEST_F(SdkCallbacksTest, ARegistrationBeforeTheStartUpTaskInitialisesAndSaysSo) {
    // A second set of plug-ins, because the fixture's own has already been initialised.
    NativePlugins early;
    early.callbacks.registerCallback(record(1));
    EXPECT_TRUE(logContains("Init must be called before using method", LogLevel::Error));
    EXPECT_TRUE(logContains("Ensure you performed PlinthSdk::loadingTask", LogLevel::Error));
    EXPECT_TRUE(early.sdk.isInit());
    EXPECT_TRUE(early.callbacks.isInit());
}

TEST_F(SdkCallbacksTest, TheStartUpTaskMakesThePersistentHostObjectAndItsReceiver) {
    NativePlugins fresh;
    ILoadingTaskV2Ptr task = fresh.sdk.getLoadingTaskV2(fresh.callbacks);
    EXPECT_EQ(task->taskId(), "PlinthSdk");
    // Asking for the task changes nothing; the initialisation happens when the task is executed.
    EXPECT_FALSE(fresh.sdk.isInit());
    stepUntilCompleted(LoadingTasksExtensions::executeTask(task));
    EXPECT_TRUE(fresh.sdk.isInit() && fresh.callbacks.isInit());
    EXPECT_EQ(fresh.sdk.getHostObject().name(), "PlinthSdk");
    EXPECT_TRUE(fresh.sdk.getHostObject().survivesSceneChanges());
}

TEST_F(SdkCallbacksTest, TheScriptedPlugInRepliesAsItsRulesSay) {
    // The key names the argument that holds the callback number to answer. For showVideo, callback
    // is answered once after 3 frames and videoClick twice from a worker after 1 frame, so the
    // click comes first. The showInterstitial rule does not match this request.
    setRules(R"({"methods": [{"class": "com/ploxa/ads/RewardedAds", "method": "onGameParcel", "replies": [
        {"request": "showVideo", "key": "callback", "frames": 3, "arguments": {"success": true}},
        {"request": "showVideo", "key": "videoClick", "frames": 1, "thread": "worker", "times": 2},
        {"request": "showInterstitial", "key": "callback", "times": 0}]}]})");
    const int finished = plugins.callbacks.registerCallback(record(1));
    const int clicked = plugins.callbacks.registerCallback(record(2));
    SdkParcel show;
    show.methodName = "showVideo";
    JSONObject arguments;
    arguments.set("callback", finished);
    arguments.set("videoClick", clicked);
    show.arguments = arguments;
    plugins.android.sendParcel("com/ploxa/ads/RewardedAds", "onGameParcel", show);
    stepUntil([this] { return calls.size() == 2; });
    // More frames, so that a surplus reply would show up as a third call.
    step(6);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].callback, 2);
    EXPECT_EQ(calls[1].callback, 1);
    EXPECT_EQ(calls[1].method, "showVideo");
    // The second click reply finds its callback answered: its number has been handed out, so it is named.
    EXPECT_TRUE(logContains("Missing callback id=2/SdkParcel", LogLevel::Exception));
    EXPECT_EQ(journalWith(R"("thread":"worker")").size(), 2u);
    // Three replies were sent, two for the click and one for the end of the video, though only two
    // found a callback.
    EXPECT_EQ(journalWith(R"("reply":"PlinthSdk.onParcelCallback")").size(), 3u);
}

TEST_F(SdkCallbacksTest, ASendToAMissingOrThrowingPlugInIsLoggedAndDropped) {
    setRules(R"({"classes": [{"class": "com/ploxa/analytics/kochava/UKochava", "lookup": "missing"}],
                 "methods": [{"class": "com/ploxa/analytics/firebase/UFirebaseAnalytics", "method": "processParcel",
                              "behaviour": "throw", "message": "not initialised"},
                             {"class": "com/ploxa/analytics/devtodev/UDevToDev", "method": "processParcel",
                              "behaviour": "missing"}]})");
    SdkParcel parcel;
    parcel.methodName = "logEvent";
    // Sent twice to show that a failure is logged anew each time and does not stop later sends.
    for (int attempt = 0; attempt < 2; ++attempt) {
        plugins.android.sendParcel("com/ploxa/analytics/kochava/UKochava", "processParcel", parcel);
        plugins.android.sendParcel("com/ploxa/analytics/firebase/UFirebaseAnalytics", "processParcel", parcel);
        plugins.android.sendParcel("com/ploxa/analytics/devtodev/UDevToDev", "processParcel", parcel);
    }
    // Counts only lines at exception level, so the same text at another level does not add to the
    // total.
    const auto exceptions = [this](std::string_view text) {
        int count = 0;
        for (const test::LogLine& line : logLines())
            if (line.level == LogLevel::Exception && line.text.find(text) != std::string::npos) ++count;
        return count;
    };
    EXPECT_EQ(exceptions("Class not found: com/ploxa/analytics/kochava/UKochava"), 2);
    EXPECT_EQ(exceptions("java.lang.IllegalStateException: not initialised"), 2);
    EXPECT_EQ(exceptions("Method not found: com/ploxa/analytics/devtodev/UDevToDev::processParcel--VoidString"), 2);
    // The failing paths must also release their JNI local references, or repeated sends would pile
    // them up.
    EXPECT_EQ(plugins.jvm.localReferences(), 0u);
}

}  // namespace
}  // namespace bw
