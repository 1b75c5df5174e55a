/*
 * Exercises the static PushNotifications service through its three inputs: a push token, the
 * notification permission and a local provider. A token callback waits for a token alone, while
 * local requests stay queued until a local provider is installed and permission is held. The tests
 * supply these in different orders and watch callbacks, queue length, readiness and the journal of
 * device calls. The later ones come in through the DevToDev provider, the start-up step and the
 * debug widget, which act on the same shared state.
 */
#include "services/notifications/push_notifications.h"

#include <gtest/gtest.h>

#include "notifications_fixture.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "services/notifications/push_notifications_game_test.h"
#include "services/notifications/push_notifications_start_up.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_runner.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

class PushNotificationsTest : public test::NotificationsFixture {};

TEST_F(PushNotificationsTest, TheTokenCallbackWaitsForTheTokenAndRunsOnce) {
    setUp(false);
    std::vector<std::string> calls;
    auto record = [&calls](bool success, const std::optional<std::string>& value) {
        calls.push_back((success ? "ok " : "failed ") + value.value_or("none"));
    };
    PushNotifications::onPushNotificationTokenReady(record);
    EXPECT_TRUE(calls.empty());
    token->token().setValue(std::string("token-1"));
    token->token().setValue(std::string("token-2"));
    // The first token uses the callback up, so token-2 does not call it again.
    EXPECT_EQ(calls, std::vector<std::string>{"ok token-1"});
    PushNotifications::onPushNotificationTokenReady(record);
    // Registered while a token is present, the callback is answered at once, and with the latest
    // value, not the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok token-1", "ok token-2"}));
}

TEST_F(PushNotificationsTest, AskingForTheTokenBeforeOneCameIsLoggedAndFails) {
    setUp(false);
    // Starts empty so that a callback that is never run fails the comparison with false below.
    std::optional<bool> answered;
    PushNotifications::firePushTokenCallback([&answered](bool success, const auto&) { answered = success; });
    EXPECT_EQ(answered, false);
    EXPECT_TRUE(logContains("PushNotifications::firePushTokenCallback called while push not received",
                            engine::LogLevel::Exception));
}

TEST_F(PushNotificationsTest, ReadinessFollowsPermissionAndIsLogged) {
    setUp(false);
    // The current permission is reported during set-up already, not only when it changes later.
    EXPECT_TRUE(logContains("[PushNotifications] onPushesReady False"));
    EXPECT_FALSE(PushNotifications::offlinePushesReady());
    grantPermission();
    EXPECT_TRUE(logContains("[PushNotifications] onPushesReady True"));
    EXPECT_TRUE(PushNotifications::offlinePushesReady());
}

TEST_F(PushNotificationsTest, ATokenProviderAloneNeverMakesLocalNotificationsReady) {
    PushNotifications::init(token);
    grantPermission();
    token->token().setValue(std::string("token-1"));
    // This line follows the permission alone. It says True here although local notifications can
    // never become ready without a local provider.
    EXPECT_TRUE(logContains("[PushNotifications] onPushesReady True"));
    EXPECT_EQ(PushNotifications::getCurrentToken(), "token-1");
    EXPECT_FALSE(PushNotifications::offlinePushesReady());
    EXPECT_FALSE(PushNotifications::openedFromPush().value());
}

TEST_F(PushNotificationsTest, ASecondSetUpNeverReplacesTheProviders) {
    setUp(true);
    const auto channelLines = [this] { return journalWith(R"("notifications":"channel")").size(); };
    EXPECT_EQ(channelLines(), 1u);
    auto otherToken = std::make_shared<PushNotificationsProviderEngine>();
    // The editor provider puts no rows on the device. Had it taken over, the second channel line
    // and the cancel line checked below would be missing from the journal.
    auto otherLocal = std::make_shared<OfflinePushNotificationProviderEditor>();
    stepUntilCompleted(PushNotifications::initWithOffline(otherToken, otherLocal));
    // Permission held, so only the ready step ran again, on the first local provider.
    EXPECT_EQ(channelLines(), 2u);
    PushNotifications::cancelPush(PushId{"chest"});
    EXPECT_EQ(journalWith(R"("notifications":"cancel")").size(), 1u);
}

TEST_F(PushNotificationsTest, WithoutPermissionRequestsStayQueued) {
    setUp(false);
    PushNotifications::cancelPush(PushId{"chest"});
    // Sixty steps show that time alone neither releases nor discards a queued request.
    step(60);
    EXPECT_EQ(PushNotifications::pendingPushSubscriptions(), 1u);
    // Matches every kind of notification call, so not even the channel is registered before
    // permission.
    EXPECT_TRUE(journalWith(R"("notifications":)").empty());
}

TEST_F(PushNotificationsTest, TheDevToDevProviderGrantsPermissionOnATokenOnly) {
    auto devToDev = std::make_shared<PushNotificationsProviderDevToDev>(false);
    std::vector<std::string> seen;
    ManualSubjectContext context;
    // With true as the last argument the current value is skipped, so the list starts with the
    // first change instead of an initial "no permission".
    devToDev->hasPermission().subscribe(
        &context, [&seen](const bool& value) { seen.push_back(value ? "permission" : "no permission"); }, true);
    devToDev->token().subscribe(
        &context, [&seen](const std::optional<std::string>& value) { seen.push_back("token " + value.value_or("")); },
        true);
    devToDev->onPushToken(true, std::string("abc"));
    devToDev->onPushToken(false, std::nullopt);
    // A good answer raises the permission before it publishes the token. A failed one withdraws
    // the permission but publishes no token, and the earlier "abc" stays readable.
    EXPECT_EQ(seen, (std::vector<std::string>{"permission", "token abc", "no permission"}));
    EXPECT_EQ(devToDev->token().value(), "abc");
    EXPECT_TRUE(logContains("DevToDev push token: True/"));
    EXPECT_TRUE(logContains("DevToDev push token: False/"));
    context.unsubscribeAll();
}

