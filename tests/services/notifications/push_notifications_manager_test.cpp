/*
 * Checks how PushNotificationsManager turns reminder definitions into scheduled notifications:
 * which categories a launch plans, at what times, with which texts, and when a new request
 * replaces or yields to an older one. Requests pass from the manager to PushNotifications, wait
 * there until local pushes are ready, and end as rows in the device store with their ids kept per
 * category. The first fixture holds the feature switches on for the length of a test. The second
 * does without them and shows that schedules are then dropped while cancels still run.
 */
#include "services/notifications/push_notifications_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/time/backend_time_manager.h"

#include "core/translation/translation_test_support.h"
#include "notifications_fixture.h"
#include "services/notifications/energy_notification_services.h"

namespace bw {
namespace {

// In milliseconds: 24 hours of 3,600,000 each.
constexpr std::int64_t kDay = 86'400'000;

class PushNotificationsManagerTest : public test::NotificationsFixture {
protected:
    PushNotificationsManager& manager() { return PushNotificationsManager::Instance(); }
    // Edits the profile of the current player in place, so there must be one. The nickname can be
    // missing altogether; the pet name is always a string, and an empty one counts as not given.
    void setNames(std::optional<std::string> nickname, std::string petName) {
        Api::Instance().currentPlayer()->profile->nickname = std::move(nickname);
        Api::Instance().currentPlayer()->profile->petName = std::move(petName);
    }
    std::vector<devices::NotificationStore::Row> rowsIn(const std::string& group) const {
        std::vector<devices::NotificationStore::Row> found;
        for (const auto& row : plugins.notifications.rows())
            if (row.group == group) found.push_back(row);
        return found;
    }
    // Dereferences the result unchecked, so it is only for rows whose payload holds both category
    // and variant.
    static std::string variantOf(const devices::NotificationStore::Row& row) {
        return OfflinePushNotificationUtilities::readPayload(row.intentData)->variant;
    }

