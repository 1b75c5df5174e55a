/*
 * Takes notifications through their life in the store: sent on a channel, shown when due,
 * cancelled, or used to open the game. Time is passed in as a number, so nothing waits for a
 * clock. Results are read from the rows and from the journal the store writes to. The last tests
 * put the store on a file and check what is kept between two stores and what happens when the file
 * cannot be used.
 */
#include "platform/devices/notifications/notification_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace bw::devices {
namespace {

class NotificationStoreTest : public test::EngineFixture {
protected:
    NotificationStoreTest() { store.registerChannel(kChannel); }

    std::int64_t send(const std::string& group, std::int64_t fireTime, const std::string& title = "Title") {
        // The category repeats the group: day1 gives {"category":"day1"}, which the launch test
        // reads back as the intent data.
        return store.send({"notifications", title, "Text", group, R"({"category":")" + group + R"("})", fireTime});
    }
    std::vector<std::string> linesWith(std::string_view text) const {
        std::vector<std::string> found;
        for (const std::string& line : journal.lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    const NotificationChannel kChannel{"notifications", "Notifications", "game notifications", 3};
    // Declared before the store that is built on it, so it is also destroyed after it.
    DeviceJournal journal;
    NotificationStore store{journal};
};

TEST_F(NotificationStoreTest, TheChannelIsKeptAndRegisteringAgainReplacesIt) {
    EXPECT_EQ(store.channel("notifications"), kChannel);
    store.registerChannel({"notifications", "Notifications", "game notifications", 4});
    EXPECT_EQ(store.channel("notifications")->importance, 4);
    EXPECT_FALSE(store.channel("other"));
    // Replacing a channel is written to the journal just as the first registration is.
    EXPECT_EQ(linesWith(R"("notifications":"channel")").size(), 2u);
}

TEST_F(NotificationStoreTest, ANotificationOnAnUnknownChannelIsRefused) {
    EXPECT_THROW(store.send({"promotions", "", "Text", "day1", "{}", 1}), std::runtime_error);
    // The refused notification leaves no row behind.
    EXPECT_TRUE(store.rows().empty());
}

TEST_F(NotificationStoreTest, IdsAreNeverGivenTwiceEvenAfterACancel) {
    const std::int64_t first = send("day1", 100);
    const std::int64_t second = send("day1", 200);
    // Cancels the highest id on purpose. Taking the highest id left and adding one would give the
    // same number out again.
    store.cancel("day1", {second});
    const std::int64_t third = send("day1", 300);
    EXPECT_LT(first, second);
    EXPECT_GT(third, second);
    ASSERT_EQ(store.rows().size(), 2u);
    EXPECT_EQ(store.rows()[1].id, third);
}

TEST_F(NotificationStoreTest, CancellingRemovesScheduledAndShownRowsAndIgnoresMissingIds) {
    const std::int64_t shown = send("chest", 100);
    const std::int64_t scheduled = send("chest", 5'000);
    const std::int64_t kept = send("day1", 5'000);
    // Only the notification for 100 becomes shown; the two for 5000 stay scheduled. So the cancel
    // below meets one row of each state and an id that does not exist.
    store.fireDue(100);
    store.cancel("chest", {shown, scheduled, 9'999});
    ASSERT_EQ(store.rows().size(), 1u);
    EXPECT_EQ(store.rows()[0].id, kept);
    const auto cancels = linesWith(R"("notifications":"cancel")");
    ASSERT_EQ(cancels.size(), 1u);
    // One call gives one line. The search stops after the first id, so it says nothing of how the
    // rest of the list is written.
    EXPECT_NE(cancels[0].find(R"("group":"chest","ids":[)" + std::to_string(shown)), std::string::npos) << cancels[0];
}

TEST_F(NotificationStoreTest, DueNotificationsAreShownEarliestFirstAndOnce) {
    const std::int64_t later = send("day4", 300);
    const std::int64_t earlier = send("day1", 200);
    const std::int64_t future = send("day10", 1'000);
    // Sent as 300, 200 and 1000. A fire time equal to the given time counts as due, so two are
    // shown, and the second call finds none left.
    EXPECT_EQ(store.fireDue(300), 2u);
    EXPECT_EQ(store.fireDue(300), 0u);
    const auto shown = linesWith(R"("notifications":"shown")");
    ASSERT_EQ(shown.size(), 2u);
    // The journal has 200 before 300, so the order follows the fire time and not the order of
    // sending.
    EXPECT_NE(shown[0].find(R"("id":)" + std::to_string(earlier)), std::string::npos);
    EXPECT_NE(shown[1].find(R"("id":)" + std::to_string(later)), std::string::npos);
    for (const auto& row : store.rows()) {
        EXPECT_EQ(row.state, row.id == future ? NotificationStore::kScheduled : NotificationStore::kShown);
    }
}

TEST_F(NotificationStoreTest, OnlyAShownNotificationCanOpenTheGame) {
    const std::int64_t shown = send("day1", 100, "The dog and I are missing you.");
    const std::int64_t scheduled = send("day4", 5'000);
    store.fireDue(100);
    // One id exists but is not shown yet, the other was never given. Both log a warning and leave
    // no launch notification.
    for (const std::int64_t id : {scheduled, std::int64_t{4'242}}) {
        EXPECT_FALSE(store.openFrom(id));
        EXPECT_TRUE(
            logContains("[Notifications] No shown notification " + std::to_string(id), engine::LogLevel::Warning));
        EXPECT_FALSE(store.launchNotification());
    }
    ASSERT_TRUE(store.openFrom(shown));
    const auto launch = store.launchNotification();
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->id, shown);
    EXPECT_EQ(launch->title, "The dog and I are missing you.");
    EXPECT_EQ(launch->intentData, R"({"category":"day1"})");
}

TEST_F(NotificationStoreTest, TextsAreStoredAsGivenWhateverTheyHold) {
    // Quotes and SQL in a title or group are data; the store must return them unchanged and keep
    // its table.
    const std::string title = "Ann'); DROP TABLE notifications; --";
    send("day1'--", 100, title);
    ASSERT_EQ(store.rows().size(), 1u);
    EXPECT_EQ(store.rows()[0].title, title);
    EXPECT_EQ(store.rows()[0].group, "day1'--");
}

TEST_F(NotificationStoreTest, TheFileKeepsRowsAndIdsAcrossRuns) {
    test::ScratchFolder folder;
    const auto file = folder.path() / NotificationStore::kFileName;
    std::int64_t last = 0;
    {
        NotificationStore first(journal);
        ASSERT_TRUE(first.open(file));
        first.registerChannel(kChannel);
        first.send({"notifications", "", "a", "day1", "{}", 100});
        // This id is the highest and is cancelled before the store closes, so no row in the file
        // shows it any more.
        last = first.send({"notifications", "", "b", "day1", "{}", 200});
        first.cancel("day1", {last});
    }
    // Opened only after the first store has gone out of scope and let go of the file.
    NotificationStore second(journal);
    ASSERT_TRUE(second.open(file));
    EXPECT_EQ(second.rows().size(), 1u);
    EXPECT_EQ(second.channel("notifications"), kChannel);
    // The next id is still above the cancelled one, so the file must keep the last id apart from
    // the rows.
    EXPECT_GT(second.send({"notifications", "", "c", "day1", "{}", 300}), last);
}

TEST_F(NotificationStoreTest, AFileThatIsNotADatabaseIsLoggedAndTheStoreStaysInUse) {
    test::ScratchFolder folder;
    const auto file = folder.path() / "broken.db";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(file) << "this is not a database, just a text file that is long enough to have a header";
    send("day1", 100);
    EXPECT_FALSE(store.open(file));
    EXPECT_TRUE(logContains("[Notifications] Cannot use", engine::LogLevel::Error));
    // The row sent before the failed open is still there: the store goes on with what it had.
    EXPECT_EQ(store.rows().size(), 1u);
}

}  // namespace
}  // namespace bw::devices
