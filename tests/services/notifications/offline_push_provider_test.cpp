/*
 * Drives the local notification providers through the static PushNotifications service and checks
 * what reaches the device store, the id list kept per category, the call journal and the log. A
 * test normally calls setUp, schedules or cancels through PushNotifications, then compares the
 * plug-in's rows with the stored ids. The service keeps its state between calls, so a test that
 * plays a second run of the game calls resetProcessState and sets up again, while the rows in the
 * store stay. The payload reader is tested alone at the end, without the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "notifications_fixture.h"
#include "services/notifications/offline_push_notifications.h"

namespace bw {
namespace {

// In milliseconds, the unit of DeviceNow and deliveryTime, so 24 * kHour is one day.
constexpr std::int64_t kHour = 3'600'000;

class OfflinePushProviderTest : public test::NotificationsFixture {
protected:
    // Builds a push due delay milliseconds after the device clock's present; zero or a negative
    // delay gives one that is already due. Title and text are derived from the variant, so "v2"
    // yields "Title v2" and "Text v2" and a row can be traced back to its push.
    SinglePushInfo push(const std::string& category, std::int64_t delay, const std::string& variant = "v1") {
        SinglePushInfo info;
        info.pushId = PushId{category};
        info.text = PushDisplayVariant{variant, "Title " + variant, "Text " + variant};
        info.deliveryTime = TimeUtilsMS::DeviceNow() + delay;
        return info;
    }
};

TEST_F(OfflinePushProviderTest, ReadinessRegistersTheGameChannel) {
    setUp(true);
    const auto channel = plugins.notifications.channel("notifications");
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, (devices::NotificationChannel{"notifications", "Notifications", "game notifications", 3}));
}

TEST_F(OfflinePushProviderTest, ANotificationCarriesItsTextGroupPayloadAndTime) {
    setUp(true);
    const SinglePushInfo planned = push("day1", kHour, "v2");
    PushNotifications::schedulePushes({planned});
    const auto rows = plugins.notifications.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "Title v2");
    EXPECT_EQ(rows[0].text, "Text v2");
    EXPECT_EQ(rows[0].group, "day1");
    EXPECT_EQ(rows[0].channel, "notifications");
    // Compared as raw text, so key order and spacing count. The title and text are not part of the
    // payload; on opening, they come from the shown notification.
    EXPECT_EQ(rows[0].intentData, R"({"category":"day1","variant":"v2"})");
    EXPECT_EQ(rows[0].fireTime, planned.deliveryTime);
    // The stored id is the service's number written in decimal. Cancelling has to turn it back
    // into a number, so the format must survive the round trip.
    EXPECT_EQ(idsOf("day1"), std::vector<std::string>{std::to_string(rows[0].id)});
}

TEST_F(OfflinePushProviderTest, APushWhoseTimeHasPassedIsNeitherSentNorStored) {
    setUp(true);
    // Delay 0 is the edge case: a push due at the moment it was built is refused like one an hour
    // late. Of three pushes, one row and one id remain, so refused pushes leave no blank ids
    // behind.
    PushNotifications::schedulePushes({push("chest", 0), push("chest", -kHour), push("chest", kHour)});
    EXPECT_EQ(rowsOf("chest"), 1u);
    EXPECT_EQ(idsOf("chest").size(), 1u);
}

// The debug preference takes effect only together with a development build. There the push's own
// time gives way to its place in the list: one, two and three hours become 3, 6 and 9 seconds. A
// release build with the same preference keeps the planned hours.
TEST_F(OfflinePushProviderTest, DebugModeFiresEveryThreeSecondsInDevelopmentBuildsOnly) {
    struct Case {
        bool developmentBuild;
        std::vector<std::int64_t> delays;
    };
    for (const Case& c : {Case{true, {3'000, 6'000, 9'000}}, Case{false, {kHour, 2 * kHour, 3 * kHour}}}) {
        SCOPED_TRACE(c.developmentBuild ? "development build" : "release build");
        // Needed before the second case: without it the first provider, built for a development
        // build, would stay installed and setUp could not bring in the other one.
        PushNotifications::resetProcessState();
        engine::Preferences::current().setInt(PushNotifications::PUSH_DEBUG_KEY, 1);
        setUp(true, c.developmentBuild);
        const std::int64_t now = TimeUtilsMS::DeviceNow();
        PushNotifications::schedulePushes({push("day1", kHour), push("day1", 2 * kHour), push("day1", 3 * kHour)});
        std::vector<std::int64_t> delays;
        for (const auto& row : plugins.notifications.rows()) {
            if (row.group == "day1") delays.push_back(row.fireTime - now);
        }
        EXPECT_EQ(delays, c.delays);
        // The rows live in the plug-in's store and outlast the reset. Left there, they would give
        // the second case six delays instead of three.
        for (const auto& row : plugins.notifications.rows()) plugins.notifications.cancel("day1", {row.id});
    }
}

TEST_F(OfflinePushProviderTest, CancellingACategoryNeverScheduledAddsAnEmptyEntry) {
    setUp(true);
    PushNotifications::cancelPush(PushId{"chest"});
    const OfflinePushStorage stored = storedIds();
    // A cancel leaves an entry with no ids, so the presence of a category in the storage does not
    // mean that something is scheduled.
    ASSERT_EQ(stored.pushes.size(), 1u);
    EXPECT_EQ(stored.pushes[0].pushCategory, "chest");
    EXPECT_TRUE(stored.pushes[0].pushIds.empty());
}

TEST_F(OfflinePushProviderTest, Day30StoresSixteenIdsAndItsCancelRemovesThemAll) {
    setUp(true);
    std::vector<SinglePushInfo> pushes;
    // Days 30, 34, 38 and so on up to 30 + 4 * 15 = 90. The product turns 64-bit at kHour, which
    // it must: 90 days are 7,776,000,000 ms, too many for 32 bits.
    for (int i = 0; i < 16; ++i) pushes.push_back(push("day30", (30 + 4 * i) * 24 * kHour));
    PushNotifications::schedulePushes(pushes);
    EXPECT_EQ(storedIds().getOrCreate(PushId{"day30"}).pushIds.size(), 16u);
    EXPECT_EQ(rowsOf("day30"), 16u);
    PushNotifications::cancelPush(PushId{"day30"});
    EXPECT_EQ(rowsOf("day30"), 0u);
    EXPECT_TRUE(storedIds().getOrCreate(PushId{"day30"}).pushIds.empty());
    const auto cancels = journalWith(R"("notifications":"cancel")");
    // All sixteen ids travel in one cancel call for the group, not in sixteen calls.
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_NE(cancels[0].find(R"("group":"day30")"), std::string::npos);
}

TEST_F(OfflinePushProviderTest, AStoredIdThatIsNotAWholeNumberIsDroppedWithoutACancel) {
    setUp(true);
    PushNotifications::schedulePushes({push("chest", kHour)});
    const std::string kept = idsOf("chest").front();
    // Goes straight into the live list through the returned reference. "12abc" begins with digits
    // on purpose: a parser that stops at the first other character would read 12 and cancel a
    // notification that is not ours.
    PushNotifications::storage().getOrCreate(PushId{"chest"}).pushIds.push_back("12abc");
    PushNotifications::cancelPush(PushId{"chest"});
    const auto cancels = journalWith(R"("notifications":"cancel")");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_NE(cancels[0].find(R"("ids":[)" + kept + "]"), std::string::npos) << cancels[0];
    // The unusable id leaves the list along with the good one, so it does not come back at the
    // next cancel.
    EXPECT_TRUE(idsOf("chest").empty());
}

// The device service failing at its third notification.
class FailingService final : public devices::ILocalNotificationService {
public:
    // Holds only a reference, so the wrapped store must outlive it. Rows sent before the failure
    // stay in that store, where a later provider can reach them.
    explicit FailingService(devices::ILocalNotificationService& store) : store_(store) {}
    void registerChannel(const devices::NotificationChannel& channel) override { store_.registerChannel(channel); }
    std::int64_t send(const devices::NotificationRequest& request) override {
        // Counts before forwarding, so the third request throws without reaching the store. A
        // fourth would go through again, as the test is for equality.
        if (++sends_ == 3) throw std::runtime_error("the service is gone");
        return store_.send(request);
    }
    void cancel(const std::string& group, const std::vector<std::int64_t>& ids) override { store_.cancel(group, ids); }
    std::optional<devices::ShownNotification> launchNotification() const override { return std::nullopt; }

private:
    devices::ILocalNotificationService& store_;
    int sends_ = 0;
};

TEST_F(OfflinePushProviderTest, AFailureMidListSavesTheIdsSentSoTheNextRunCancelsThem) {
    FailingService service(plugins.notifications);
    // setUp would install the ordinary service, so the steps are done by hand: initialise, wait
    // for completion, then grant the permission that makes local pushes ready.
    auto failing = std::make_shared<OfflinePushNotificationProviderAndroid>(service, true);
    stepUntilCompleted(PushNotifications::initWithOffline(token, failing));
    grantPermission();
    PushNotifications::schedulePushes({push("day10", kHour), push("day10", 2 * kHour), push("day10", 3 * kHour)});
    EXPECT_TRUE(logContains("[PushNotifications] the service is gone", engine::LogLevel::Exception));
    // The exception ends up in the log instead of the caller, and the two ids obtained before it
    // are kept. Losing them would leave two notifications on the device that no cancel could name.
    EXPECT_EQ(storedIds().getOrCreate(PushId{"day10"}).pushIds.size(), 2u);

    // The next run reads what was saved and cancels both.
    PushNotifications::resetProcessState();
    setUp(true);
    PushNotifications::cancelPush(PushId{"day10"});
    EXPECT_EQ(rowsOf("day10"), 0u);
}

TEST_F(OfflinePushProviderTest, OnlyAGamePayloadOpensTheGameFromANotification) {
    struct Case {
        const char* data;
        bool published;
    };
    for (const Case& c : {Case{R"({"category":"day1","variant":"v2"})", true}, Case{R"({"category":"day1"})", false},
                          Case{R"({"variant":"v2"})", false}, Case{"not json", false}, Case{"", false}}) {
        SCOPED_TRACE(c.data);
        PushNotifications::resetProcessState();
        // Channel and notification go directly into the store before setUp, standing for what an
        // earlier run left behind. Setting up reads the opening, so firing and opening must come
        // first.
        plugins.notifications.registerChannel({"notifications", "Notifications", "game notifications", 3});
        const std::int64_t id = plugins.notifications.send({"notifications", "The dog and I are missing you.",
                                                            "Come back!", "day1", c.data, TimeUtilsMS::DeviceNow()});
        plugins.notifications.fireDue(TimeUtilsMS::DeviceNow());
        ASSERT_TRUE(plugins.notifications.openFrom(id));
        setUp(true);
        const auto& opened = PushNotifications::openedFromPush().value();
        ASSERT_EQ(opened.has_value(), c.published);
        if (!opened) continue;
        // Category and variant come from the payload, the title from the notification as shown,
        // and systemId is the device's number as text.
        EXPECT_EQ(opened->pushId.pushCategory, "day1");
        EXPECT_EQ(opened->text.variantId, "v2");
        EXPECT_EQ(opened->text.title, "The dog and I are missing you.");
        EXPECT_EQ(opened->systemId, std::to_string(id));
    }
}

TEST_F(OfflinePushProviderTest, TheOpenedNotificationsTextReachesTheLogInDevelopmentBuildsOnly) {
    for (const bool developmentBuild : {true, false}) {
        SCOPED_TRACE(developmentBuild ? "development build" : "release build");
        PushNotifications::resetProcessState();
        // Without this, the full text logged in the development pass would still be found in the
        // release pass.
        clearLog();
        plugins.notifications.registerChannel({"notifications", "Notifications", "game notifications", 3});
        const std::int64_t id =
            plugins.notifications.send({"notifications", "Ann!", "Ann, your chest is ready", "chest",
                                        R"({"category":"chest","variant":"v1-per"})", TimeUtilsMS::DeviceNow()});
        plugins.notifications.fireDue(TimeUtilsMS::DeviceNow());
        plugins.notifications.openFrom(id);
        setUp(true, developmentBuild);
        EXPECT_EQ(logContains("[PushAndroid] text Ann, your chest is ready"), developmentBuild);
        // A release build logs the variant id in place of the text, which can contain the player's
        // name.
        EXPECT_EQ(logContains("[PushAndroid] text v1-per"), !developmentBuild);
    }
}

TEST_F(OfflinePushProviderTest, AReloadsReadyStepDoesNotReportTheOpeningAgain) {
    plugins.notifications.registerChannel({"notifications", "Notifications", "game notifications", 3});
    const std::int64_t id = plugins.notifications.send(
        {"notifications", "", "Come back!", "day1", R"({"category":"day1","variant":"v2"})", TimeUtilsMS::DeviceNow()});
    plugins.notifications.fireDue(TimeUtilsMS::DeviceNow());
    plugins.notifications.openFrom(id);
    setUp(true);
    int reports = 0;
    ManualSubjectContext context;
    // With false as the last argument the callback runs at once with the current value. That is
    // the one report counted below; the repeated set-up must add none.
    PushNotifications::openedFromPush().subscribe(
        &context, [&reports](const std::optional<SinglePushInfo>&) { ++reports; }, false);
    stepUntilCompleted(PushNotifications::initWithOffline(token, local));
    EXPECT_EQ(reports, 1);
    // The subject outlives this test body while the callback refers to the local counter, so the
    // subscription has to end here.
    context.unsubscribeAll();
}

TEST_F(OfflinePushProviderTest, TheEditorProviderRecordsVariantAndTimeAsIds) {
    auto editor = std::make_shared<OfflinePushNotificationProviderEditor>();
    stepUntilCompleted(PushNotifications::initWithOffline(token, editor));
    grantPermission();
    const SinglePushInfo planned = push("chest", kHour, "v1");
    PushNotifications::schedulePushes({planned});
    // Nothing goes to the device here; the id is variant, hyphen and delivery time, which lets the
    // stored list be read as a plan.
    EXPECT_EQ(idsOf("chest"),
              std::vector<std::string>{"v1-" + TimeUtilsMS::getDateAndTimeString(planned.deliveryTime)});
    PushNotifications::cancelPush(PushId{"chest"});
    EXPECT_TRUE(idsOf("chest").empty());
    EXPECT_TRUE(plugins.notifications.rows().empty());
}

TEST(OfflinePushUtilitiesTest, APayloadNeedsBothKeys) {
    struct Case {
        std::optional<std::string> data;
        bool read;
    };
    // Absent, empty, valid JSON that is no object, and an object lacking a key all give an empty
    // result instead of an exception.
    const Case cases[] = {{std::nullopt, false},
                          {"", false},
                          {"[1, 2]", false},
                          {R"({"category":"day1"})", false},
                          {R"({"category":"day1","variant":"v2"})", true}};
    for (const Case& c : cases) {
        const auto payload = OfflinePushNotificationUtilities::readPayload(c.data);
        EXPECT_EQ(payload.has_value(), c.read) << c.data.value_or("none");
        if (payload) {
            EXPECT_EQ(payload->variant, "v2");
        }
    }
}

}  // namespace
}  // namespace bw