    // As a member of the derived class it is built after the base fixture and destroyed before it,
    // so the switches cover the whole test body, setUp included.
    ScopedFeatureSwitches switches_{switchOn()};
};

TEST_F(PushNotificationsManagerTest, TheLaunchPlansTheRemindersDay0Last) {
    setUp(true);
    manager().scheduleNotificationsOnAppLaunch();
    const auto rows = plugins.notifications.rows();
    std::vector<std::string> groups;
    for (const auto& row : rows) groups.push_back(row.group);
    std::vector<std::string> expected;
    for (const auto& [group, count] :
         std::vector<std::pair<std::string, int>>{{"day1", 2}, {"day4", 2}, {"day10", 4}, {"day30", 16}, {"day0", 1}}) {
        // Appends count copies of the group name, giving 25 entries in all. Comparing the full
        // list checks the order of planning as well as the numbers, with day0 after the far later
        // day30.
        expected.insert(expected.end(), count, group);
    }
    EXPECT_EQ(groups, expected);
    for (const std::string group : {"day1", "day4", "day10", "day30", "day0"}) {
        EXPECT_EQ(idsOf(group).size(), rowsOf(group)) << group;
    }
}

TEST_F(PushNotificationsManagerTest, Day30FallsThirtyToNinetyDaysOutEachWithItsOwnDraw) {
    setUp(true);
    const std::int64_t start = TimeUtilsMS::DeviceNow();
    manager().createNotification(
        "day30", NotificationsInfoHolder::entry(NotificationsInfoHolder::Instance().OnAppLaunchInfo, "day30"));
    const auto rows = rowsIn("day30");
    ASSERT_EQ(rows.size(), 16u);
    std::set<std::string> variants;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 falls on day 30, row 1 on day 34 and row 15 on day 30 + 60 = 90. The cast keeps
        // the sum signed and 64 bits wide, like the fire times.
        EXPECT_EQ(rows[i].fireTime - start, (30 + 4 * static_cast<std::int64_t>(i)) * kDay) << i;
        variants.insert(variantOf(rows[i]));
    }
    EXPECT_EQ(rows.back().fireTime - start, 90 * kDay);
    // Both variants must appear among the sixteen rows. A single draw shared by all of them would
    // leave one element in this set.
    EXPECT_EQ(variants, (std::set<std::string>{"v1", "v2"}));
}

TEST_F(PushNotificationsManagerTest, ThePersonalisedVariantsNeedAName) {
    struct Case {
        std::optional<std::string> nickname;
        std::string petName;
        std::vector<std::string> variants;
        std::string firstTitle;
    };
    // The nickname decides: missing or empty, it leaves the five plain variants even when the pet
    // has a name. Given, it puts three "-per" variants in front of them, and an empty pet name is
    // filled in as "dog". In the last case the nickname itself looks like a placeholder and must
    // stay as typed; a second replacement pass would produce "Rex, have you seen Rex?".
    const Case cases[] = {
        {std::nullopt, "Rex", {"v1", "v2", "v3", "v4", "v5"}, "I need your help in the Mansion."},
        {"", "Rex", {"v1", "v2", "v3", "v4", "v5"}, "I need your help in the Mansion."},
        {"Ann", "", {"v1-per", "v2-per", "v3-per", "v1", "v2", "v3", "v4", "v5"}, "Ann, have you seen dog?"},
        {"Ann", "Rex", {"v1-per", "v2-per", "v3-per", "v1", "v2", "v3", "v4", "v5"}, "Ann, have you seen Rex?"},
        {"{dog}", "Rex", {"v1-per", "v2-per", "v3-per", "v1", "v2", "v3", "v4", "v5"}, "{dog}, have you seen Rex?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname.value_or("no nickname"));
        setNames(c.nickname, c.petName);
        const auto contents =
            PushNotificationsManager::getNotificationContent(NotificationsInfoHolder::Instance().day0Pushes);
        std::vector<std::string> variants;
        for (const auto& content : contents) variants.push_back(content.variantId);
        EXPECT_EQ(variants, c.variants);
        EXPECT_EQ(contents.front().title, c.firstTitle);
    }
}

TEST_F(PushNotificationsManagerTest, WithoutACurrentPlayerOnlyThePlainVariantsAreUsed) {
    Api::Instance().setPlayerFromBackend(nullptr);
    const auto contents =
        PushNotificationsManager::getNotificationContent(NotificationsInfoHolder::Instance().day0Pushes);
    // Having no player is treated like having no nickname: the five plain variants remain, and the
    // missing profile causes no failure.
    ASSERT_EQ(contents.size(), 5u);
    for (const auto& content : contents) EXPECT_EQ(content.variantId.find("-per"), std::string::npos);
}

TEST_F(PushNotificationsManagerTest, ALanguageWithoutATextsLineShowsTheEnglishKey) {
    // The texts are looked up by their English wording. The table translates "Come back!" alone,
    // so entry 1 turns German while entry 0 falls back to its English key, still with the player's
    // name filled in.
    test::activateLanguage("de", {"h", "Come back!\U0001F415"}, {"h", "Komm zur\u00fcck!\U0001F415"});
    const auto contents = PushNotificationsManager::getNotificationContent(
        NotificationsInfoHolder::entry(NotificationsInfoHolder::Instance().OnAppLaunchInfo, "day1"));
    EXPECT_EQ(contents[1].text, "Komm zur\u00fcck!\U0001F415");
    EXPECT_EQ(contents[0].text, "Come back, Alice\U0001F6CB\U0001F511");
    // The active language is shared state, so German would otherwise carry over into later tests.
    Translation::resetProcessState();
}

TEST_F(PushNotificationsManagerTest, ZeroAndOneRepeatsBothPlanOneNotification) {
    setUp(true);
    for (const std::int32_t times : {0, 1, 2}) {
        SCOPED_TRACE(times);
        // A copy, so the changed parameters do not reach the shared definition that other tests
        // read.
        PushInfo info = NotificationsInfoHolder::Instance().day0Pushes;
        info.pushInfoParams = {kDay, kDay, times};
        manager().createNotification("day0", info);
        // The category is not cancelled between passes, yet the counts are 1, 1 and 2 instead of
        // adding up to 1, 2 and 4. Creating a notification therefore replaces the category's
        // earlier rows.
        EXPECT_EQ(rowsOf("day0"), times == 2 ? 2u : 1u);
    }
}

TEST_F(PushNotificationsManagerTest, FullEnergyIsScheduledOnceUntilItIsCancelled) {
    setUp(true);
    const PushInfoParams fourHours{14'400'000, 14'400'000, 2};
    manager().scheduleFullEnergyNotification(fourHours);
    // The repeated request leaves two rows, not four. Only the cancel below makes isScheduled
    // false again and opens the way for a new schedule.
    manager().scheduleFullEnergyNotification(fourHours);
    EXPECT_EQ(rowsOf("fullEnergy"), 2u);
    EXPECT_TRUE(manager().isScheduled("fullEnergy"));
    manager().cancelNotification("fullEnergy");
    EXPECT_FALSE(manager().isScheduled("fullEnergy"));
    manager().scheduleFullEnergyNotification(fourHours);
    EXPECT_EQ(rowsOf("fullEnergy"), 2u);
    EXPECT_EQ(NotificationsInfoHolder::entry(NotificationsInfoHolder::Instance().EnergyInfo, "fullEnergy")
                  .pushInfoParams.repeatTimes,
              2);
}

TEST_F(PushNotificationsManagerTest, TheGeneratorAnnouncesTheEarliestRefill) {
    setUp(true);
    const BackendTime now = BackendTime::BackendNow();
    struct Step {
        const char* what;
        std::int64_t respawnInHours;
        bool cancelFirst;
        std::int64_t announcedInHours;
    };
    // The steps build on each other. 8 hours loses to the 5 already planned, 2 hours replaces it,
    // and 9 is accepted only because the cancel removed the 2 first; without that it would be
    // ignored as later.
    const Step steps[] = {{"first", 5, false, 5},
                          {"later is ignored", 8, false, 5},
                          {"earlier replaces", 2, false, 2},
                          {"after a cancel any", 9, true, 9}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.cancelFirst) manager().cancelGeneratorNotification();
        manager().scheduleGeneratorNotification(now + s.respawnInHours * 3'600'000);
        const auto rows = rowsIn("generator");
        ASSERT_EQ(rows.size(), 1u);
        // The refill is given in backend time but the row fires by the device clock, hence a
        // tolerance of one second between the separate clock readings.
        EXPECT_NEAR(static_cast<double>(rows[0].fireTime - TimeUtilsMS::DeviceNow()),
                    static_cast<double>(s.announcedInHours * 3'600'000), 1'000.0);
    }
}

TEST_F(PushNotificationsManagerTest, ASchedulesAndCancelsQueuedBeforeReadinessRunInOrder) {
    setUp(false);
    manager().scheduleUncompletedTaskNotification();
    manager().cancelNotification("uncompletedTask");
    manager().scheduleChestNotification(BackendTime::BackendNow() + 3'600'000);
    EXPECT_TRUE(plugins.notifications.rows().empty());
    // Counts queued subscriptions, not manager calls: three calls leave five, since one call may
    // queue more than one request.
    EXPECT_EQ(PushNotifications::pendingPushSubscriptions(), 5u);
    grantPermission();
    // Depends on the queue's order. If the cancel ran before the schedule it follows, the
    // uncompletedTask row would survive.
    EXPECT_EQ(rowsOf("uncompletedTask"), 0u);
    EXPECT_EQ(rowsOf("chest"), 1u);
    EXPECT_EQ(PushNotifications::pendingPushSubscriptions(), 0u);
}

TEST_F(PushNotificationsManagerTest, IsScheduledBeforeTheIdsAreReadIsCaughtAndFalse) {
    // setUp is left out, so the stored ids have not been read. The exception is logged and the
    // answer is false, which means a caller cannot tell "not scheduled" from "not known yet".
    EXPECT_FALSE(manager().isScheduled("fullEnergy"));
    EXPECT_TRUE(logContains("[Caught] offlinePushStorage is null", engine::LogLevel::Exception));
}

TEST_F(PushNotificationsManagerTest, InvalidGameTimeSkipsTheLaunchReminders) {
    setUp(true);
    // Dropped after setUp, so the provider is ready and the empty store is due to the missing game
    // time.
    BackendTimeManager::dropInstance();
    manager().scheduleNotificationsOnAppLaunch();
    EXPECT_TRUE(plugins.notifications.rows().empty());
}

TEST_F(PushNotificationsManagerTest, EnergysRequestsReachTheirCategories) {
    setUp(true);
    EnergyNotificationServices energy;
    // The repeat count comes second here, while in PushInfoParams it comes last after the two
    // times.
    energy.scheduleNotification("fullEnergy", 2, 14'400'000, 14'400'000);
    energy.scheduleNotification("halfEnergy", 1, 7'200'000, 0);
    // "chest" is a valid category elsewhere but has no energy entry, so the request is logged as
    // an error and plans nothing.
    energy.scheduleNotification("chest", 1, 7'200'000, 0);
    EXPECT_EQ(rowsOf("fullEnergy"), 2u);
    EXPECT_EQ(rowsOf("halfEnergy"), 1u);
    EXPECT_EQ(rowsOf("chest"), 0u);
    EXPECT_TRUE(logContains("[Energy] No energy notification \"chest\"", engine::LogLevel::Error));
    energy.cancelNotification("fullEnergy");
    EXPECT_EQ(rowsOf("fullEnergy"), 0u);
}

// Has no switches member, unlike the fixture above, so the features stay as the base fixture
// leaves them.
class PushNotificationsSwitchedOffTest : public test::NotificationsFixture {};

TEST_F(PushNotificationsSwitchedOffTest, SchedulesAreDroppedButLoggedAndCancelsStillRun) {
    setUp(true);
    PushNotificationsManager& manager = PushNotificationsManager::Instance();
    manager.scheduleNotificationsOnAppLaunch();
    manager.scheduleFullEnergyNotification({14'400'000, 14'400'000, 2});
    // Logged although the request is dropped, so this line in a log does not prove that anything
    // was scheduled.
    EXPECT_TRUE(logContains("[PushNotifications] scheduleFullEnergyNotification"));
    EXPECT_FALSE(manager.isScheduled("fullEnergy"));
    EXPECT_TRUE(plugins.notifications.rows().empty());
    // Cancels are not tied to the switch, so notifications planned while the feature was on can
    // still be removed after it goes off.
    manager.cancelNotification("dailyBonus");
    EXPECT_EQ(journalWith(R"("notifications":"cancel","group":"dailyBonus")").size(), 1u)
        << journalWith("cancel").size();
}

}  // namespace
}  // namespace bw