TEST_F(PushNotificationsTest, TheDevToDevProviderAsksThePlugInOnceAndItsAnswerReleasesTheQueue) {
    // Makes the plug-in answer the token request after 30 frames and twice over, so the request
    // below is queued well before any answer arrives.
    setRules(R"({"methods": [{"class": "com/ploxa/analytics/devtodev/UDevToDev", "method": "processParcel",
        "replies": [{"request": "SetPushTokenCallback", "key": "callback", "frames": 30, "times": 2,
                     "arguments": {"token": "push-token-1"}}]}]})");
    local = std::make_shared<OfflinePushNotificationProviderAndroid>(plugins.notifications, true);
    stepUntilCompleted(
        PushNotifications::initWithOffline(std::make_shared<PushNotificationsProviderDevToDev>(false), local));
    PushNotifications::cancelPush(PushId{"fullEnergy"});
    EXPECT_EQ(journalWith("SetPushTokenCallback").size(), 1u);
    // This provider takes a token as permission, so the plug-in's answer makes local pushes ready
    // and lets the queued cancel run.
    stepUntil([] { return PushNotifications::offlinePushesReady(); }, 120);
    step(5);
    EXPECT_EQ(PushNotifications::getCurrentToken(), "push-token-1");
    EXPECT_EQ(journalWith(R"("notifications":"cancel","group":"fullEnergy")").size(), 1u);
}

TEST_F(PushNotificationsTest, TheStartUpStepReportsTheOpeningNotificationOnceOverReloads) {
    Statistics2::resetForTests();
    // This provider writes events as log lines, which is how the reports are counted further down.
    Statistics2::addProvider(std::make_shared<Statistics2_Log>());
    Statistics2::init();
    plugins.notifications.registerChannel({"notifications", "Notifications", "game notifications", 3});
    const std::int64_t id = plugins.notifications.send(
        {"notifications", "", "Come back!", "day1", R"({"category":"day1","variant":"v2"})", TimeUtilsMS::DeviceNow()});
    plugins.notifications.fireDue(TimeUtilsMS::DeviceNow());
    plugins.notifications.openFrom(id);
    setRules(R"({"methods": [{"class": "com/ploxa/analytics/devtodev/UDevToDev", "method": "processParcel",
        "replies": [{"request": "SetPushTokenCallback", "key": "callback", "frames": 2,
                     "arguments": {"token": "push-token-1"}}]}]})");
    PushNotificationsStartUp::install();
    // The second pass stands for a reload: the service is not reset in between, so the opening is
    // still known and must not be reported again.
    for (int run = 0; run < 2; ++run) {
        LoadingTaskRunner runner("Test", StartUpServices::current().step("DevToDevPush"));
        auto done = runner.execute();
        stepUntil([&done] { return done.isCompleted(); });
        // Lets work that follows the step's completion reach the log before the next pass or the
        // count.
        step(10);
    }
    std::vector<std::string> reports;
    for (const auto& line : logLines()) {
        if (line.text.find("logEvent notification_open") != std::string::npos) reports.push_back(line.text);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("notification_id=(string)day1"), std::string::npos) << reports[0];
    // The name joins category and variant with a dot: day1 and v2 give day1.v2.
    EXPECT_NE(reports[0].find("notification_name=(string)day1.v2"), std::string::npos) << reports[0];
    EXPECT_EQ(reports[0].find("live_op"), std::string::npos) << reports[0];
    Statistics2::resetForTests();
}

TEST_F(PushNotificationsTest, TheWidgetWarnsBeforeTheIdsAreReadThenListsCategoriesWithIds) {
    PushNotificationsGameTest widget;
    test::RecordingParent parent(widget);
    EXPECT_EQ(parent.draw(), std::vector<std::string>{"warning PushNotifications manager is not ready"});

    setUp(true);
    // The manager drops schedules while the features are off, and this fixture does not switch
    // them on by itself.
    ScopedFeatureSwitches switches(switchOn());
    // Leaves a chest entry without ids. The list drawn below omits it, as a category is shown only
    // when it has ids.
    PushNotifications::cancelPush(PushId{"chest"});
    PushNotificationsManager::Instance().scheduleUncompletedTaskNotification();
    const std::string first = idsOf("uncompletedTask").front();
    EXPECT_EQ(parent.draw(), (std::vector<std::string>{"header Scheduled", "label Push: uncompletedTask",
                                                       "label (1) " + first, "toggle Debug mode off"}));
    // The toggle is flipped during the next draw, which stores 1 under the debug key; the draw
    // after that shows the new state.
    parent.recording.flip.insert("Debug mode");
    parent.draw();
    EXPECT_EQ(parent.store.ints[std::string(PushNotifications::PUSH_DEBUG_KEY)], 1);
    EXPECT_EQ(parent.draw().back(), "toggle Debug mode on");
}

}  // namespace
}  // namespace bw
